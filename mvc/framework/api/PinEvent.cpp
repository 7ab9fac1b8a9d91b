#include "mvc/framework/api/PinEvent.h"

namespace mvc::framework::api {

PinEvent::PinEvent(std::string type, foundation::Value instance)
    : Event(std::move(type)), _instance(std::move(instance)) {}

std::shared_ptr<foundation::events::Event> PinEvent::clone() const {
  return std::make_shared<PinEvent>(type(), _instance);
}

}  // namespace mvc::framework::api
