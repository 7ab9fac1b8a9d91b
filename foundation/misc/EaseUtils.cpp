/*
 * Each curve maps 0 to 0 and 1 to 1, and out(n) equals 1 - in(1 - n).
 */
#include "foundation/misc/EaseUtils.h"

namespace vantrel::misc {

float EaseUtils::Power3easeIn(float n) { return n * n * n * n; }

float EaseUtils::Power3easeOut(float n) {
  float m = n - 1.0f;
  return 1.0f - m * m * m * m;
}

float EaseUtils::CubicEaseIn(float n) { return n * n * n; }

float EaseUtils::CubicEaseOut(float n) {
  float m = n - 1.0f;
  return m * m * m + 1.0f;
}

}  // namespace vantrel::misc
