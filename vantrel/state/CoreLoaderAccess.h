#pragma once

namespace foundation::events {
class IEventDispatcher;
}

namespace vantrel::state {

// The core loader's resource loader, whose "cancel" gives up a switch;
// none while no catalogue exists.
foundation::events::IEventDispatcher* coreResourceLoader();

}  // namespace vantrel::state
