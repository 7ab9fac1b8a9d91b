/*
 * Clears the whole board for an ice cream joined with a colour bomb or a second ice cream. Both
 * stones lose their effects first; then the processor's targets and two extra ones at the first
 * stone's cell go into a single combination.
 */
#include "vantrel/game/bonuses/BonusIceCreamWithSuper.h"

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

const ExplosionEffect* BonusIceCreamWithSuper::effect() { return ExplosionEffect::ICE_CREAM_SUPER; }

bool BonusIceCreamWithSuper::check(GameStone* one, GameStone* two) {
  if (!one || !two) return false;
  // A blocked partner is refused when the ice cream comes first, and BonusIceCreamWithStone then
  // takes the pair. With the colour bomb first, blockers are not asked about.
  if (isIceCream(one) && (isSuper(two) || isIceCream(two)) && two->getBlockersLevel() == 0) return true;
  return isSuper(one) && isIceCream(two);
}

void BonusIceCreamWithSuper::buildCombinations() {
  // Done before the targets are chosen, so the processor sees the pair without its effects.
  changeSaved(*_one, StoneEffect::NONE);
  changeSaved(*_two, StoneEffect::NONE);
  // Given back to the spares when done.
  Targets targets(_bonusProcessor->selectIceCreamWithSuperTargets());
  StoneList& list = targets.list;
  // Two empty stones stand in for the extra hits. They are added at the end, so the list has at
  // least two entries even when the processor finds no target.
  for (int i = 0; i < 2; ++i) list.push_back(GameStone::madeAgain(StoneType::EMPTY, _one->posX(), _one->posY(), nullptr));
  _combination = combinationFactory(&list, nullptr);
  _combination->subType("iceCreamSuper");
  _list->push_back(_combination);
}

INJECT_CLASS(BonusIceCreamWithSuper, "com.tramlo.vantrel.game.bonuses.BonusIceCreamWithSuper", nullptr,
             R"({"vars":[{"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},{"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"}]})")
    .ctor<>()
    .field("_mirrorController", &BonusIceCreamWithSuper::_mirrorController)
    .field("_bonusProcessor", &BonusIceCreamWithSuper::_bonusProcessor);

}  // namespace vantrel::game::bonuses
