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

constexpr std::size_t PEAK_LISTS = 64;
// A look's matches at once: a list that may go round to any taker.
constexpr std::size_t FILLER_ROOM = 16;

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

void ExplodeCombinationsAction::keepRoom() {
  // Spares for the lists of a cascade's combination actions, swaps and
  // re-checks out at once: a take that found the store dry (the process's
  // first swap) would grow its own list. The new ones go beneath those
  // waiting, which stay on top in their order: their takers size them, and
  // a taker given another list than before would grow it again. A store
  // that holds the peak is left as it is.
  if (SpareLists::spares() >= PEAK_LISTS) return;
  std::vector<CombinationList> held;
  held.reserve(SpareLists::spares());
  while (SpareLists::spares() > 0) held.push_back(SpareLists::take());
  while (held.size() + SpareLists::spares() < PEAK_LISTS) {
    const std::size_t before = SpareLists::spares();
    CombinationList filler;
    filler.reserve(FILLER_ROOM);
    SpareLists::give(filler);
    // The store is full, or gone.
    if (SpareLists::spares() == before) break;
  }
  for (auto list = held.rbegin(); list != held.rend(); ++list) SpareLists::give(*list);
}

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
