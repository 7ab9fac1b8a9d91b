#pragma once
#include <memory>
#include <string>

#include "foundation/events/Event.h"

namespace vantrel::graphics {

// Pool start-up. The armature pools report readiness through their counters
// instead; nothing sends it.
class ObjectPoolEvent : public foundation::events::Event {
 public:
  static constexpr const char* INIT_COMPLETE = "poolInitComplete";

  explicit ObjectPoolEvent(std::string type);
  ~ObjectPoolEvent() override;

  std::shared_ptr<foundation::events::Event> clone() const override;
};

}  // namespace vantrel::graphics
