#pragma once
#include <cstdint>

#include "display/text/TextStyle.h"

namespace lumen::text {

// Makes the two styles the screens use. The strength arguments are not used:
// every style gets the strength 2000.
class TextStyleHelper {
 public:
  static TextStyle createGlow(float size, float strength, std::uint32_t color);
  static TextStyle createShadow(float offsetX, float offsetY, float strength, std::uint32_t color);
};

}  // namespace lumen::text
