#pragma once

namespace rig::utils {

// The easing between key frames: e > 1 eases in and out, 0 < e <= 1 eases
// out, e < 0 eases in; |e| (e - 1 above 1) weighs the shape against a line.
class MathUtil {
 public:
  static float getEaseValue(float value, float easing);
};

}  // namespace rig::utils
