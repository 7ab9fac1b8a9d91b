/*
 * Answers a bomb and a diagonal with the target list that a line and a bomb also use, laid around
 * the first stone. Both stones lose their effects, so the blast comes from the one combination
 * built here.
 */
#include "vantrel/game/bonuses/BonusBombWithDiagonal.h"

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

const ExplosionEffect* BonusBombWithDiagonal::effect() { return ExplosionEffect::BIG_CROSS; }

bool BonusBombWithDiagonal::check(GameStone* one, GameStone* two) {
  if (!one || !two) return false;
  // Either stone may be the bomb; the cross is still centred on `one`.
  return (isBomb(one) && isDiagonal(two)) || (isDiagonal(one) && isBomb(two));
}

void BonusBombWithDiagonal::buildCombinations() {
  changeSaved(*_one, StoneEffect::NONE);
  changeSaved(*_two, StoneEffect::NONE);
  // The processor's list is moved in, not copied, and goes to the spare lists at the end of the
  // method.
  Targets targets(_bonusProcessor->lineWithBombArray(_one));
  StoneList& list = targets.list;
  // The list is passed whole: unlike BonusLineWithBomb, this rule does not split repeated stones
  // off into a second list.
  _combination = combinationFactory(&list, nullptr);
  setStartEffects(StartEffect::CROSS_CHILD);
  _combination->subType("bombDiagonal");
  _list->push_back(_combination);
}

INJECT_CLASS(BonusBombWithDiagonal, "com.tramlo.vantrel.game.bonuses.BonusBombWithDiagonal", nullptr,
             R"({"vars":[{"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},{"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"}]})")
    .ctor<>()
    .field("_mirrorController", &BonusBombWithDiagonal::_mirrorController)
    .field("_bonusProcessor", &BonusBombWithDiagonal::_bonusProcessor);

}  // namespace vantrel::game::bonuses
