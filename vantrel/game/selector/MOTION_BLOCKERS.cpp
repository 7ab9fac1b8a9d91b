/*
 * Works out once, at construction, which cells block the motion stones, then answers check by set
 * lookup. The constructor collects the motion stones, asks getNextCell where each goes, and keeps
 * that cell if it lies in the active field and the blocker check accepts it. Later board changes
 * do not reach the set.
 */
#include "vantrel/game/selector/MOTION_BLOCKERS.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/MOTION_BLOCKERS_CELLS.h"
#include "vantrel/game/selector/MOTION_STONE.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stones/MotionStoneInfo.h"

namespace vantrel::game::selector {

namespace {
MOTION_BLOCKERS_CELLS cecker;
MOTION_STONE stonesSelector;
// Reused by every construction; constructions never overlap.
GameField::StoneList stonesResult;
}  // namespace

MOTION_BLOCKERS::MOTION_BLOCKERS(GameField* field) : _field(field) {
  stonesResult.clear();
  if (!_field) return;
  _field->selectStones(&stonesSelector, SelectType::ACTIVE_FIELD, nullptr, stonesResult);
  for (const GameStonePtr& stone : stonesResult) {
    GameCell* next = getNextCell(stone.get());
    if (next && _field->checkStoneInActiveField(next->posX(), next->posY(), SelectType::ACTIVE_FIELD) &&
        cecker.check(next, next->getStone().get()))
      _selected.insert(next);
  }
  // The list outlives this object, so it is emptied to keep no stone entries between
  // constructions.
  stonesResult.clear();
}

bool MOTION_BLOCKERS::check(GameCell* cell, GameStone*) { return cell && _selected.count(cell) > 0; }

GameCell* MOTION_BLOCKERS::getNextCell(GameStone* stone) {
  auto* info = stone ? dynamic_cast<stones::MotionStoneInfo*>(stone->getInfo()) : nullptr;
  if (!info) return nullptr;
  const std::vector<GameCell*>& road = info->roadCells;
  // A level equal to the road's length leads back to the start: with 4 cells, level 4 gives
  // road[0].
  if (!road.empty() && stone->getLevel() == static_cast<int>(road.size())) return road.front();
  // Stops one short of the end, so a stone on the last cell, or off the road, gets null.
  for (std::size_t i = 0; i + 1 < road.size(); ++i) {
    GameCell* cell = road[i];
    if (cell && cell->posX() == stone->posX() && cell->posY() == stone->posY()) return road[i + 1];
  }
  return nullptr;
}

}  // namespace vantrel::game::selector
