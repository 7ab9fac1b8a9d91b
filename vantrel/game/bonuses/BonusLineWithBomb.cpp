/*
 * Builds a wide cross in which a stone named twice by the processor is hit twice. The target list
 * is split into first occurrences and repeats, and the two parts go to the combination as its
 * horizontal and vertical lists. Both stones of the pair lose their effects before that.
 */
#include "vantrel/game/bonuses/BonusLineWithBomb.h"

#include <utility>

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
  Targets targets(_bonusProcessor->lineWithBombArray(_one));
  StoneList& list = targets.list;
  // Has to run before the combination is made: it also shortens `list` to one entry for each
  // stone.
  Targets repeated(selectDuplicates(list));
  _combination = combinationFactory(&list, &repeated.list);
  setStartEffects(StartEffect::CROSS_CHILD);
  _combination->subType("lineBomb");
  _list->push_back(_combination);
}

// Keeps the order of first occurrences: for A, B, A, C, B the list becomes A, B, C and the answer
// is A, B. The caller takes over the spare list and has to give it back, which Targets does.
BonusBase::StoneList BonusLineWithBomb::selectDuplicates(StoneList& stones) {
  // A cross of a few dozen stones: the kept ones are searched as they stand
  // and kept in place, so no set and no second list are made. The repeats
  // go to a spare list.
  StoneList repeated = BonusProcessor::SpareTargets::take();
  // The first `kept` entries are distinct and in their final place; the search looks no further
  // than these.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < stones.size(); ++i) {
    // Read before the entry may be moved away.
    const GameStone* stone = stones[i].get();
    bool seen = false;
    for (std::size_t k = 0; k < kept && !seen; ++k) seen = stones[k].get() == stone;
    if (seen)
      repeated.push_back(std::move(stones[i]));
    else if (kept++ != i)
      stones[kept - 1] = std::move(stones[i]);
  }
  // The entries past `kept` were all moved from and are null now, so they are cut off.
  stones.resize(kept);
  return repeated;
}

INJECT_CLASS(BonusLineWithBomb, "com.tramlo.vantrel.game.bonuses.BonusLineWithBomb", nullptr,
             R"({"vars":[{"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},{"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"}]})")
    .ctor<>()
    .field("_mirrorController", &BonusLineWithBomb::_mirrorController)
    .field("_bonusProcessor", &BonusLineWithBomb::_bonusProcessor);

}  // namespace vantrel::game::bonuses
