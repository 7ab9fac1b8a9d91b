/*
 * Eases slowly at both ends, following half a cosine wave.
 */
#include "display/tween/easing/SineInOut.h"

#include <cmath>

namespace tween::easing {

constinit const SineInOut SineInOut::instance;
const Ease* const SineInOut::ease = &SineInOut::instance;

// p 0.25 gives -0.5 * (0.707 - 1), about 0.146.
float SineInOut::getRatio(float p) const { return -0.5f * (std::cos(3.14159265358979323846f * p) - 1); }

}  // namespace tween::easing
