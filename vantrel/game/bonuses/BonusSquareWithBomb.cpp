/*
 * Turns a swap of a square stone with a bomb into explosions. check accepts the pair in either
 * order; buildCombinations then makes _one the square, gives it the mixed effect, strips the bomb
 * and queues two combinations in _list. The controllers reach the object through the reflection
 * entry at the end.
 */
#include "vantrel/game/bonuses/BonusSquareWithBomb.h"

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

const ExplosionEffect* BonusSquareWithBomb::effect() { return ExplosionEffect::SQUARE; }

bool BonusSquareWithBomb::check(GameStone* one, GameStone* two) {
  if (!one || !two) return false;
  return (isSquare(one) && isBomb(two)) || (isBomb(one) && isSquare(two));
}

void BonusSquareWithBomb::buildCombinations() {
  // The lines below rely on _one being the square, while check allows it on either side, so the
  // pair is put in order first.
  swapStonesIf(!isSquare(_one.get()));
  const StoneEffect* mixEffect = StoneEffect::SQUARE_BOMB;
  _one->skipInBonusSelector = true;
  changeSaved(*_one, mixEffect);
  // Done before destroyOtherStoneCombination runs, so the bomb's own effect is already gone by
  // then.
  changeSaved(*_two, StoneEffect::NONE);
  Targets targets;
  targets.list.push_back(_one);
  const StoneList& list = targets.list;
  _combination = combinationFactory(&list, nullptr);
  _combination->subType("bombSquare");
  auto other = destroyOtherStoneCombination(15);
  // The other stone's combination goes in ahead of the mixed one, so a walk through _list meets it
  // first.
  _list->push_back(other);
  _list->push_back(_combination);
}

INJECT_CLASS(BonusSquareWithBomb, "com.tramlo.vantrel.game.bonuses.BonusSquareWithBomb", nullptr,
             R"({"vars":[{"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},{"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"}]})")
    .ctor<>()
    .field("_mirrorController", &BonusSquareWithBomb::_mirrorController)
    .field("_bonusProcessor", &BonusSquareWithBomb::_bonusProcessor);

}  // namespace vantrel::game::bonuses
