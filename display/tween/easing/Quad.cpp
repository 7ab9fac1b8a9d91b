/*
 * Holds eases with the same curves as Power1's but as separate objects, so their pointers differ.
 */
#include "display/tween/easing/Quad.h"

namespace tween::easing {

namespace {
constinit const Ease eases[3] = {Ease(nullptr, 2, 1), Ease(nullptr, 1, 1), Ease(nullptr, 3, 1)};
}  // namespace

const Ease* const Quad::easeIn = &eases[0];
const Ease* const Quad::easeOut = &eases[1];
const Ease* const Quad::easeInOut = &eases[2];

}  // namespace tween::easing
