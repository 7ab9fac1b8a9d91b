/*
 * Turns a swap of two square stones into one mixed explosion. check demands a square on both
 * sides, and buildCombinations leaves the doubled effect on _one, clears _two and queues the other
 * stone's combination before the mixed one in _list.
 */
#include "vantrel/game/bonuses/BonusSquareWithSquare.h"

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

const ExplosionEffect* BonusSquareWithSquare::effect() { return ExplosionEffect::SQUARE; }

bool BonusSquareWithSquare::check(GameStone* one, GameStone* two) {
  if (!one || !two) return false;
  // Both sides must match, so the test needs no second form for the reverse order and
  // buildCombinations needs no swap.
  return isSquare(one) && isSquare(two);
}

void BonusSquareWithSquare::buildCombinations() {
  // The moved stone sends the squares.
  const StoneEffect* mixEffect = StoneEffect::SQUARE_SQUARE;
  _one->skipInBonusSelector = true;
  changeSaved(*_one, mixEffect);
  // One stone carries the whole double effect; leaving the square on _two would keep a second one
  // beside SQUARE_SQUARE.
  changeSaved(*_two, StoneEffect::NONE);
  Targets targets;
  // The list holds just the carrier stone. It belongs to `targets`, which has to stay alive while
  // combinationFactory reads it through the pointer.
  targets.list.push_back(_one);
  const StoneList& list = targets.list;
  _combination = combinationFactory(&list, nullptr);
  _combination->subType("squareSquare");
  auto other = destroyOtherStoneCombination(0);
  _list->push_back(other);
  _list->push_back(_combination);
}

INJECT_CLASS(BonusSquareWithSquare, "com.tramlo.vantrel.game.bonuses.BonusSquareWithSquare", nullptr,
             R"({"vars":[{"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},{"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"}]})")
    .ctor<>()
    .field("_mirrorController", &BonusSquareWithSquare::_mirrorController)
    .field("_bonusProcessor", &BonusSquareWithSquare::_bonusProcessor);

}  // namespace vantrel::game::bonuses
