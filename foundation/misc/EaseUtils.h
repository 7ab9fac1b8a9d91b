#pragma once

namespace vantrel::misc {

// Easing curves over n, normally from 0 to 1.
class EaseUtils {
 public:
  static float Power3easeIn(float n);   // n^4
  static float Power3easeOut(float n);  // 1 - (n - 1)^4
  static float CubicEaseIn(float n);    // n^3
  static float CubicEaseOut(float n);   // (n - 1)^3 + 1
};

}  // namespace vantrel::misc
