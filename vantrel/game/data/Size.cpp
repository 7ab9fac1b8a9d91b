#include "vantrel/game/data/Size.h"

namespace vantrel::game::data {

bool Size::equalsTo(const Size* other) const { return other && other->width == width && other->height == height; }

// Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) inside
// std::string's insert for a literal + a temporary string.
std::string Size::toString() const {
  std::string out = "[";
  out += std::to_string(width);
  out += 'x';
  out += std::to_string(height);
  out += ']';
  return out;
}

}  // namespace vantrel::game::data
