#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions {

// A new bonus may match again, unless it is already falling.
class UnlockCreatedBonusAction : public BaseAction {
 public:
  explicit UnlockCreatedBonusAction(std::shared_ptr<GameStone> stone);
  ~UnlockCreatedBonusAction() override;

  void execute() override;

 private:
  std::shared_ptr<GameStone> _stone;
};

}  // namespace vantrel::game::timeline::actions
