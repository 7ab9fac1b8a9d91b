/*
 * Gives sprites a type of their own, with the container's fixed answers unchanged.
 */
#pragma once
#include "foundation/display/DisplayObjectContainer.h"

namespace foundation::display {

class Sprite : public DisplayObjectContainer {};

}  // namespace foundation::display
