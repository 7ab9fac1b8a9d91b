#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "vantrel/game/Sector.h"

namespace foundation::geom {
class Point;
}

namespace vantrel::game {

namespace data {
class Position;
}

// A step on the board grid; y grows downwards, so TOP is (0, -1). The nine
// static instances are compared by address and constant-initialised.
// Teleport directions are made on demand, named "TELEPORT", and recognised
// by that name only.
class Direction {
 public:
  static const Direction* const EMPTY;
  static const Direction* const TOP;
  static const Direction* const BOTTOM;
  static const Direction* const LEFT;
  static const Direction* const RIGHT;
  static const Direction* const TOP_LEFT;
  static const Direction* const TOP_RIGHT;
  static const Direction* const BOTTOM_LEFT;
  static const Direction* const BOTTOM_RIGHT;

  static constexpr std::string_view TELEPORT_NAME = "TELEPORT";

  Direction(const Direction&) = delete;
  Direction& operator=(const Direction&) = delete;

  // TOP, BOTTOM, LEFT, RIGHT (the order the hint search tries).
  static const std::array<const Direction*, 4> NORMAL;
  // TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT.
  static const std::array<const Direction*, 4> DIAGONAL;
  // The eight clockwise from TOP.
  static const std::array<const Direction*, 8> DIRECTIONS;
  // The five drag sectors, in the order they are tried.
  static const std::array<Sector, 5> SETORS;

  std::string_view name() const { return _name; }
  int x() const { return _x; }
  int y() const { return _y; }
  // atan2(y, x) - pi/2: BOTTOM is 0, angles grow clockwise on screen.
  double rotation() const;
  bool isDiagonal() const { return _x * _y != 0; }
  // Decimal x followed directly by decimal y ("0-1" for TOP).
  std::string key() const;
  std::string toString() const;

  // Lookups answer null ("absent") rather than fail.
  static const Direction* getByCoords(int x, int y);
  static const Direction* getDirectionByName(std::string_view name);
  // The straight direction of the step; inline: every stone's move asks it.
  static const Direction* getDirection(int dx, int dy) {
    if (dy == 0) return dx < 0 ? LEFT : dx > 0 ? RIGHT : nullptr;
    return dx == 0 ? (dy < 0 ? TOP : BOTTOM) : nullptr;
  }
  static const Direction* getDirectionDiagonal(int dx, int dy);
  static const Direction* getDirectionByPosition(const data::Position& p1, const data::Position& p2);
  static const Direction* getDirectionByAngle(const foundation::geom::Point& p1, const foundation::geom::Point& p2);

  static const Direction* invert(const Direction* d);
  static const Direction* invertDiagonal(const Direction* d);
  static const Direction* rotate(const Direction* d);
  static const Direction* rotateByAngel(const Direction* d, double theta);
  static bool isHorizontal(const Direction* d) { return d == LEFT || d == RIGHT; }
  static bool isVertical(const Direction* d) { return d == TOP || d == BOTTOM; }
  static bool isTopDiagonal(const Direction* d) { return d == TOP_LEFT || d == TOP_RIGHT; }
  static bool isOpposite(const Direction* a, const Direction* b);
  static bool canMoveDiagonal(const Direction* move, const Direction* a, const Direction* b);
  static bool isTeleport(const Direction* d);
  static std::shared_ptr<const Direction> createTeleportDirection(int dx, int dy);
  static foundation::geom::Point approximatePoint(const foundation::geom::Point& point, const Direction* d);

 private:
  friend struct DirectionStorage;
  constexpr Direction() = default;
  constexpr Direction(std::string_view name, int x, int y) : _name(name), _x(x), _y(y) {}

  std::string_view _name;
  int _x = 0;
  int _y = 0;
};

}  // namespace vantrel::game
