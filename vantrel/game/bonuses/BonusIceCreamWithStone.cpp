/*
 * Rolls an ice cream that was swapped with any other stone, as the last resort among the ice cream
 * rules. The partner's kind is not looked at, and neither stone's effect is changed here.
 */
#include "vantrel/game/bonuses/BonusIceCreamWithStone.h"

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

const ExplosionEffect* BonusIceCreamWithStone::effect() { return ExplosionEffect::ICE_CREAM_ROLL; }

bool BonusIceCreamWithStone::check(GameStone* one, GameStone* two) {
  if (!one || !two) return false;
  // Order counts: an ice cream that comes second is not taken.
  return isIceCream(one) && two != nullptr;
}

void BonusIceCreamWithStone::buildCombinations() {
  // The step from _two to _one: with _one at (4,3) and _two at (4,4) it is (0,-1).
  const Direction* direction = Direction::getDirection(_one->posX() - _two->posX(), _one->posY() - _two->posY());
  Targets targets;
  StoneList& list = targets.list;
  // The stones go in the opposite order to BonusIceCreamWithBonus, though the direction is formed
  // the same way. No effect is handed over for the stones on the path, and the targets stay in the
  // order the processor gives them.
  _bonusProcessor->selectIceCreamDirectionTargets(direction, _two, _one, 1, nullptr, false, list);
  _combination = combinationFactory(&list, nullptr);
  _combination->mergeStone(_two.get());
  _list->push_back(_combination);
}

INJECT_CLASS(BonusIceCreamWithStone, "com.tramlo.vantrel.game.bonuses.BonusIceCreamWithStone", nullptr,
             R"({"vars":[{"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},{"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"}]})")
    .ctor<>()
    .field("_mirrorController", &BonusIceCreamWithStone::_mirrorController)
    .field("_bonusProcessor", &BonusIceCreamWithStone::_bonusProcessor);

}  // namespace vantrel::game::bonuses
