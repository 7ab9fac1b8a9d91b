#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"

#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"

namespace vantrel::game::timeline::actions {

namespace {

template <class F>
void forEachStone(const ExplodeCombinationsAction::CombinationList& combinations, F f) {
  for (const auto& combination : combinations) {
    if (GameStone* central = combination->stone()) f(*central);
    if (const Combination::StoneList* stones = combination->stones())
      for (GameStone* stone : *stones) f(*stone);
  }
}

}  // namespace

ExplodeCombinationsAction::ExplodeCombinationsAction(CombinationList combinations, bool skipBonusSelector)
    : _combinations(std::move(combinations)), _skipBonusSelector(skipBonusSelector) {}
ExplodeCombinationsAction::~ExplodeCombinationsAction() { SpareLists::give(_combinations); }

void ExplodeCombinationsAction::added() { lockStones(); }

void ExplodeCombinationsAction::execute() {
  // The explosions it makes write at the combinations' stones (a bonus
  // takes the place of one of them); their actions count for themselves.
  NamedPlacesRun run(factory->fallController);
  forEachStone(_combinations, [&run](GameStone& stone) { run.touched(stone.posX(), stone.posY()); });
  factory->exploder->explodeCombinations(_combinations);
  if (_skipBonusSelector) unlockBonusSelector();
}

void ExplodeCombinationsAction::lockStones() {
  const bool skip = _skipBonusSelector;
  // Within the run that files it.
  AbstractStonePathfinder* finder = factory ? factory->fallController : nullptr;
  forEachStone(_combinations, [skip, finder](GameStone& stone) {
    if (finder) finder->placeTouched(stone.posX(), stone.posY());
    stone.lockFall = true;
    stone.lockCombination = true;
    if (skip) {
      stone.skipInBonusSelector = true;
      if (const GameCell* at = stone.standingIn()) CompactBoard::valuesWritten(*at);
    }
  });
}

void ExplodeCombinationsAction::unlockBonusSelector() {
  forEachStone(_combinations, [](GameStone& stone) {
    stone.skipInBonusSelector = false;
    if (const GameCell* at = stone.standingIn()) CompactBoard::valuesWritten(*at);
  });
}

}  // namespace vantrel::game::timeline::actions
