/*
 * Builds and copies the chain drag events and registers the class for injection. A clone shares
 * the stone and repeats the raw cell pointer; both default to null, so a listener has to check the
 * one it needs.
 */
#include "vantrel/graphics/events/SwipeEvent.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::graphics::events {

SwipeEvent::SwipeEvent(std::string type, std::shared_ptr<game::GameStone> swipeStone_, game::GameCell* cell_)
    : Event(std::move(type)), swipeStone(std::move(swipeStone_)), cell(cell_) {}
SwipeEvent::~SwipeEvent() = default;

std::shared_ptr<foundation::events::Event> SwipeEvent::clone() const {
  return std::make_shared<SwipeEvent>(_type, swipeStone, cell);
}

// Injectable into the commands it triggers.
INJECT_EXTERNAL_CLASS(SwipeEvent, "com.tramlo.vantrel.graphics.events.SwipeEvent", "foundation.events.Event", nullptr);

}  // namespace vantrel::graphics::events
