#pragma once
#include <memory>

#include "foundation/events/Event.h"
#include "foundation/geom/Point.h"

namespace vantrel::game {
class GameCell;
}
namespace vantrel::domain {
class BillingItem;
}

namespace vantrel::graphics::events {

// A click on a board cell ("rawClickEvent"): a booster in use applies
// itself to the cell. The cell is none outside the board.
class InteractiveStoneMouseEvent : public foundation::events::Event {
 public:
  static constexpr const char* RAW_CLICK_EVENT = "rawClickEvent";
  static constexpr const char* CLICK_EVENT = "clickEvent";
  static constexpr const char* OVER_EVENT = "overEvent";
  static constexpr const char* OUT_EVENT = "outEvent";
  static constexpr const char* RAW_CLICK = RAW_CLICK_EVENT;
  static constexpr const char* CLICK = CLICK_EVENT;
  static constexpr const char* OVER = OVER_EVENT;
  static constexpr const char* OUT = OUT_EVENT;

  InteractiveStoneMouseEvent(std::string type, foundation::geom::Point point, game::GameCell* cell);
  ~InteractiveStoneMouseEvent() override;

  std::shared_ptr<foundation::events::Event> clone() const override;

  // The touch position.
  const foundation::geom::Point& coords() const { return point; }
  foundation::geom::Point point;
  // Owned by the board's table.
  game::GameCell* cell = nullptr;
};

// The booster panel's choice of a booster ("booster", with its name).
class BoosterEvent : public foundation::events::Event {
 public:
  static constexpr const char* BOOSTER = "booster";

  BoosterEvent(std::string type, std::string boosterName);
  ~BoosterEvent() override;

  std::shared_ptr<foundation::events::Event> clone() const override;

  std::string boosterName;
  // The shop item whose purchase led to this press, or none.
  std::shared_ptr<domain::BillingItem> associatedBillingItem;
};

}  // namespace vantrel::graphics::events
