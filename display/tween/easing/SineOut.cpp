/*
 * Starts at its fastest and slows to a stop, following a quarter of a sine wave.
 */
#include "display/tween/easing/SineOut.h"

#include <cmath>

namespace tween::easing {

namespace {
constexpr float kHalfPi = 3.14159265358979323846f / 2;
}

constinit const SineOut SineOut::instance;
const Ease* const SineOut::ease = &SineOut::instance;
const float SineOut::_HALF_PI = kHalfPi;

// p 0.5 gives about 0.707.
float SineOut::getRatio(float p) const { return std::sin(p * kHalfPi); }

}  // namespace tween::easing
