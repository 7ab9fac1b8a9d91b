#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseSwapViewAction.h"

namespace vantrel::game {
class Direction;
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// The stone nudges towards a swap block and back.
class BlockedSwapViewAction : public BaseSwapViewAction {
 public:
  // Each way.
  static constexpr float NUDGE_TIME = 0.15f;

  BlockedSwapViewAction(std::shared_ptr<GameStone> stone, const Direction* direction);
  ~BlockedSwapViewAction() override;

  // Nothing waits for the nudge (it takes 2 × NUDGE_TIME on screen).
  float getDurration() const override { return 0; }
  void execute() override;
  const std::shared_ptr<GameStone>& stone() const { return _stone; }
  const Direction* direction() const { return _direction; }

 private:
  std::shared_ptr<GameStone> _stone;
  const Direction* _direction;
};

}  // namespace vantrel::game::timeline::actions::view
