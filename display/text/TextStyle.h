#pragma once
#include <cstdint>
#include <string>

namespace lumen::text {

// A glow or a drop shadow drawn around a text field's glyphs.
struct TextStyle {
  static constexpr const char* STYLE_GLOW = "glow";
  static constexpr const char* STYLE_SHADOW = "dropShadow";

  std::string type;
  float x = 0;
  float y = 0;
  float strength = 0;
  float blur = 0;
  std::uint32_t color = 0;
};

}  // namespace lumen::text
