#pragma once
#include <cstdint>

namespace lumen::particles {

// A colour of four float channels, 0 to 1 in normal use.
class ColorArgb {
 public:
  ColorArgb(float red_ = 0, float green_ = 0, float blue_ = 0, float alpha_ = 0)
      : red(red_), green(green_), blue(blue_), alpha(alpha_) {}

  static ColorArgb fromRgb(std::uint32_t color);
  static ColorArgb fromArgb(std::uint32_t color);
  void internalFromRgb(std::uint32_t color);
  void internalFromArgb(std::uint32_t color);
  std::uint32_t toRgb() const;
  std::uint32_t toArgb() const;
  void copyFrom(const ColorArgb& other);

  float red, green, blue, alpha;
};

}  // namespace lumen::particles
