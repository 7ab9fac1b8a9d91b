/*
 * Splits packed integer colours into channels with shifts and masks, and builds the engine's float
 * and byte colours from them, taking alpha from a separate argument and not from the top byte.
 */
#pragma once
#include <cstdint>

#include "host/engine/Color.h"
#include "host/engine/Color32.h"

namespace lumen::display {

// Packed 0xRRGGBB colours and their conversions; constants only.
class Color {
 public:
  Color();  // throws
  static constexpr std::uint32_t WHITE = 0xFFFFFF, SILVER = 0xC0C0C0, GRAY = 0x808080, BLACK = 0x000000,
                                 RED = 0xFF0000, MAROON = 0x800000, YELLOW = 0xFFFF00, OLIVE = 0x808000,
                                 LIME = 0x00FF00, GREEN = 0x008000, AQUA = 0x00FFFF, TEAL = 0x008080,
                                 BLUE = 0x0000FF, NAVY = 0x000080, FUCHSIA = 0xFF00FF, PURPLE = 0x800080;

  // The constants above leave the top byte at 0, so this gives 0 for each of them.
  static constexpr int getAlpha(std::uint32_t c) { return (c >> 24) & 0xff; }
  static constexpr int getRed(std::uint32_t c) { return (c >> 16) & 0xff; }
  static constexpr int getGreen(std::uint32_t c) { return (c >> 8) & 0xff; }
  static constexpr int getBlue(std::uint32_t c) { return c & 0xff; }

  static host::engine::Color toEngineColor(std::uint32_t c, float alpha) {
    return {getRed(c) / 255.f, getGreen(c) / 255.f, getBlue(c) / 255.f, alpha};
  }
  // Alpha is expected in 0..1: 0.5 gives 127 by truncation, while 1.5 gives 382, which wraps to
  // 126 in a byte.
  static host::engine::Color32 toEngineColor32(std::uint32_t c, float alpha) {
    return {static_cast<std::uint8_t>(getRed(c)), static_cast<std::uint8_t>(getGreen(c)),
            static_cast<std::uint8_t>(getBlue(c)), static_cast<std::uint8_t>(static_cast<int>(alpha * 255))};
  }
};

}  // namespace lumen::display
