#include "vantrel/game/timeline/actions/UnlockFallAction.h"

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/column/ColumnController.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions {

UnlockFallAction::UnlockFallAction(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
UnlockFallAction::~UnlockFallAction() {
  // In filing order, as their own actions would have let them go.
  _stone.reset();
  MoreStones::give(_more);
}

void UnlockFallAction::also(std::shared_ptr<GameStone> stone) {
  if (_more.capacity() == 0) {
    _more = MoreStones::take();
    if (_more.capacity() < MORE_ROOM) _more.reserve(MORE_ROOM);
  }
  _more.push_back(std::move(stone));
}

void UnlockFallAction::execute() {
  _executed = true;
  // Their places are all it writes on the board (the cell's stone, or the stone).
  factory->fallController->placesActionRan();
  unlock(_stone);
  for (const std::shared_ptr<GameStone>& stone : _more) unlock(stone);
}

void UnlockFallAction::unlock(const std::shared_ptr<GameStone>& shared) {
  GameStone& stone = *shared;
  // A destroyed stone is replaced below; a chest opens through its own actions.
  if (!stone.isDestroyed() && stone.stoneType() != StoneType::CHEST) {
    stone.lockCombination = false;
    stone.lockFall = false;
    stone.lockExplode = false;
  }
  // A live stone in its place that is no empty one stays, kind and all:
  // only its flags were written.
  const int x = stone.posX();
  const int y = stone.posY();
  if (!stone.isDestroyed() && stone.stoneType() != StoneType::EMPTY && factory->field->getStone(x, y).get() == &stone)
    factory->fallController->placeFlagsTouched(x, y);
  else
    factory->fallController->placeTouched(x, y);
  factory->field->removeStone(shared);
  factory->columnController->updateType(stone);
  factory->fallController->resetPrimaryDirectionsCache();
}

}  // namespace vantrel::game::timeline::actions
