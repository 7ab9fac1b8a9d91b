#include "vantrel/game/timeline/actions/FallStoneComplete.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions {

FallStoneComplete::FallStoneComplete(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
FallStoneComplete::~FallStoneComplete() = default;

void FallStoneComplete::execute() {
  GameStone& stone = *_stone;
  stone.lockFall = false;
  // A square is flying to it: it must not match before it is hit.
  if (!stone.destroyFromSquare) stone.lockCombination = false;
  stone.lastStepMove = true;
  stone.finishFall = true;
  stone.isMoving = false;
  if (stone.spawnedCell) {
    stone.spawnedCell->spawnLocked = false;
    stone.spawnedCell = nullptr;
  }
}

}  // namespace vantrel::game::timeline::actions
