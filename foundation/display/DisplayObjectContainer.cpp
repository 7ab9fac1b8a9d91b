/*
 * Defines the container's constructor and destructor, which have no children to set up or release.
 */
#include "foundation/display/DisplayObjectContainer.h"

namespace foundation::display {

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer() = default;

}  // namespace foundation::display
