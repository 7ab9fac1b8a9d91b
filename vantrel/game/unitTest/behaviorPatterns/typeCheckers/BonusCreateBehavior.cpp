/*
 * Recognises combinations that the collector turns into a bonus and scores them by distance to a
 * goal and by cell colour. The side to move is read from the real field, the cells' colours from
 * the trial copy.
 */
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/BonusCreateBehavior.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

BonusCreateBehavior::BonusCreateBehavior(BonusCollector* collector) : bonusCollector(collector) {}
BonusCreateBehavior::~BonusCreateBehavior() = default;

bool BonusCreateBehavior::check(Combination& combination, const StoneList& /*stones*/) {
  // Without a collector, or without a bonus below, the combination's priority is left untouched.
  if (bonusCollector == nullptr) return false;
  const StoneEffect* bonus = bonusCollector->getBonus(combination);
  if (bonus == nullptr || bonus == StoneEffect::NONE) return false;
  // Assigned, not added: an earlier priority is replaced. At distance 3 with two stones on own
  // cells the score is 10 - 3 + 2 * 2 = 11.
  combination.priority = 10 - nearestGoalDistance(combination, selectCache);
  // With no field set the side counts as the player's, so light is its colour.
  const CellColor* own = field != nullptr && !field->player ? CellColor::DARKNESS : CellColor::LIGHT;
  auto onOwnColour = [&](const GameStone* stone) {
    if (stone == nullptr || cloneField == nullptr) return false;
    const GameCell* cell = cloneField->getCell(stone->posX(), stone->posY());
    return cell != nullptr && cell->cellColor == own;
  };
  if (const Combination::StoneList* list = combination.stones())
    for (const GameStone* stone : *list)
      if (onOwnColour(stone)) combination.priority += COLOR_PRIORITY;
  // The combination's single stone is weighed apart from its list and may be null.
  if (onOwnColour(combination.stone())) combination.priority += COLOR_PRIORITY;
  return true;
}

INJECT_EXTERNAL_CLASS(BonusCreateBehavior, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.BonusCreateBehavior",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.TypeCombinationChecker", nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
