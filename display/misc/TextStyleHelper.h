#pragma once
#include <cstdint>

#include "display/text/TextStyle.h"

namespace vantrel::misc {

// Makes the two styles the screens use. The strength arguments are not used:
// every style gets the strength 2000.
class TextStyleHelper {
 public:
  static lumen::text::TextStyle createGlow(float size, float strength, std::uint32_t color);
  static lumen::text::TextStyle createShadow(float offsetX, float offsetY, float strength, std::uint32_t color);
};

}  // namespace vantrel::misc
