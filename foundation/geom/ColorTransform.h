#pragma once
#include <cstdint>

namespace foundation::geom {

// Colour transform record: four multipliers (1 when new) and four offsets (0).
class ColorTransform {
 public:
  constexpr ColorTransform() = default;

  // Adds second's multipliers to these; the offsets stay as they are.
  void concat(const ColorTransform& second) {
    redMultiplier += second.redMultiplier;
    greenMultiplier += second.greenMultiplier;
    blueMultiplier += second.blueMultiplier;
    alphaMultiplier += second.alphaMultiplier;
  }
  // The RGB offsets packed as 0xRRGGBB, each cut towards zero, unmasked.
  int color() const;
  // Tints: offsets from the packed value, RGB multipliers 0; alpha untouched.
  // Returns the packed colour as color() reads it.
  int color(std::uint32_t value);

  float redMultiplier = 1;
  float greenMultiplier = 1;
  float blueMultiplier = 1;
  float alphaMultiplier = 1;
  float redOffset = 0;
  float greenOffset = 0;
  float blueOffset = 0;
  float alphaOffset = 0;
};

}  // namespace foundation::geom
