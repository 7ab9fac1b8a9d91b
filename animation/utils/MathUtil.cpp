/*
 * Bends a linear fraction towards a curve chosen by the sign and size of the easing.
 */
#include "animation/utils/MathUtil.h"

#include <cmath>
#include <numbers>

namespace rig::utils {

float MathUtil::getEaseValue(float value, float easing) {
  float shaped = value;
  float weight = 0;
  if (easing > 1) {
    shaped = static_cast<float>((1 - std::cos(std::numbers::pi * value)) * 0.5);
    weight = easing - 1;
  } else if (easing > 0) {
    shaped = 1 - (1 - value) * (1 - value);
    weight = easing;
  } else if (easing < 0) {
    shaped = value * value;
    weight = -easing;
  }
  // Easing 0 keeps weight 0 and returns value unchanged. For value 0.5 and easing 1, shaped is
  // 0.75 and the result 0.75; easing 0.5 gives 0.625.
  return (shaped - value) * weight + value;
}

}  // namespace rig::utils
