#pragma once
#include <memory>
#include <string>

#include "foundation/events/Event.h"

namespace vantrel::game {
class GameCell;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::graphics::events {

// The three steps of a chain drag from the board's stone layer:
// "swipeStart" with the touched swipe stone, "swipeNext" with the cell
// under the finger, "swipeEnd" on release.
class SwipeEvent : public foundation::events::Event {
 public:
  static constexpr const char* SWIPE_START = "swipeStart";
  static constexpr const char* SWIPE_NEXT = "swipeNext";
  static constexpr const char* SWIPE_END = "swipeEnd";
  // The same names under the event table's constants.
  static constexpr const char* START = SWIPE_START;
  static constexpr const char* NEXT = SWIPE_NEXT;
  static constexpr const char* END = SWIPE_END;

  explicit SwipeEvent(std::string type, std::shared_ptr<game::GameStone> swipeStone = nullptr,
                      game::GameCell* cell = nullptr);
  ~SwipeEvent() override;

  std::shared_ptr<foundation::events::Event> clone() const override;

  std::shared_ptr<game::GameStone> swipeStone;
  // Owned by the board's table.
  game::GameCell* cell = nullptr;
};

}  // namespace vantrel::graphics::events
