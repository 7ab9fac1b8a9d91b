/*
 * Builds and copies the board click and booster events, whose type comes from the caller and is
 * passed on by clone().
 */
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"

namespace vantrel::graphics::events {

InteractiveStoneMouseEvent::InteractiveStoneMouseEvent(std::string type, foundation::geom::Point point_,
                                                       game::GameCell* cell_)
    : Event(std::move(type)), point(point_), cell(cell_) {}
InteractiveStoneMouseEvent::~InteractiveStoneMouseEvent() = default;

// The copy holds the same raw cell pointer, so neither event may be read for its cell after the
// table has dropped it.
std::shared_ptr<foundation::events::Event> InteractiveStoneMouseEvent::clone() const {
  return std::make_shared<InteractiveStoneMouseEvent>(_type, point, cell);
}

BoosterEvent::BoosterEvent(std::string type, std::string boosterName_)
    : Event(std::move(type)), boosterName(std::move(boosterName_)) {}
BoosterEvent::~BoosterEvent() = default;

std::shared_ptr<foundation::events::Event> BoosterEvent::clone() const {
  auto copy = std::make_shared<BoosterEvent>(_type, boosterName);
  // Not a constructor argument, so it has to be copied by hand; without this line a clone would
  // lose the purchase.
  copy->associatedBillingItem = associatedBillingItem;
  return copy;
}

}  // namespace vantrel::graphics::events
