/*
 * Builds an event from an item name and a difference; clone() makes a second event of the same
 * type with its own copy of the name.
 */
#include "vantrel/game/events/LevelCounterEvent.h"

namespace vantrel::game::events {

LevelCounterEvent::LevelCounterEvent(std::string type, std::string itemName, int difference)
    : Event(std::move(type)), _itemName(std::move(itemName)), _difference(difference) {}

LevelCounterEvent::~LevelCounterEvent() = default;

std::shared_ptr<foundation::events::Event> LevelCounterEvent::clone() const {
  return std::make_shared<LevelCounterEvent>(_type, _itemName, _difference);
}

}  // namespace vantrel::game::events
