/*
 * Tells whether a move raised the number of cells in a colour by comparing two counters: the
 * trial's levelCounter and the real board's, read through the goal utilities. check() asks this
 * for the moving side's colour, and risen() takes the colour as an argument so that a derived
 * checker can ask for another.
 */
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/ColorCellsBehavior.h"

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

ColorCellsBehavior::ColorCellsBehavior() = default;
ColorCellsBehavior::~ColorCellsBehavior() = default;

bool ColorCellsBehavior::check(Combination& /*combination*/, const StoneList& /*stones*/) {
  return risen(ownColour());
}

bool ColorCellsBehavior::risen(const CellColor* colour) const {
  if (levelCounter == nullptr || _goalUtils == nullptr) return false;
  const bool dark = colour == CellColor::DARKNESS;
  const std::string_view key = dark ? "colorCell2" : "colorCell1";
  // Each colour keeps its own slot, because a slot remembers the place of one key.
  LevelCounterSlot& slot = dark ? _copyDark : _copyLight;
  // A count of 12 after the move against 11 on the real board gives 1 and passes; an equal or
  // lower count does not.
  return slot.get(*levelCounter, key) - _goalUtils->getValue(key) >= 1;
}

const CellColor* ColorCellsBehavior::ownColour() const {
  return field != nullptr && !field->player ? CellColor::DARKNESS : CellColor::LIGHT;
}

INJECT_EXTERNAL_CLASS(ColorCellsBehavior, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.ColorCellsBehavior",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.TypeCombinationChecker", nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
