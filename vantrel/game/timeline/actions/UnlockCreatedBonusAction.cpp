#include "vantrel/game/timeline/actions/UnlockCreatedBonusAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions {

UnlockCreatedBonusAction::UnlockCreatedBonusAction(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
UnlockCreatedBonusAction::~UnlockCreatedBonusAction() = default;

void UnlockCreatedBonusAction::execute() {
  // Already falling again: its fall step releases it.
  if (_stone->lockFall) return;
  _stone->lockCombination = false;
  _stone->lastStepMove = true;
}

}  // namespace vantrel::game::timeline::actions
