/*
 * Removes a poster from the board and explodes the stones standing on its cells. The stones are
 * gathered first, because the poster's cell list is their source and is cleared straight
 * afterwards. The explosion is filed as a single combination, then the removal event, the score
 * and the counter follow, and a boss damage action is filed last. The dispatcher, score controller
 * and counter are optional, and each is skipped when absent.
 */
#include "vantrel/game/timeline/actions/ExplodePosterAction.h"

#include "foundation/events/IEventDispatcher.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/events/PosterEvent.h"
#include "vantrel/game/selector/DESTRUCTIBLE_FROM_POSTER.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/BossDamageAction.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"

namespace vantrel::game::timeline::actions {

namespace {
selector::DESTRUCTIBLE_FROM_POSTER checker;

// The first stone becomes the central one and the others form the list: stones A, B, C give centre
// A with B and C. No stones give null, which callers must check.
std::shared_ptr<Combination> combinationOf(const std::vector<std::shared_ptr<GameStone>>& stones) {
  if (stones.empty()) return nullptr;
  Combination::StoneList rest;
  for (std::size_t i = 1; i < stones.size(); ++i) rest.push_back(stones[i].get());
  return std::make_shared<Combination>(stones.front().get(), nullptr, &rest, nullptr, nullptr, std::nullopt, nullptr,
                                       true);
}
}  // namespace

ExplodePosterAction::ExplodePosterAction(std::shared_ptr<data::Poster> poster) : _poster(std::move(poster)) {}
ExplodePosterAction::~ExplodePosterAction() = default;

void ExplodePosterAction::collect(const data::Poster& poster, std::vector<std::shared_ptr<GameStone>>& stones) const {
  // The poster's own list, in the order its cells were covered.
  for (const auto& [cell, counting] : poster.cells()) {
    // Entries flagged as counting are passed over, as are null cells, so their stones are not
    // exploded here.
    if (counting || !cell) continue;
    const std::shared_ptr<GameStone>& stone = cell->getStone();
    if (stone && checker.check(cell, stone.get())) stones.push_back(stone);
  }
}

// Builds the combination that execute would file for the poster's present stones, but files
// nothing and leaves the poster as it is.
std::shared_ptr<Combination> ExplodePosterAction::createDestroyPosterCombination(const data::Poster& poster) {
  std::vector<std::shared_ptr<GameStone>> stones;
  collect(poster, stones);
  return combinationOf(stones);
}

void ExplodePosterAction::execute() {
  if (!_poster) return;
  GameTimeline& timeline = *factory->timeline;
  // Emptied first so that stones from an earlier run cannot be added to this one.
  _posterStones.clear();
  collect(*_poster, _posterStones);
  if (auto combination = combinationOf(_posterStones))
    timeline.addAction(std::make_shared<ExplodeCombinationsAction>(
                           ExplodeCombinationsAction::CombinationList{combination}, false),
                       0);
  // Must stay after collect, which reads these cells.
  _poster->clearCellsFromPoster();
  if (factory->ed) {
    events::PosterEvent event(events::PosterEvent::REMOVE_POSTER, _poster);
    factory->ed->dispatchEvent(event);
  }
  if (factory->scoreController) {
    factory->scoreController->addScores(factory->scoreController->getScorePoster(*_poster));
    factory->scoreController->sinhroniseScores();
  }
  if (factory->counter) factory->counter->addCounterValue(POSTER, 1);
  // Filed even when the poster had no stones to explode.
  timeline.addAction(std::make_shared<BossDamageAction>(nullptr), 0);
}

}  // namespace vantrel::game::timeline::actions
