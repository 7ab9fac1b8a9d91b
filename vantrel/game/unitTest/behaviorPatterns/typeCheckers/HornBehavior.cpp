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

HornBehavior::HornBehavior() = default;
HornBehavior::~HornBehavior() = default;

bool HornBehavior::check(Combination& /*combination*/, const StoneList& stones) {
  return anyAround(stones, selectRule);
}

std::uint64_t HornBehavior::kindsAccepted() const {
  // The rule asks the stored kind: a horn with a super, swipe or ice-cream
  // effect shows that kind instead.
  auto kind = [](const StoneType* type) { return std::uint64_t{1} << type->id(); };
  return kind(StoneType::HORN) | kind(StoneType::SUPER) | kind(StoneType::SWIPE) | kind(StoneType::ICE_CREAM);
}

INJECT_EXTERNAL_CLASS(HornBehavior, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.HornBehavior",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.TypeCombinationChecker", nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
