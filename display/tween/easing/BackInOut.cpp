/*
 * Joins an undershooting first half to an overshooting second half; they meet at 0.5.
 */
#include "display/tween/easing/BackInOut.h"

namespace tween::easing {

constinit const BackInOut BackInOut::instance;
const BackInOut* const BackInOut::ease = &BackInOut::instance;

float BackInOut::getRatio(float p) const {
  const float u = p * 2;
  if (u < 1) return 0.5f * u * u * ((_p2 + 1) * u - _p2);
  // Runs from -1 to 0, mirroring the first half: p 0.25 gives about -0.1, p 0.75 about 1.1.
  const float v = u - 2;
  return 0.5f * (v * v * ((_p2 + 1) * v + _p2) + 2);
}

std::shared_ptr<Ease> BackInOut::config(float overshoot) const { return std::make_shared<BackInOut>(overshoot); }

}  // namespace tween::easing
