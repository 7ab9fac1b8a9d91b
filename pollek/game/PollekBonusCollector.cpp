#include "pollek/game/PollekBonusCollector.h"

#include <memory>
#include <vector>

#include "foundation/memory/ThreadKept.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/collectorCheckers/FiveLineChecker.h"
#include "vantrel/game/collectorCheckers/HorizontalLineChecker.h"
#include "vantrel/game/collectorCheckers/LChecker.h"
#include "vantrel/game/collectorCheckers/NoneChecker.h"
#include "vantrel/game/collectorCheckers/SixLineChecker.h"
#include "vantrel/game/collectorCheckers/SquareChecker.h"
#include "vantrel/game/collectorCheckers/TChecker.h"
#include "vantrel/game/collectorCheckers/VerticalLineChecker.h"

namespace pollek::game {

using namespace vantrel::game::collectorCheckers;
using vantrel::game::StoneEffect;

INJECT_EXTERNAL_CLASS(PollekBonusCollector, "com.tramlo.pollek.game.PollekBonusCollector",
                      "com.tramlo.vantrel.game.BonusCollector", nullptr)
    .ctor<>();

namespace {
// The checkers are pure, so a board's collectors (the game's and its
// copy's) hand their lists on to the next board's instead of each making
// the eight anew. A few lists per thread.
using CheckerList = std::vector<BaseCollecttorCheckerPtr>;
constexpr std::size_t KEPT_LISTS = 4;
struct KeptLists {
  std::vector<CheckerList> lists;
  KeptLists() { lists.reserve(KEPT_LISTS); }
};
std::vector<CheckerList>* keptLists() {
  KeptLists* kept = foundation::memory::threadKept<KeptLists>();
  return kept ? &kept->lists : nullptr;
}
}  // namespace

PollekBonusCollector::~PollekBonusCollector() {
  if (!_ownList) return;
  std::vector<CheckerList>* kept = keptLists();
  if (kept != nullptr && kept->size() < KEPT_LISTS) kept->push_back(std::move(_effectsCheckers));
}

PollekBonusCollector::PollekBonusCollector() {
  keepsGetBonus(typeid(PollekBonusCollector));
  // Taken with the board, not by its first bonus question (a move's).
  takeOwnList();
}

void PollekBonusCollector::takeOwnList() {
  _ownList = true;
  std::vector<CheckerList>* kept = keptLists();
  if (kept != nullptr && !kept->empty()) {
    _effectsCheckers.swap(kept->back());
    kept->pop_back();
    return;
  }
  _effectsCheckers.reserve(8);
  _effectsCheckers.push_back(std::make_unique<NoneChecker>(StoneEffect::NONE));
  _effectsCheckers.push_back(std::make_unique<SixLineChecker>(StoneEffect::ICE_CREAM));
  _effectsCheckers.push_back(std::make_unique<FiveLineChecker>(StoneEffect::SUPER));
  _effectsCheckers.push_back(std::make_unique<LChecker>(StoneEffect::DIAGONAL));
  _effectsCheckers.push_back(std::make_unique<TChecker>(StoneEffect::BOMB));
  _effectsCheckers.push_back(std::make_unique<HorizontalLineChecker>(StoneEffect::HORIZONTAL));
  _effectsCheckers.push_back(std::make_unique<VerticalLineChecker>(StoneEffect::VERTICAL));
  _effectsCheckers.push_back(std::make_unique<SquareChecker>(StoneEffect::SQUARE));
}

// The list stands from the construction on.
void PollekBonusCollector::setupEffectsCheckers() {}

}  // namespace pollek::game
