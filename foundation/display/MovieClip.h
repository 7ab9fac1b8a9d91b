/*
 * Gives movie clips a type of their own, adding nothing to the childless container.
 */
#pragma once
#include "foundation/display/DisplayObjectContainer.h"

namespace foundation::display {

class MovieClip : public DisplayObjectContainer {};

}  // namespace foundation::display
