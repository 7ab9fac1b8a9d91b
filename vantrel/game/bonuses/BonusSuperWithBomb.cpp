/*
 * Turns a swap of a colour bomb with a bomb into one large combination. buildCombinations puts the
 * colour bomb in _one, has _bonusProcessor fill the list of stones from the bomb in _two, and
 * queues the other stone's combination followed by the large one.
 */
#include "vantrel/game/bonuses/BonusSuperWithBomb.h"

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

const ExplosionEffect* BonusSuperWithBomb::effect() { return ExplosionEffect::SUPER_BOMB; }

bool BonusSuperWithBomb::check(GameStone* one, GameStone* two) {
  if (!one || !two) return false;
  return (isSuper(one) && isBomb(two)) || (isBomb(one) && isSuper(two));
}

void BonusSuperWithBomb::buildCombinations() {
  // check takes either order, but superBombStones has to be given the bomb, so _two must be the
  // bomb from here on.
  swapStonesIf(!isSuper(_one.get()));
  Targets targets;
  StoneList& list = targets.list;
  // The list is filled while _two still has its bomb effect; the next line takes that effect away,
  // so these two must not change places.
  _bonusProcessor->superBombStones(_two, 2, list);
  changeSaved(*_two, StoneEffect::NONE);
  _combination = combinationFactory(&list, nullptr);
  _combination->barrierExploderFlag = 0;
  // Comes after the factory call, when _combination already stands for this swap and not for an
  // earlier one.
  setStartEffects(StartEffect::SUPER_CHILD);
  _combination->subType("bombSuper");
  auto other = destroyOtherStoneCombination(15);
  _list->push_back(other);
  _list->push_back(_combination);
}

INJECT_CLASS(BonusSuperWithBomb, "com.tramlo.vantrel.game.bonuses.BonusSuperWithBomb", nullptr,
             R"({"vars":[{"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},{"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"}]})")
    .ctor<>()
    .field("_mirrorController", &BonusSuperWithBomb::_mirrorController)
    .field("_bonusProcessor", &BonusSuperWithBomb::_bonusProcessor);

}  // namespace vantrel::game::bonuses
