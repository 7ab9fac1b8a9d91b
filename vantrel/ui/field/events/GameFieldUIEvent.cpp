/*
 * Implements an event that carries nothing beyond its type string, which is why clone() can
 * rebuild it from type() alone.
 */
#include "vantrel/ui/field/events/GameFieldUIEvent.h"

namespace vantrel::ui::field::events {

GameFieldUIEvent::GameFieldUIEvent(std::string type) : Event(std::move(type), false, false) {}
GameFieldUIEvent::~GameFieldUIEvent() = default;

std::shared_ptr<foundation::events::Event> GameFieldUIEvent::clone() const {
  return std::make_shared<GameFieldUIEvent>(type());
}

}  // namespace vantrel::ui::field::events
