/*
 * Integer cell coordinates with value-style helpers: clone and subtract return new objects and
 * leave their operands unchanged, and parse builds a position from a keyed value. The bracketed
 * text form comes from one static routine, which toString shares.
 */
#include "vantrel/game/data/Position.h"

#include <cmath>

#include "foundation/Value.h"

namespace vantrel::game::data {

std::shared_ptr<Position> Position::clone() const { return std::make_shared<Position>(x, y); }

bool Position::equalsTo(const Position* other) const { return other && other->x == x && other->y == y; }

std::shared_ptr<Position> Position::subtract(const Position& other) const {
  return std::make_shared<Position>(x - other.x, y - other.y);
}

std::string Position::toString() const { return text(x, y); }

// Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) inside
// std::string's insert for a literal + a temporary string.
std::string Position::text(int x, int y) {
  std::string out = "[";
  out += std::to_string(x);
  out += ',';
  out += std::to_string(y);
  out += ']';
  return out;
}

std::shared_ptr<Position> Position::parse(const foundation::Value& data) {
  return std::make_shared<Position>(data["x"].toInt(), data["y"].toInt());
}

float Position::distance(const Position& p1, const Position& p2) {
  // The cast comes before the subtraction, so the difference is taken in double and cannot
  // overflow int. From (0,0) to (3,4) the result is sqrt(9 + 16) = 5.
  const double dx = static_cast<double>(p1.x) - p2.x;
  const double dy = static_cast<double>(p1.y) - p2.y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace vantrel::game::data
