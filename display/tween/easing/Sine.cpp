/*
 * Gathers the three sine eases under one holder; each pointer refers to that class's single shared
 * instance.
 */
#include "display/tween/easing/Sine.h"

#include "display/tween/easing/SineIn.h"
#include "display/tween/easing/SineInOut.h"
#include "display/tween/easing/SineOut.h"

namespace tween::easing {

const Ease* const Sine::easeIn = &SineIn::instance;
const Ease* const Sine::easeOut = &SineOut::instance;
const Ease* const Sine::easeInOut = &SineInOut::instance;

}  // namespace tween::easing
