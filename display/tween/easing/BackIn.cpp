/*
 * Dips below zero before rising to 1.
 */
#include "display/tween/easing/BackIn.h"

namespace tween::easing {

constinit const BackIn BackIn::instance;
const BackIn* const BackIn::ease = &BackIn::instance;

// With the default overshoot, p 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
float BackIn::getRatio(float p) const { return p * p * ((_p1 + 1) * p - _p1); }

std::shared_ptr<Ease> BackIn::config(float overshoot) const { return std::make_shared<BackIn>(overshoot); }

}  // namespace tween::easing
