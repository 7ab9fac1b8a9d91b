/*
 * Turns a swap of two colour bombs into a single combination of targets chosen by _bonusProcessor.
 * buildCombinations first clears both stones, then selects the targets, and queues the other
 * stone's combination before the main one in _list.
 */
#include "vantrel/game/bonuses/BonusSuperWithSuper.h"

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

const ExplosionEffect* BonusSuperWithSuper::effect() { return ExplosionEffect::SUPER_SUPER; }

bool BonusSuperWithSuper::check(GameStone* one, GameStone* two) {
  if (!one || !two) return false;
  // The test is the same in either order, so the pair is never swapped in this class.
  return isSuper(one) && isSuper(two);
}

void BonusSuperWithSuper::buildCombinations() {
  // Both stones lose their effect before the targets are selected, so selectSuperWithSuperTargets
  // finds two stones that are no longer colour bombs. It takes no stone as argument, unlike the
  // selection for a mixed pair.
  changeSaved(*_one, StoneEffect::NONE);
  changeSaved(*_two, StoneEffect::NONE);
  // Given back to the spares when done.
  Targets targets(_bonusProcessor->selectSuperWithSuperTargets());
  StoneList& list = targets.list;
  // The factory reads `list` through a pointer into `targets`, so `targets` has to live at least
  // until this call returns.
  _combination = combinationFactory(&list, nullptr);
  _combination->subType("superSuper");
  auto other = destroyOtherStoneCombination(8);
  _list->push_back(other);
  _list->push_back(_combination);
}

INJECT_CLASS(BonusSuperWithSuper, "com.tramlo.vantrel.game.bonuses.BonusSuperWithSuper", nullptr,
             R"({"vars":[{"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},{"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"}]})")
    .ctor<>()
    .field("_mirrorController", &BonusSuperWithSuper::_mirrorController)
    .field("_bonusProcessor", &BonusSuperWithSuper::_bonusProcessor);

}  // namespace vantrel::game::bonuses
