/*
 * Serves one shared object under five names, so comparing these pointers cannot tell them apart.
 */
#include "display/tween/easing/Linear.h"

namespace tween::easing {

namespace {
// Type 1 with power 0 works out as 1 - (1 - p), which is p.
constinit const Linear linearNone;
}  // namespace

const Ease* const Linear::easeNone = &linearNone;
const Ease* const Linear::ease = &linearNone;
const Ease* const Linear::easeIn = &linearNone;
const Ease* const Linear::easeOut = &linearNone;
const Ease* const Linear::easeInOut = &linearNone;

}  // namespace tween::easing
