#include "mvc/framework/api/LifecycleEvent.h"

namespace mvc::framework::api {

LifecycleEvent::LifecycleEvent(std::string type, ErrorPtr error) : Event(std::move(type)), _error(std::move(error)) {}

std::shared_ptr<foundation::events::Event> LifecycleEvent::clone() const {
  return std::make_shared<LifecycleEvent>(type(), _error);
}

}  // namespace mvc::framework::api
