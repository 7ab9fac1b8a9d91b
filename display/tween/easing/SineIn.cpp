#include "display/tween/easing/SineIn.h"

#include <cmath>

namespace tween::easing {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constinit const SineIn sineIn;
constinit const SineOut sineOut;
constinit const SineInOut sineInOut;
}  // namespace

const float SineIn::_HALF_PI = kPi / 2;
const float SineOut::_HALF_PI = kPi / 2;

float SineIn::getRatio(float p) const { return 1 - std::cos(p * (kPi / 2)); }
float SineOut::getRatio(float p) const { return std::sin(p * (kPi / 2)); }
float SineInOut::getRatio(float p) const { return -0.5f * (std::cos(kPi * p) - 1); }

const Ease* const SineIn::ease = &sineIn;
const Ease* const SineOut::ease = &sineOut;
const Ease* const SineInOut::ease = &sineInOut;
const Ease* const Sine::easeIn = &sineIn;
const Ease* const Sine::easeOut = &sineOut;
const Ease* const Sine::easeInOut = &sineInOut;

}  // namespace tween::easing
