/*
 * Carries a state description as a raw pointer, which clone() copies as is: the event does not own
 * it, so the description must outlive the events using it.
 */
#include "vantrel/game/events/HeroEvent.h"

#include <utility>

namespace vantrel::game::events {

HeroEvent::HeroEvent(std::string type, const hero::state::StateDescription* stateDescription,
                     std::optional<std::string> playType)
    : Event(std::move(type)), _stateDescription(stateDescription), _playType(std::move(playType)) {}
HeroEvent::~HeroEvent() = default;

std::shared_ptr<foundation::events::Event> HeroEvent::clone() const {
  return std::make_shared<HeroEvent>(_type, _stateDescription, _playType);
}

}  // namespace vantrel::game::events
