#pragma once
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "foundation/events/Event.h"

namespace vantrel::domain {

// A named event with one optional payload. Neither bubbles nor can be
// cancelled.
class GameEvent : public foundation::events::Event {
 public:
  static constexpr const char* SPEED_CHANGED = "speedChanged";
  // The spelling is the one every subscriber listens for.
  static constexpr const char* COMPLETE_UNIT = "completeUunit";

  explicit GameEvent(std::string type, foundation::Value data = foundation::Value());
  ~GameEvent() override;

  const foundation::Value& data() const { return _data; }
  void data(foundation::Value value) { _data = std::move(value); }

  // The payload is shared, not copied.
  std::shared_ptr<foundation::events::Event> clone() const override;

 protected:
  foundation::Value _data;
};

}  // namespace vantrel::domain
