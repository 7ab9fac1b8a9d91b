#pragma once
#include <memory>

#include "foundation/events/Event.h"

namespace vantrel::game {
class Direction;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::graphics::events {

// The player's drag of a stone towards a neighbour; the input controller
// answers it with a swap.
class DragEvent : public foundation::events::Event {
 public:
  static constexpr const char* DRAG_EVENT = "dragEvent";
  static constexpr const char* DRAG = DRAG_EVENT;

  DragEvent(std::shared_ptr<game::GameStone> stone, std::shared_ptr<game::GameStone> otherStone,
            const game::Direction* direction);
  ~DragEvent() override;

  std::shared_ptr<foundation::events::Event> clone() const override;

  std::shared_ptr<game::GameStone> stone;
  std::shared_ptr<game::GameStone> otherStone;
  const std::shared_ptr<game::GameStone>& stone2() const { return otherStone; }
  const game::Direction* direction = nullptr;
};

}  // namespace vantrel::graphics::events
