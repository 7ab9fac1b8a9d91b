/*
 * Lets an ice cream roll on and spread the effect of the bonus it was swapped with. The roll's
 * direction follows the original order of the pair, while the effect to spread and the centre of
 * the combination follow the roles, with the ice cream first. That is why buildCombinations keeps
 * both stones under their old order before it swaps.
 */
#include "vantrel/game/bonuses/BonusIceCreamWithBonus.h"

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

const ExplosionEffect* BonusIceCreamWithBonus::effect() { return ExplosionEffect::ICE_CREAM_ROLL_BONUS; }

bool BonusIceCreamWithBonus::check(GameStone* one, GameStone* two) {
  if (!one || !two) return false;
  // With the ice cream first, a blocked bonus is refused here, and the pair falls through to
  // BonusIceCreamWithStone.
  if (isIceCream(one) && isBonus(two) && two->getBlockersLevel() == 0) return true;
  // With the bonus first, a stone must lie further on in the roll's direction. If not, none of the
  // ice cream rules takes the pair.
  return isIceCream(two) && isBonus(one) && canRoll(two, one);
}

void BonusIceCreamWithBonus::buildCombinations() {
  const StonePtr start = _one;
  const StonePtr second = _two;
  // From here on _one is the ice cream and _two the bonus, in whichever order they came.
  swapStonesIf(isIceCream(_two.get()));
  // The step runs from `second` to `start`: with start at (4,3) and second at (3,3) it is (1,0).
  const Direction* direction =
      Direction::getDirection(start->posX() - second->posX(), start->posY() - second->posY());
  const StoneEffect* change = _two->effect();
  // A line is turned across the roll: a horizontal roll leaves vertical lines, any other roll
  // horizontal ones.
  if (StoneEffect::isLine(change))
    change = Direction::isHorizontal(direction) ? StoneEffect::VERTICAL : StoneEffect::HORIZONTAL;
  Targets targets;
  StoneList& list = targets.list;
  _bonusProcessor->selectIceCreamDirectionTargets(direction, start, second, 0, change, true, list);
  // Sorted around `start` before the combination is made, since that copies the list.
  vantrel::misc::sort::GameStoneDistanceSorter sorter(start->posX(), start->posY());
  vantrel::misc::ArrayUtils::sortArray(list, sorter);
  _combination = combinationFactory(&list, nullptr);
  // The original second stone, which after a swap is the ice cream itself.
  _combination->mergeStone(second.get());
  _list->push_back(_combination);
}

bool BonusIceCreamWithBonus::canRoll(GameStone* a, GameStone* b) {
  if (!_combinationFinder) return false;
  // The same step as in buildCombinations, because check passes the pair as (two, one).
  const Direction* direction = Direction::getDirection(b->posX() - a->posX(), b->posY() - a->posY());
  return _combinationFinder->getIceCreamMergeStoneByDirection(b, direction) != nullptr;
}

INJECT_CLASS(BonusIceCreamWithBonus, "com.tramlo.vantrel.game.bonuses.BonusIceCreamWithBonus", nullptr,
             R"({"vars":[{"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},{"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"},{"name":"_combinationFinder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.CombinationFinder"}]})")
    .ctor<>()
    .field("_mirrorController", &BonusIceCreamWithBonus::_mirrorController)
    .field("_bonusProcessor", &BonusIceCreamWithBonus::_bonusProcessor)
    .field("_combinationFinder", &BonusIceCreamWithBonus::_combinationFinder);

}  // namespace vantrel::game::bonuses
