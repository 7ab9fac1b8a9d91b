#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::game::selector {

class Area;
using AreaPtr = std::shared_ptr<Area>;

// A half-open rectangle of board cells [posX, boundsX) x [posY, boundsY) with
// an optional inner hole [inX, inBoundsX) x [inY, inBoundsY). The hole counts
// only when one of its four values is not 0, so a fresh area has none. Bounds
// are not clamped: the board's walks clip them to the table.
class Area : public foundation::Object {
 public:
  Area(std::int32_t posX = 0, std::int32_t posY = 0, std::int32_t boundsX = 0, std::int32_t boundsY = 0)
      : _posX(posX), _posY(posY), _boundsX(boundsX), _boundsY(boundsY) {}
  ~Area() override;

  // Rows posY - radius + 1 .. posY + radius - 1; `width` is the column bound
  // itself, not added to posX.
  static AreaPtr horizontal(std::int32_t posY, std::int32_t radius, std::int32_t posX, std::int32_t width);
  // Columns posX - radius + 1 .. posX + radius - 1; `height` is the row bound.
  static AreaPtr vertical(std::int32_t posX, std::int32_t radius, std::int32_t posY, std::int32_t height);
  // The square of side 2 * radius - 1 about (posX, posY), less the square of
  // side 2 * inRadius - 1 (inRadius 0 cuts out nothing).
  static AreaPtr radial(std::int32_t posX, std::int32_t posY, std::int32_t radius, std::int32_t inRadius);
  // The overlap of the two outer rectangles, without a hole; (0, 0, 0, 0)
  // when they do not overlap or only touch.
  static AreaPtr intercect(const Area& areaFrom, const Area& areaToSubstruct);
  static std::string ToXML(const Area& area);
  // "x", "y", "boundsX", "boundsY" as integers (numbers or numeric text; a
  // missing entry is 0). No hole.
  static AreaPtr fromXML(const foundation::Value& element);
  static AreaPtr fromObj(const foundation::Value& map);

  // Keeps the hole.
  virtual void setTo(std::int32_t posX, std::int32_t posY, std::int32_t boundsX, std::int32_t boundsY);
  virtual void setInTo(std::int32_t inX, std::int32_t inY, std::int32_t inBoundsX, std::int32_t inBoundsY);
  virtual AreaPtr clone() const;
  virtual std::string toString() const;
  // The outer rectangle only.
  virtual std::string toXML() const;
  virtual foundation::Value toObj() const;

  // The outer rectangle; the hole is not consulted.
  bool contains(std::int32_t x, std::int32_t y) const {
    return x >= _posX && x < _boundsX && y >= _posY && y < _boundsY;
  }
  bool hasHole() const { return _inX != 0 || _inY != 0 || _inBoundsX != 0 || _inBoundsY != 0; }
  // True when the hole counts and holds (x, y): the walks skip the cell.
  bool inHole(std::int32_t x, std::int32_t y) const {
    return hasHole() && x >= _inX && x < _inBoundsX && y >= _inY && y < _inBoundsY;
  }

  std::int32_t posX() const { return _posX; }
  std::int32_t posY() const { return _posY; }
  std::int32_t boundsX() const { return _boundsX; }
  std::int32_t boundsY() const { return _boundsY; }
  std::int32_t inX() const { return _inX; }
  std::int32_t inY() const { return _inY; }
  std::int32_t inBoundsX() const { return _inBoundsX; }
  std::int32_t inBoundsY() const { return _inBoundsY; }
  std::int32_t width() const { return _boundsX - _posX; }
  std::int32_t height() const { return _boundsY - _posY; }

 private:
  std::int32_t _posX;
  std::int32_t _posY;
  std::int32_t _boundsX;
  std::int32_t _boundsY;
  std::int32_t _inX = 0;
  std::int32_t _inY = 0;
  std::int32_t _inBoundsX = 0;
  std::int32_t _inBoundsY = 0;
};

}  // namespace vantrel::game::selector
