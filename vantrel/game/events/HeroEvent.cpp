#include "vantrel/game/events/HeroEvent.h"

namespace vantrel::game::events {

HeroEvent::HeroEvent(std::string type, std::string heroState_, foundation::Value data_)
    : Event(std::move(type)), heroState(std::move(heroState_)), data(std::move(data_)) {}
HeroEvent::~HeroEvent() = default;

std::shared_ptr<foundation::events::Event> HeroEvent::clone() const {
  return std::make_shared<HeroEvent>(_type, heroState, data);
}

}  // namespace vantrel::game::events
