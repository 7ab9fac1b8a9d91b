#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace foundation {
class Value;
}

namespace vantrel::game::data {

// A cell position: x the column (rightwards), y the row (downwards).
class Position : public foundation::Object {
 public:
  Position() : Position(0, 0) {}
  Position(int x, int y) : x(x), y(y) {}

  virtual std::shared_ptr<Position> clone() const;
  // False for null.
  virtual bool equalsTo(const Position* other) const;
  // this - other, coordinate by coordinate.
  virtual std::shared_ptr<Position> subtract(const Position& other) const;
  // "[x,y]".
  virtual std::string toString() const;
  static std::string text(int x, int y);

  // x and y from the keys "x" and "y" of a map, as integers.
  static std::shared_ptr<Position> parse(const foundation::Value& data);
  static float distance(const Position& p1, const Position& p2);

  int x;
  int y;
};

using PositionPtr = std::shared_ptr<Position>;

}  // namespace vantrel::game::data
