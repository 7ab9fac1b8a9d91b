/*
 * Implements an event that carries one payload and can duplicate itself.
 */
#include "vantrel/domain/GameEvent.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::domain {

GameEvent::GameEvent(std::string type, foundation::Value data) : Event(std::move(type)), _data(std::move(data)) {}

GameEvent::~GameEvent() = default;

// Builds a new event from the current type and payload, including a payload replaced after
// construction.
std::shared_ptr<foundation::events::Event> GameEvent::clone() const {
  return std::make_shared<GameEvent>(_type, _data);
}

INJECT_EXTERNAL_CLASS(GameEvent, "com.tramlo.vantrel.domain.GameEvent", "foundation.events.Event", nullptr);

}  // namespace vantrel::domain
