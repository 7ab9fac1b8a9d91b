/*
 * Builds and copies the drag event, whose type is fixed by the constructor, so clone() passes on
 * just the three fields; copies share both stones and point to the same direction.
 */
#include "vantrel/graphics/events/DragEvent.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::graphics::events {

DragEvent::DragEvent(std::shared_ptr<game::GameStone> stone_, std::shared_ptr<game::GameStone> otherStone_,
                     const game::Direction* direction_)
    : Event(DRAG_EVENT), stone(std::move(stone_)), otherStone(std::move(otherStone_)), direction(direction_) {}

DragEvent::~DragEvent() = default;

std::shared_ptr<foundation::events::Event> DragEvent::clone() const {
  return std::make_shared<DragEvent>(stone, otherStone, direction);
}

}  // namespace vantrel::graphics::events
