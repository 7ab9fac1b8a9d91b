/*
 * Fills a TextStyle for a glow or a shadow. The glow sets the blur from its size and leaves the
 * offsets as TextStyle starts them; the shadow sets the offsets and fixes the blur at 0.
 */
#include "display/misc/TextStyleHelper.h"

namespace vantrel::misc {

lumen::text::TextStyle TextStyleHelper::createGlow(float size, float, std::uint32_t color) {
  lumen::text::TextStyle style;
  style.type = lumen::text::TextStyle::STYLE_GLOW;
  style.blur = size;
  style.strength = 2000;
  style.color = color;
  return style;
}

lumen::text::TextStyle TextStyleHelper::createShadow(float offsetX, float offsetY, float, std::uint32_t color) {
  lumen::text::TextStyle style;
  style.type = lumen::text::TextStyle::STYLE_SHADOW;
  style.x = offsetX;
  style.y = offsetY;
  style.blur = 0;
  style.strength = 2000;
  style.color = color;
  return style;
}

}  // namespace vantrel::misc
