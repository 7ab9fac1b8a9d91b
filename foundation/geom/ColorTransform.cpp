/*
 * Converts between the three RGB offsets and one packed colour.
 */
#include "foundation/geom/ColorTransform.h"

#include <cmath>
#include <cstdint>

namespace foundation::geom {

namespace {
// Truncation that stays defined for NaN and out-of-range offsets.
std::uint32_t truncated(float v) {
  // The negated test also catches NaN, for which every ordered comparison is false.
  if (!(std::fabs(v) < 2147483648.f)) return 0;
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
}
}  // namespace

int ColorTransform::color() const {
  // Offsets 255, 128, 0 give 0xFF8000; a blue of 256 would read as green 1.
  std::uint32_t packed = (truncated(redOffset) << 16) | (truncated(greenOffset) << 8) | truncated(blueOffset);
  return static_cast<int>(packed);
}

// Bits above the low 24 are dropped: 0x80FF8000 stores 255, 128, 0.
int ColorTransform::color(std::uint32_t value) {
  redOffset = static_cast<float>((value >> 16) & 0xFF);
  greenOffset = static_cast<float>((value >> 8) & 0xFF);
  blueOffset = static_cast<float>(value & 0xFF);
  redMultiplier = greenMultiplier = blueMultiplier = 0;
  return color();
}

}  // namespace foundation::geom
