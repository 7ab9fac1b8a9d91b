/*
 * Starts slowly and is fastest at the end, following a quarter of a cosine wave.
 */
#include "display/tween/easing/SineIn.h"

#include <cmath>

namespace tween::easing {

namespace {
constexpr float kHalfPi = 3.14159265358979323846f / 2;
}

constinit const SineIn SineIn::instance;
const Ease* const SineIn::ease = &SineIn::instance;
const float SineIn::_HALF_PI = kHalfPi;

// p 0.5 gives 1 - 0.707, about 0.293.
float SineIn::getRatio(float p) const { return 1 - std::cos(p * kHalfPi); }

}  // namespace tween::easing
