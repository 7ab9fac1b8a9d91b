/*
 * Builds the display object with a null dispatcher target, which makes it the target of its own
 * events.
 */
#include "foundation/display/DisplayObject.h"

namespace foundation::display {

DisplayObject::DisplayObject() : events::EventDispatcher(nullptr) {}

DisplayObject::~DisplayObject() = default;

std::optional<geom::Rectangle> DisplayObject::getBounds(DisplayObject*) const { return std::nullopt; }

}  // namespace foundation::display
