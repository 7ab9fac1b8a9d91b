#pragma once
#include <memory>
#include <optional>
#include <string>

#include "foundation/events/Event.h"

namespace vantrel::game::hero::state {
class StateDescription;
}

namespace vantrel::game::events {

// Asks the heroes beside the board to go to a state. The play type aims it at
// one side of a computer-opponent level; none means every character.
class HeroEvent : public foundation::events::Event {
 public:
  static constexpr const char* PLAY = "play";
  // Nothing dispatches or listens for it.
  static constexpr const char* FLY_TO_PANEL = "FlyToPanel";
  static constexpr const char* PROTAGONIST = "PROTAGONIST";
  static constexpr const char* ANTAGONIST = "ANTAGONIST";

  HeroEvent(std::string type, const hero::state::StateDescription* stateDescription,
            std::optional<std::string> playType = std::nullopt);
  ~HeroEvent() override;

  std::shared_ptr<foundation::events::Event> clone() const override;

  const hero::state::StateDescription* stateDescription() const { return _stateDescription; }
  const std::optional<std::string>& playType() const { return _playType; }

 private:
  const hero::state::StateDescription* _stateDescription;
  std::optional<std::string> _playType;
};

}  // namespace vantrel::game::events
