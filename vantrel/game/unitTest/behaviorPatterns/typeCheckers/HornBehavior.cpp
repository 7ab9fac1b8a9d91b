#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/HornBehavior.h"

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

namespace {

// Some stone the rule accepts stands on the copy's active field within the
// 5 x 5 square centred on one of the stones.
bool anyAround(GameField* board, const TypeCombinationChecker::StoneList& stones, selector::IStoneSelector& rule) {
  if (board == nullptr) return false;
  for (const auto& stone : stones) {
    for (int x = stone->posX() - 2; x <= stone->posX() + 2; ++x) {
      for (int y = stone->posY() - 2; y <= stone->posY() + 2; ++y) {
        if (!board->checkStoneInActiveField(x, y, selector::SelectType::ACTIVE_FIELD)) continue;
        GameCell* cell = board->getCell(x, y);
        if (cell != nullptr && cell->getStone() && rule.check(cell, cell->getStone().get())) return true;
      }
    }
  }
  return false;
}

}  // namespace

HornBehavior::HornBehavior() = default;
HornBehavior::~HornBehavior() = default;

bool HornBehavior::check(Combination& /*combination*/, const StoneList& stones) {
  return anyAround(cloneField, stones, selectRule);
}

INJECT_EXTERNAL_CLASS(HornBehavior, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.HornBehavior",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.TypeCombinationChecker", nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
