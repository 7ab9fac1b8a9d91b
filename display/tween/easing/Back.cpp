/*
 * Gathers the three back eases under one holder by pointing base-class pointers at their shared
 * instances; nothing is allocated.
 */
#include "display/tween/easing/Back.h"

#include "display/tween/easing/BackIn.h"
#include "display/tween/easing/BackInOut.h"
#include "display/tween/easing/BackOut.h"

namespace tween::easing {

const Ease* const Back::easeIn = &BackIn::instance;
const Ease* const Back::easeOut = &BackOut::instance;
const Ease* const Back::easeInOut = &BackInOut::instance;

}  // namespace tween::easing
