#include "vantrel/game/timeline/actions/UnlockFallAction.h"

#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/column/ColumnController.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions {

UnlockFallAction::UnlockFallAction(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
UnlockFallAction::~UnlockFallAction() = default;

void UnlockFallAction::execute() {
  GameStone& stone = *_stone;
  // Its place is all it writes on the board (the cell's stone, or the stone).
  factory->fallController->placesActionRan();
  factory->fallController->placeTouched(stone.posX(), stone.posY());
  // A destroyed stone is replaced below; a chest opens through its own actions.
  if (!stone.isDestroyed() && stone.stoneType() != StoneType::CHEST) {
    stone.lockCombination = false;
    stone.lockFall = false;
    stone.lockExplode = false;
  }
  factory->field->removeStone(_stone);
  factory->columnController->updateType(stone);
  factory->fallController->resetPrimaryDirectionsCache();
}

}  // namespace vantrel::game::timeline::actions
