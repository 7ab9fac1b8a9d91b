/*
 * Looks for an exploded stone on an iced cell that belongs to a poster, and raises the
 * combination's priority by how far that poster is already cleared. Cells are read from
 * cloneField, so without that field the answer is false. The first such stone decides, and later
 * ones add nothing.
 */
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/PostersBehavior.h"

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

PostersBehavior::PostersBehavior(controllers::PosterController* controller) : posterController(controller) {}
PostersBehavior::~PostersBehavior() = default;

bool PostersBehavior::check(Combination& combination, const StoneList& stones) {
  if (cloneField == nullptr) return false;
  for (const auto& stone : stones) {
    const GameCell* cell = cloneField->getCell(stone->posX(), stone->posY());
    // All three must hold: a cell at the stone's place, ice still on it, and a poster.
    if (cell == nullptr || cell->iceLevel <= 0 || !cell->poster) continue;
    // Cells with thicker ice add nothing. A poster whose four cells have ice 2, 1, 0 and 0 adds 0
    // + 2 + 3 + 3 = 8.
    for (const auto& entry : cell->poster->cells()) {
      if (entry.first == nullptr) continue;
      if (entry.first->iceLevel == 1)
        combination.priority += 2;
      else if (entry.first->iceLevel <= 0)
        combination.priority += 3;
    }
    // Returning inside the loop keeps a poster hit by several stones from being scored more than
    // once. The answer is true even if nothing was added.
    return true;
  }
  return false;
}

INJECT_EXTERNAL_CLASS(PostersBehavior, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.PostersBehavior",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.TypeCombinationChecker", nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
