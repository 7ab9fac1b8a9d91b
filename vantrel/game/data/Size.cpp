#include "vantrel/game/data/Size.h"

namespace vantrel::game::data {

bool Size::equalsTo(const Size* other) const { return other && other->width == width && other->height == height; }

std::string Size::toString() const { return "[" + std::to_string(width) + "x" + std::to_string(height) + "]"; }

}  // namespace vantrel::game::data
