#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions {

// The end of a chest's opening: the chest is released, or, when spent,
// destroyed and taken off the board.
class SuccesExplodeChestAction : public BaseAction {
 public:
  explicit SuccesExplodeChestAction(std::shared_ptr<GameStone> stone);
  ~SuccesExplodeChestAction() override;

  void execute() override;

 private:
  std::shared_ptr<GameStone> _stone;
};

}  // namespace vantrel::game::timeline::actions
