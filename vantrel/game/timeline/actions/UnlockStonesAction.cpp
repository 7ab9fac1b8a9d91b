#include "vantrel/game/timeline/actions/UnlockStonesAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions {

UnlockStonesAction::UnlockStonesAction(StoneList stones) : _stones(std::move(stones)) {}
UnlockStonesAction::~UnlockStonesAction() = default;

void UnlockStonesAction::execute() {
  for (const auto& stone : _stones) {
    stone->lockFall = false;
    stone->lockCombination = false;
  }
}

}  // namespace vantrel::game::timeline::actions
