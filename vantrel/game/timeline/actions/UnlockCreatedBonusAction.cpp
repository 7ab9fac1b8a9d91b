#include "vantrel/game/timeline/actions/UnlockCreatedBonusAction.h"

#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions {

UnlockCreatedBonusAction::UnlockCreatedBonusAction(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
UnlockCreatedBonusAction::~UnlockCreatedBonusAction() = default;

void UnlockCreatedBonusAction::execute() {
  // Its stone is all it writes: the fall step asks that place again.
  if (AbstractStonePathfinder* finder = factory ? factory->fallController : nullptr) {
    finder->placesActionRan();
    finder->placeTouched(_stone->posX(), _stone->posY());
  }
  // Already falling again: its fall step releases it.
  if (_stone->lockFall) return;
  _stone->lockCombination = false;
  _stone->lastStepMove = true;
}

}  // namespace vantrel::game::timeline::actions
