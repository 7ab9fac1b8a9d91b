/*
 * Lands a chest item: frees the target cell, passes a colour to the stone there and puts the
 * spawned stone in place of a board stone. checkAndUpdateTargetStone decides which stone gives
 * way, so the item may land beside its target. Places are named to the run as they become known,
 * and direct writes to cell state are reported to CompactBoard. A landing that finds no stone to
 * replace leaves early; the others raise explodeActionsExecuted, which CheckLevelStateAction
 * reads.
 */
#include "vantrel/game/timeline/actions/ChestSpawnEndAction.h"

#include <string>

#include "foundation/Cc.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/CellColorController.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/data/ChestExplostionData.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/selector/REGULAR_CHEST.h"
#include "vantrel/game/stonesComponents/ChestData.h"
#include "vantrel/game/stonesComponents/ChestDataItem.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/BossDamageAction.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#include "vantrel/game/timeline/actions/UnlockStonesAction.h"
#include "vantrel/game/timeline/actions/view/ChestSpawnEndViewAction.h"

namespace vantrel::game::timeline::actions {

ChestSpawnEndAction::ChestSpawnEndAction(std::shared_ptr<data::ChestExplostionData> data,
                                         std::shared_ptr<GameStone> startTargetStone)
    : _data(std::move(data)), _startTargetStone(std::move(startTargetStone)) {}
ChestSpawnEndAction::~ChestSpawnEndAction() = default;

void ChestSpawnEndAction::execute() {
  data::ChestExplostionData& data = *_data;
  GameCell& cell = *data.targetCell;
  // It writes at the target cell and where the spawned stone goes; a flower's
  // spawn reaches further.
  NamedPlacesRun run(factory->fallController);
  run.touched(cell.posX(), cell.posY());
  // Held by its own shared pointer, so the stone outlives its removal from the field further down.
  const std::shared_ptr<GameStone> onCell = cell.getStone();
  // Freed before anything can return early, so a failed landing does not leave the cell locked.
  cell.chestSpawnLocked = false;
  CompactBoard::valuesWritten(cell);

  // The spawned stone's own colour comes first; otherwise the colour of the cell the chest stands
  // in is used, and there may be none.
  const CellColor* color = data.spawedStone->spawnCellColor;
  if (!color) {
    GameCell* chestCell = factory->field->getCell(data.chest->posX(), data.chest->posY());
    color = chestCell ? chestCell->cellColor : nullptr;
  }
  // Done before the replacement, so the colour acts on the stone that was there when the item
  // arrived. An item of type EMPTY takes this step too.
  if (color && onCell) {
    run.touched(onCell->posX(), onCell->posY());
    auto explosion = foundation::memory::makeRecycled<Explosion>(onCell);
    explosion->cellColor = color;
    if (factory->colorController) factory->colorController->update(*explosion);
    const bool bossLevel = (factory->bossFightController && factory->bossFightController->isBossLevel()) ||
                           (factory->bossAIController && factory->bossAIController->isBossLevel());
    // Shares the explosion that the colour update has just worked on, and is queued only if one of
    // the two boss controllers reports a boss level.
    if (bossLevel) factory->timeline->addAction(foundation::memory::makeRecycled<BossDamageAction>(explosion), 0);
  }

  const std::shared_ptr<GameStone>& spawned = data.spawedStone;
  // An EMPTY item brings no stone: nothing is replaced, but the landing is still counted at the
  // end.
  if (spawned->stoneType() != StoneType::EMPTY) {
    spawned->lockFall = true;
    spawned->lockCombination = true;
    spawned->lastStepMove = true;
    std::shared_ptr<GameStone> replaced = checkAndUpdateTargetStone(onCell);
    if (!replaced) {
      // The item did not reach the board, so it is taken off the count again: 3 becomes 2, and the
      // log below shows the 2.
      data.item->spawnedCount -= 1;
      // The count belongs to the chest, so it is the chest's cell, not the target's, that is
      // reported as written.
      if (const GameCell* at = data.chest->standingIn()) CompactBoard::valuesWritten(*at);
      Cc::log("Can't spawn chest stone at x:" + std::to_string(cell.posX()) + ", y:" + std::to_string(cell.posY()) +
              ", type: " + data.item->key + ", spawnedCount: " + std::to_string(data.item->spawnedCount));
      return;
    }
    // From here on the position is that of the replaced stone, which can differ from the target
    // cell after a search.
    run.touched(replaced->posX(), replaced->posY());
    if (spawned->stoneType() == StoneType::FLOWER) run.unnamed();
    replaced->lockFall = true;
    replaced->lockCombination = true;
    replaced->lastStepMove = true;
    // The old stone leaves before the new one is inserted at the same position. The shared pointer
    // keeps it alive, since its position and its view are still needed.
    factory->field->removeStone(replaced);
    factory->generator->increaseAvailableCounters(spawned.get());
    factory->field->manualStoneInsert(replaced->posX(), replaced->posY(), spawned);
    factory->field->updateMechanics(*spawned, data.chest->chestData && data.chest->chestData->flowerRandom);
    factory->timeline->addAction(foundation::memory::makeRecycled<view::ChestSpawnEndViewAction>(spawned, replaced), 0);
    UnlockStonesAction::StoneList unlocked = UnlockStonesAction::spareList();
    unlocked.push_back(spawned);
    // The spawned stone stays locked against falling and matching until this action runs 0.2 s
    // later; the replaced one is off the board and is not listed.
    factory->timeline->addAction(foundation::memory::makeRecycled<UnlockStonesAction>(std::move(unlocked)), 0.2f);
  }
  factory->timeline->explodeActionsExecuted += 1;
}

// Keeps the given stone if it is the one from the flight's start, is EMPTY or passes the selector.
// Otherwise the cells around the target are searched, and null means that no stone may be
// replaced.
std::shared_ptr<GameStone> ChestSpawnEndAction::checkAndUpdateTargetStone(const std::shared_ptr<GameStone>& stone) {
  GameCell& target = *_data->targetCell;
  // The selector is given the address of the goals, so this empty set must live as long as the
  // selector does.
  const controllers::ChestController::ReqStoneTypes none;
  const auto& goals = factory->chestController ? factory->chestController->reqStoneTypes() : none;
  selector::REGULAR_CHEST accepts(&goals, true);
  if (stone && (stone == _startTargetStone || stone->stoneType() == StoneType::EMPTY ||
                accepts.check(&target, stone.get())))
    return stone;
  // A destroyed chest has its own search limit; a chest without data counts as not destroyed.
  const bool chestGone = _data->chest->chestData && _data->chest->chestData->destroyed;
  const int maxRadius = chestGone ? MAX_RADIUS_DESTROYED : MAX_RADIUS;
  FieldTable* table = factory->fieldTable ? factory->fieldTable : factory->field->table();
  // The square grows one step at a time, so the nearest fitting stone wins, with diagonals as near
  // as straight neighbours. Each pass covers the whole square again, but the inner cells were
  // refused already. Around 4:4 the first pass goes 3:3, 3:4, 3:5, 4:3 and so on, so ties go to
  // the lower x, then the lower y.
  for (int r = 1; r <= maxRadius; ++r) {
    for (int x = target.posX() - r; x <= target.posX() + r; ++x) {
      for (int y = target.posY() - r; y <= target.posY() + r; ++y) {
        GameCell* cell = table->getCell(x, y);
        // The square can reach past the board's edge or over null cells, and those are passed
        // over.
        if (!cell || cell->isNull) continue;
        const std::shared_ptr<GameStone>& near = cell->getStone();
        if (!near || !accepts.check(cell, near.get())) continue;
        // Words of at most the short-string size sit in their values: the
        // line, joined with blanks, reads as one text would.
        Cc::warn("Chest spawn", "target changed", "to", std::to_string(x) + ":" + std::to_string(y));
        return near;
      }
    }
  }
  Cc::warn("No suitable", "stones for", "chest found");
  return nullptr;
}

}  // namespace vantrel::game::timeline::actions
