#pragma once
#include "foundation/Value.h"
#include "foundation/events/Event.h"

namespace mvc::framework::api {

class PinEvent : public foundation::events::Event {
 public:
  static constexpr const char* DETAIN = "detain";
  static constexpr const char* RELEASE = "release";

  PinEvent(std::string type, foundation::Value instance);

  const foundation::Value& instance() const { return _instance; }
  std::shared_ptr<foundation::events::Event> clone() const override;

 private:
  foundation::Value _instance;
};

}  // namespace mvc::framework::api
