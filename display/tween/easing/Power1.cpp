/*
 * Shares three constant quadratic eases through base-class pointers.
 */
#include "display/tween/easing/Power1.h"

namespace tween::easing {

namespace {
// In, out, in-out, the order the indices below rely on; p 0.5 gives 0.25, 0.75 and 0.5.
constinit const Ease eases[3] = {Ease(nullptr, 2, 1), Ease(nullptr, 1, 1), Ease(nullptr, 3, 1)};
}  // namespace

const Ease* const Power1::easeIn = &eases[0];
const Ease* const Power1::easeOut = &eases[1];
const Ease* const Power1::easeInOut = &eases[2];

}  // namespace tween::easing
