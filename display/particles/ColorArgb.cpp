/*
 * Converts between packed integer colours, eight bits per channel with blue lowest, and float
 * channels. Unpacking divides by 255; packing clamps to 0 to 1 first, so values that drifted out
 * of range cannot spill into a neighbouring channel.
 */
#include "display/particles/ColorArgb.h"

#include <algorithm>

namespace lumen::particles {

namespace {
std::uint32_t channel(float value) {
  // Also maps NaN to 0.
  const float v = value > 0 ? std::min(value, 1.0f) : 0.0f;
  // Truncates: 0.5 becomes 127.
  return static_cast<std::uint32_t>(v * 255);
}
}  // namespace

ColorArgb ColorArgb::fromRgb(std::uint32_t color) {
  ColorArgb c;
  c.internalFromRgb(color);
  return c;
}

ColorArgb ColorArgb::fromArgb(std::uint32_t color) {
  ColorArgb c;
  c.internalFromArgb(color);
  return c;
}

void ColorArgb::internalFromRgb(std::uint32_t color) {
  red = static_cast<float>((color >> 16) & 0xff) / 255.0f;
  green = static_cast<float>((color >> 8) & 0xff) / 255.0f;
  blue = static_cast<float>(color & 0xff) / 255.0f;
  alpha = 1;
}

void ColorArgb::internalFromArgb(std::uint32_t color) {
  // Sets alpha to 1 as well, so the real alpha must be written afterwards. 0x80ff0000 ends with
  // red 1 and alpha 128/255.
  internalFromRgb(color);
  alpha = static_cast<float>((color >> 24) & 0xff) / 255.0f;
}

std::uint32_t ColorArgb::toRgb() const { return channel(red) << 16 | channel(green) << 8 | channel(blue); }

std::uint32_t ColorArgb::toArgb() const { return channel(alpha) << 24 | toRgb(); }

void ColorArgb::copyFrom(const ColorArgb& other) {
  red = other.red;
  green = other.green;
  blue = other.blue;
  alpha = other.alpha;
}

}  // namespace lumen::particles
