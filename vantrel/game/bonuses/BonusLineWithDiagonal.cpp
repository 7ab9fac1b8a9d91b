/*
 * Combines a line and a diagonal into one blast centred on the first stone. Both lose their
 * effects, the processor writes the targets into a spare list, and the combination made from it is
 * marked with start effects and added to the result.
 */
#include "vantrel/game/bonuses/BonusLineWithDiagonal.h"

#include <unordered_set>

#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/misc/sort/GameStoneDistanceSorter.h"

namespace vantrel::game::bonuses {

const ExplosionEffect* BonusLineWithDiagonal::effect() { return ExplosionEffect::CROSS_DIAGONAL; }

bool BonusLineWithDiagonal::check(GameStone* one, GameStone* two) {
  if (!one || !two) return false;
  // The line's own direction plays no part, and neither does which of the two was moved.
  return (isLine(one) && isDiagonal(two)) || (isDiagonal(one) && isLine(two));
}

void BonusLineWithDiagonal::buildCombinations() {
  changeSaved(*_one, StoneEffect::NONE);
  changeSaved(*_two, StoneEffect::NONE);
  // Declared before the call because the processor fills a list it is given; its room returns to
  // the spare lists when the method ends.
  Targets targets;
  StoneList& list = targets.list;
  _bonusProcessor->lineWithDiagonalArray(_one, 3, list);
  _combination = combinationFactory(&list, nullptr);
  // Works on the stones held by _combination, not on `list`, so it has to follow the factory.
  setStartEffects(StartEffect::CROSS_CHILD);
  _combination->subType("lineDiagonal");
  _list->push_back(_combination);
}

INJECT_CLASS(BonusLineWithDiagonal, "com.tramlo.vantrel.game.bonuses.BonusLineWithDiagonal", nullptr,
             R"({"vars":[{"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},{"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"}]})")
    .ctor<>()
    .field("_mirrorController", &BonusLineWithDiagonal::_mirrorController)
    .field("_bonusProcessor", &BonusLineWithDiagonal::_bonusProcessor);

}  // namespace vantrel::game::bonuses
