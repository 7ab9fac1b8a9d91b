#pragma once
#include <memory>

#include "foundation/events/Listener.h"
#include "foundation/misc/sort/ISorter.h"

namespace foundation::events {

// Missing first, then cleared registrations, then higher priority, then
// earlier registration.
class ListenerSorter : public vantrel::misc::sort::ISorter<std::shared_ptr<Listener>> {
 public:
  int compare(const std::shared_ptr<Listener>& a, const std::shared_ptr<Listener>& b) override;
};

}  // namespace foundation::events
