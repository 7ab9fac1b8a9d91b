#pragma once
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "foundation/events/Event.h"

namespace vantrel::game::events {

// Asks the level's heroes to play a state ("play" with the state's name).
class HeroEvent : public foundation::events::Event {
 public:
  static constexpr const char* PLAY = "play";

  HeroEvent(std::string type, std::string heroState, foundation::Value data = foundation::Value());
  ~HeroEvent() override;

  std::shared_ptr<foundation::events::Event> clone() const override;

  std::string heroState;
  foundation::Value data;
};

}  // namespace vantrel::game::events
