/*
 * Turns two lines into a cross through the first stone. Once both effects are cleared, the
 * processor's targets become one combination, which gets its start effects and goes into the list
 * for this pair.
 */
#include "vantrel/game/bonuses/BonusLineWithLine.h"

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

const ExplosionEffect* BonusLineWithLine::effect() { return ExplosionEffect::CROSS; }

bool BonusLineWithLine::check(GameStone* one, GameStone* two) {
  if (!one || !two) return false;
  // Two parallel lines are accepted like two crossing ones, and the result is the same cross.
  return isLine(one) && isLine(two);
}

void BonusLineWithLine::buildCombinations() {
  changeSaved(*_one, StoneEffect::NONE);
  changeSaved(*_two, StoneEffect::NONE);
  // The returned list is moved into the holder, so its room is kept for later pairs.
  Targets targets(_bonusProcessor->lineWithLineArray(_one, 3));
  StoneList& list = targets.list;
  // All targets go in as the horizontal list; repeats, if there are any, are not separated as they
  // are for a line with a bomb.
  _combination = combinationFactory(&list, nullptr);
  setStartEffects(StartEffect::CROSS_CHILD);
  _combination->subType("lineLine");
  _list->push_back(_combination);
}

INJECT_CLASS(BonusLineWithLine, "com.tramlo.vantrel.game.bonuses.BonusLineWithLine", nullptr,
             R"({"vars":[{"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},{"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"}]})")
    .ctor<>()
    .field("_mirrorController", &BonusLineWithLine::_mirrorController)
    .field("_bonusProcessor", &BonusLineWithLine::_bonusProcessor);

}  // namespace vantrel::game::bonuses
