/*
 * Finds what blocks each unblocked rune in the active field and, for a square bomb, remembers the
 * cell of one such stone per rune. The constructor does all the work: the teleport exit or the
 * straight way down first, then the side slides, then the choice of target. Afterwards check() is
 * just a lookup in _selected, so later board changes are not seen.
 */
#include "vantrel/game/selector/TARGET_UNDER_RUNE.h"

#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/ClinchData.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/directionRules/RULE_DESTRUCTIBLE.h"
#include "vantrel/game/selector/RUNE_WITHOUT_BLOCKERS.h"
#include "vantrel/game/selector/SelectType.h"

namespace vantrel::game::selector {

namespace {
directionRules::RULE_DESTRUCTIBLE checker;
RUNE_WITHOUT_BLOCKERS rune;
// Reused by every construction; constructions never overlap.
GameField::StoneList runes;
GameField::StoneList stones;

bool destructible(GameStone* stone) { return stone && checker.check(nullptr, stone, nullptr); }
}  // namespace

TARGET_UNDER_RUNE::TARGET_UNDER_RUNE(GameField* field, double, bool forSquareBomb)
    : _field(field), _forSquareBomb(forSquareBomb) {
  runes.clear();
  if (!_field) return;
  _field->selectStones(&rune, SelectType::ACTIVE_FIELD, nullptr, runes);
  for (const GameStonePtr& runeStone : runes) {
    stones.clear();
    GameCell* cell = _field->getCell(runeStone->posX(), runeStone->posY());
    if (!cell) continue;
    const Direction* down = cell->getDirection();
    if (cell->teleportInId > 0) {
      AbstractStonePathfinder* fall = _field->stoneFallController();
      GameCell* exit = fall ? fall->getTeleportOutCell(cell) : nullptr;
      GameStone* onExit = exit ? exit->getStone().get() : nullptr;
      if (destructible(onExit)) stones.push_back(exit->getStone());
    } else if (availableSelect(cell, down)) {
      _field->selectStonesByDirection(down, nullptr, cell->posX(), cell->posY(), 9, &checker, nullptr, stones);
    }
    // Slides are tried only when the first step gave no stone, which includes a closed way down
    // and a teleport with nothing destructible on its exit.
    if (stones.empty()) {
      const auto& secondary = StepStonePathFinder::FALL_DIRECTIONS_SECONDARY();
      auto slides = secondary.find(down);
      if (slides != secondary.end()) {
        for (const Direction* side : slides->second) {
          const GameStonePtr& near = _field->getStoneNear(cell->posX(), cell->posY(), side, SelectType::ACTIVE_FIELD);
          if (availableSelect(cell, side) && destructible(near.get())) stones.push_back(near);
        }
      }
    }
    if (!_forSquareBomb) continue;
    for (const GameStonePtr& target : stones) {
      // A locked or FLOWER stone passes the turn to the next: of a flower and two free stones, the
      // second stone is taken and the third left.
      if (target->lockCombination || target->stoneType() == StoneType::FLOWER) continue;
      if (GameCell* at = _field->getCell(target->posX(), target->posY())) _selected.insert(at);
      break;
    }
  }
  // These lists are file-wide, so their entries would otherwise stay held until the next
  // construction.
  runes.clear();
  stones.clear();
}

bool TARGET_UNDER_RUNE::check(GameCell* cell, GameStone*) { return cell && _selected.count(cell) > 0; }

// The constructor calls this while virtual dispatch still stops at this class, so an override in a
// subclass does not change the cells chosen.
bool TARGET_UNDER_RUNE::availableSelect(GameCell* cell, const Direction* direction) {
  if (!cell || !direction) return false;
  if (cell->clinchId != 0) {
    const auto& clinches = ClinchData::CLINCHES();
    auto clinch = clinches.find(cell->clinchId);
    if (clinch != clinches.end()) {
      auto closed = clinch->second.find(direction);
      if (closed != clinch->second.end() && closed->second) return false;
    }
  }
  if (!cell->blockEmptyFall) return true;
  const int x = cell->posX() + direction->x();
  const int y = cell->posY() + direction->y();
  // A neighbour outside the active field counts as open, without looking at its cell.
  if (!_field->checkStoneInActiveField(x, y, SelectType::ACTIVE_FIELD)) return true;
  GameCell* near = _field->getCell(x, y);
  return !near || !near->isNull;
}

}  // namespace vantrel::game::selector
