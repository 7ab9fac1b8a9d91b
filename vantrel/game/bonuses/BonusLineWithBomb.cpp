#include "vantrel/game/bonuses/BonusLineWithBomb.h"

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

const ExplosionEffect* BonusLineWithBomb::effect() { return ExplosionEffect::BIG_CROSS; }

bool BonusLineWithBomb::check(GameStone* one, GameStone* two) {
  if (!one || !two) return false;
  return (isLine(one) && isBomb(two)) || (isBomb(one) && isLine(two));
}

void BonusLineWithBomb::buildCombinations() {
  changeSaved(*_one, StoneEffect::NONE);
  changeSaved(*_two, StoneEffect::NONE);
  StoneList list = _bonusProcessor->lineWithBombArray(_one);
  StoneList repeated = selectDuplicates(list);
  _combination = combinationFactory(&list, &repeated);
  setStartEffects(StartEffect::CROSS_CHILD);
  _combination->subType("lineBomb");
  _list->push_back(_combination);
}

BonusBase::StoneList BonusLineWithBomb::selectDuplicates(StoneList& stones) {
  StoneList repeated;
  StoneList first;
  std::unordered_set<const GameStone*> seen;
  for (const StonePtr& stone : stones) {
    if (seen.insert(stone.get()).second)
      first.push_back(stone);
    else
      repeated.push_back(stone);
  }
  stones = std::move(first);
  return repeated;
}

INJECT_CLASS(BonusLineWithBomb, "com.tramlo.vantrel.game.bonuses.BonusLineWithBomb", nullptr,
             R"({"vars":[{"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},{"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"}]})")
    .ctor<>()
    .field("_mirrorController", &BonusLineWithBomb::_mirrorController)
    .field("_bonusProcessor", &BonusLineWithBomb::_bonusProcessor);

}  // namespace vantrel::game::bonuses
