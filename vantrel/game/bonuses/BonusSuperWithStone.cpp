/*
 * Turns a swap of a colour bomb with a coloured stone into one combination of the stones picked
 * for that colour. buildCombinations queues it first, then appendBonusCreateCombinations looks for
 * ordinary matches of the same swap that create a bonus, takes their stones out of the big
 * combination and queues them behind it. Working lists are borrowed from spare pools and handed
 * back at the end of each use, so every take needs its give.
 */
#include "vantrel/game/bonuses/BonusSuperWithStone.h"

#include <unordered_set>

#include "foundation/memory/SpareVectors.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/misc/sort/GameStoneDistanceSorter.h"

namespace vantrel::game::bonuses {

namespace {
// Every stone of a kind: a spare list keeps that room from one pair to the next.
struct SelectedTag;
using SpareSelected = foundation::memory::SpareVectors<BonusBase::StonePtr, SelectedTag>;
// The search's list and the copy of each bonus's stones.
struct FoundTag;
using SpareFound = foundation::memory::SpareVectors<std::shared_ptr<Combination>, FoundTag>;
using SpareOwn = foundation::memory::SpareVectors<GameStone*, FoundTag>;
// Every stone of a 9x9 board and the one a bonus puts in front; the matches
// a swap makes are far fewer.
constexpr std::size_t WHOLE_BOARD = 96;
constexpr std::size_t FOUND_ROOM = 16;
}  // namespace

BonusSuperWithStone::BonusSuperWithStone() {
  // One list per pool is enough, since a build holds at most one from each of these three pools at
  // a time.
  keptRoom::topUpLists<SpareSelected>(1, WHOLE_BOARD);
  keptRoom::topUpLists<SpareFound>(1, FOUND_ROOM);
  keptRoom::topUpLists<SpareOwn>(1, WHOLE_BOARD);
}

const ExplosionEffect* BonusSuperWithStone::effect() { return ExplosionEffect::SUPER; }

bool BonusSuperWithStone::check(GameStone* one, GameStone* two) {
  if (!one || !two) return false;
  if (one->isIndestructible() || two->isIndestructible()) return false;
  if (isSquare(one) || isSquare(two)) return false;
  // One side must be a colour bomb and, by the next test, one side must have a regular stone type.
  if (!isSuper(one) && !isSuper(two)) return false;
  if (!StoneType::isRegular(one->stoneType()) && !StoneType::isRegular(two->stoneType())) return false;
  // Effects are compared as pointers; a pair with the same effect, such as two colour bombs, is
  // turned down here.
  if (one->effect() == two->effect()) return false;
  return two->effect() != StoneEffect::CLEW;
}

void BonusSuperWithStone::buildCombinations() {
  // Swaps when the colour bomb is in _two, so that selectByTargetType gets the coloured stone.
  swapStonesIf(isSuper(_two.get()));
  StoneList list = SpareSelected::take();
  _bonusProcessor->selectByTargetType(_two, list);
  _combination = combinationFactory(&list, nullptr);
  // Queued before the bonus matches are known. _list shares the object with _combination, so
  // stones excluded later are gone from the queued one too.
  _list->push_back(_combination);
  {
    // The pair in a spare list, let go at once; the bonuses made appended.
    Targets pair;
    pair.list.push_back(_one);
    pair.list.push_back(_two);
    appendBonusCreateCombinations(*_combination, pair.list, *_list);
  }
  setStartEffects(StartEffect::SUPER_CHILD);
  SpareSelected::give(list);
}

BonusBase::CombinationList BonusSuperWithStone::getBonusCreateCombinations(Combination& superCombination,
                                                                          const StoneList& stones) {
  CombinationList kept;
  appendBonusCreateCombinations(superCombination, stones, kept);
  return kept;
}

void BonusSuperWithStone::appendBonusCreateCombinations(Combination& superCombination, const StoneList& stones,
                                                        CombinationList& into) {
  if (!_combinationFinder) return;
  CombinationList found = SpareFound::take();
  Combination::StoneList copy = SpareOwn::take();
  for (const auto& combination : _combinationFinder->findAll(stones, true, found)) {
    // Plain matches are passed over: their stones stay with the colour bomb. If 12 stones are
    // selected and a bonus match covers 4 of them, the colour bomb keeps 8.
    if (!combination->effectTemp || !StoneEffect::isBonus(combination->effectTemp)) continue;
    superCombination.exclude(combination->stone());
    if (const Combination::StoneList* own = combination->stones()) {
      // The loop walks a copy, so nothing exclude does can upset it; assign reuses the room the
      // spare list already has.
      copy.assign(own->begin(), own->end());
      for (GameStone* stone : copy) superCombination.exclude(stone);
    }
    into.push_back(combination);
  }
  SpareOwn::give(copy);
  // Safe to hand back only after the loop, which reads the results; `into` keeps its own shared
  // pointers.
  SpareFound::give(found);
}

INJECT_CLASS(BonusSuperWithStone, "com.tramlo.vantrel.game.bonuses.BonusSuperWithStone", nullptr,
             R"({"vars":[{"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},{"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"},{"name":"_combinationFinder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.CombinationFinder"}]})")
    .ctor<>()
    .field("_mirrorController", &BonusSuperWithStone::_mirrorController)
    .field("_bonusProcessor", &BonusSuperWithStone::_bonusProcessor)
    .field("_combinationFinder", &BonusSuperWithStone::_combinationFinder);

}  // namespace vantrel::game::bonuses
