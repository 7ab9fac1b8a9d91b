/*
 * Fills in a TextStyle for a glow, where size becomes the blur and the offsets stay 0, or for a
 * drop shadow, which takes the offsets and no blur.
 */
#include "display/text/TextStyleHelper.h"

namespace lumen::text {

TextStyle TextStyleHelper::createGlow(float size, float, std::uint32_t color) {
  TextStyle style;
  style.type = TextStyle::STYLE_GLOW;
  style.blur = size;
  style.strength = 2000;
  style.color = color;
  return style;
}

TextStyle TextStyleHelper::createShadow(float offsetX, float offsetY, float, std::uint32_t color) {
  TextStyle style;
  style.type = TextStyle::STYLE_SHADOW;
  style.x = offsetX;
  style.y = offsetY;
  style.blur = 0;
  style.strength = 2000;
  style.color = color;
  return style;
}

}  // namespace lumen::text
