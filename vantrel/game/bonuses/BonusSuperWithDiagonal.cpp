/*
 * Turns a swap of a colour bomb with a diagonal stone into one large combination.
 * buildCombinations orders the pair, takes the target stones from _bonusProcessor, clears the
 * diagonal stone and queues two combinations in _list, the other stone's first.
 */
#include "vantrel/game/bonuses/BonusSuperWithDiagonal.h"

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

const ExplosionEffect* BonusSuperWithDiagonal::effect() { return ExplosionEffect::SUPER_DIAGONAL; }

bool BonusSuperWithDiagonal::check(GameStone* one, GameStone* two) {
  if (!one || !two) return false;
  return (isSuper(one) && isDiagonal(two)) || (isDiagonal(one) && isSuper(two));
}

void BonusSuperWithDiagonal::buildCombinations() {
  // After this _one is the colour bomb and _two the diagonal stone, whichever of the two was
  // moved; superDiagonalStones is then given the right one.
  swapStonesIf(!isSuper(_one.get()));
  // Given back to the spares when done.
  Targets targets(_bonusProcessor->superDiagonalStones(_two));
  StoneList& list = targets.list;
  // Cleared only after the targets were chosen, so superDiagonalStones still saw the diagonal
  // effect on _two.
  changeSaved(*_two, StoneEffect::NONE);
  _combination = combinationFactory(&list, nullptr);
  _combination->barrierExploderFlag = 0;
  // Needs the _combination made above, so it may not move ahead of combinationFactory.
  setStartEffects(StartEffect::SUPER_CHILD);
  _combination->subType("superDiagonal");
  auto other = destroyOtherStoneCombination(15);
  // `other` stands before the main combination in _list; whoever walks the list gets the two in
  // that order.
  _list->push_back(other);
  _list->push_back(_combination);
}

INJECT_CLASS(BonusSuperWithDiagonal, "com.tramlo.vantrel.game.bonuses.BonusSuperWithDiagonal", nullptr,
             R"({"vars":[{"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},{"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"}]})")
    .ctor<>()
    .field("_mirrorController", &BonusSuperWithDiagonal::_mirrorController)
    .field("_bonusProcessor", &BonusSuperWithDiagonal::_bonusProcessor);

}  // namespace vantrel::game::bonuses
