/*
 * Shares three constant cubic eases through base-class pointers.
 */
#include "display/tween/easing/Power2.h"

namespace tween::easing {

namespace {
// In, out, in-out, the order the indices below rely on; p 0.5 gives 0.125, 0.875 and 0.5.
constinit const Ease eases[3] = {Ease(nullptr, 2, 2), Ease(nullptr, 1, 2), Ease(nullptr, 3, 2)};
}  // namespace

const Ease* const Power2::easeIn = &eases[0];
const Ease* const Power2::easeOut = &eases[1];
const Ease* const Power2::easeInOut = &eases[2];

}  // namespace tween::easing
