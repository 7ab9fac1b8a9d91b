/*
 * Chooses which candidate posters a level gets and follows them through play. `setupSource`
 * repeats a shuffled, size-sorted selection until enough posters fit, lowers the goal when they do
 * not, and passes the chosen ones to the field. In play, hits and new blockers change the posters'
 * health, from which the counts, the progress and the removal are worked out. `_allPosters` is the
 * list they all share, and `copyStateFrom` rebuilds it on another board's cells.
 */
#include "vantrel/game/controllers/PosterController.h"

#include <algorithm>

#include "foundation/Cc.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/LevelSource.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/POSTER_CELLS.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodePosterAction.h"
#include "vantrel/misc/sort/PostersBySizeSorter.h"

namespace vantrel::game::controllers {

using data::Poster;

namespace {

// A poster 2 wide and 3 high gives "poster2x3". The level's `postersLimit` is looked up by the
// same key, so the two spellings must agree.
std::string sizeKey(const Poster& poster) {
  return "poster" + std::to_string(poster.size().width) + "x" + std::to_string(poster.size().height);
}

}  // namespace

PosterController::PosterController() = default;
PosterController::~PosterController() = default;

// Drops the posters only; the tallies in `_postersAdded` stay.
void PosterController::init() { _allPosters.clear(); }

PosterController::PosterList PosterController::getPosters(FieldTable& table) {
  selector::cells::POSTER_CELLS posterCells;
  FieldTable::CellRefs cells;
  table.selectCells(&posterCells, selector::SelectType::ALL_FIELD, nullptr, cells);
  PosterList out;
  for (GameCell* cell : cells)
    if (cell->poster) out.push_back(cell->poster);
  return out;
}

// The poster itself is skipped by address, so one already in the list does not overlap itself. An
// empty list gives false.
bool PosterController::isObjectOverlappingObjectsInVector(const Poster& poster, const PosterList& list) {
  for (const auto& other : list)
    if (other.get() != &poster && other->hitTestPoster(poster)) return true;
  return false;
}

// Null without a field or a level source; callers take that as no limits.
const std::map<std::string, std::int32_t, std::less<>>* PosterController::limits() const {
  return _field && _field->levelSource ? &_field->levelSource->postersLimit : nullptr;
}

void PosterController::setupSource() {
  if (!_pBuilderDO || !_fieldTable) return;
  const auto goal = _pBuilderDO->getRequirementByType("poster");
  if (!goal) return;
  _numPostersForWin = goal->getCount();
  PosterList candidates = getPosters(*_fieldTable);
  if (candidates.empty()) return;
  vantrel::misc::sort::PostersBySizeSorter bySize;
  for (int attempt = 0; attempt < MAX_CREATE_ITERATIONS; ++attempt) {
    Cc::logch(CHANNEL, "Try create posters. Iteration " + std::to_string(attempt));
    _allPosters.clear();
    // The shuffle comes before the sort, so size decides the order while posters of equal size can
    // fall differently from one attempt to the next.
    vantrel::misc::ArrayUtils::shuffleArray(candidates, _random);
    vantrel::misc::ArrayUtils::sortArray(candidates, bySize);
    if (isLimitedSelected())
      anomalySelectPostersToDeploy(candidates);
    else
      selectedPostersToDeploy(candidates);
    const int placed = static_cast<int>(_allPosters.size());
    if (placed >= _numPostersForWin) break;
    const std::string summary = std::to_string(placed) + " from " + std::to_string(_numPostersForWin) + " addedSum" +
                                std::to_string(addedSum());
    // Equality means the tallies hold just this attempt's posters, as after a first limited pass.
    // The unlimited selection tallies nothing, so with empty tallies the sum is 0 and the loop
    // tries again.
    if (placed == addedSum()) {
      Cc::logch(CHANNEL, "Created max available" + summary);
      break;
    }
    Cc::logch(CHANNEL, "Created " + summary);
  }
  const int placed = static_cast<int>(_allPosters.size());
  if (placed < _numPostersForWin) {
    Cc::warnch(CHANNEL, "Can't create " + std::to_string(_numPostersForWin) + " ! Please fix this level.");
    Cc::warnch(CHANNEL, "Fixing requirement to prevent deadlock");
    // If the goal asks for 5 and only 3 fit, both this number and the requirement become 3; they
    // have to agree for the level to be winnable.
    _numPostersForWin = placed;
    goal->updateCount(placed);
  }
  setPostersToField();
  for (const auto& candidate : candidates) {
    // A candidate whose corner cell is not marked `activePoster` by now is taken off the board.
    // The comparison with the candidate spares a corner that holds another poster.
    GameCell* corner = candidate->cellTopLeft();
    if (corner && !corner->activePoster && corner->poster == candidate) corner->poster = nullptr;
  }
}

// True while some size is below its limit, a size with no tally counting as 0. With a limit of 2,
// one placed gives true and two give false; once all limits are reached, the unlimited selection
// is used.
bool PosterController::isLimitedSelected() const {
  if (const auto* limit = limits()) {
    for (const auto& [key, count] : *limit) {
      auto placed = _postersAdded.find(key);
      if ((placed == _postersAdded.end() ? 0 : placed->second) < count) return true;
    }
  }
  return false;
}

int PosterController::addedSum() const {
  int sum = 0;
  for (const auto& [key, count] : _postersAdded) sum += count;
  return sum;
}

// Greedy: a candidate earlier in the list wins its cells, and later ones that overlap it are
// passed over. It stops at the goal's count.
void PosterController::selectedPostersToDeploy(const PosterList& candidates) {
  for (const auto& candidate : candidates) {
    if (static_cast<int>(_allPosters.size()) >= _numPostersForWin) return;
    if (isObjectOverlappingObjectsInVector(*candidate, _allPosters)) continue;
    _allPosters.push_back(candidate);
  }
}

void PosterController::anomalySelectPostersToDeploy(const PosterList& candidates) {
  for (const auto& candidate : candidates) {
    // The overlap test has to come first, because `validPosterCount` tallies the poster as it
    // answers; the other order would use up the limit on posters that are never placed.
    if (isObjectOverlappingObjectsInVector(*candidate, _allPosters)) continue;
    if (validPosterCount(*candidate)) _allPosters.push_back(candidate);
  }
}

// Not a pure check: a true answer also counts the poster as placed. With a limit of 2 for a size,
// the first two calls succeed and the third fails.
bool PosterController::validPosterCount(const Poster& poster) {
  const std::string key = sizeKey(poster);
  // A size that the level does not list keeps limit 0 and is refused.
  int limit = 0;
  if (const auto* all = limits())
    if (auto found = all->find(key); found != all->end()) limit = found->second;
  // Creates a zero entry for a new size even if the poster is then refused, which leaves
  // `addedSum()` unchanged.
  int& placed = _postersAdded[key];
  if (placed >= limit) return false;
  ++placed;
  return true;
}

void PosterController::setPostersToField() {
  if (!_fieldTable) return;
  for (const auto& poster : _allPosters) poster->updateHealthAreas(*_fieldTable);
}

void PosterController::removeDeadObjects() {
  auto dead = std::remove_if(_allPosters.begin(), _allPosters.end(), [](const std::shared_ptr<Poster>& poster) {
    if (poster->health() != 0) return false;
    // Done inside the removal test, while the poster still gives access to its cells; they are
    // released before it leaves the list.
    for (const auto& [cell, counting] : poster->cells()) cell->activePoster = false;
    return true;
  });
  _allPosters.erase(dead, _allPosters.end());
}

// Counts only posters still in the list, so those taken out by `removeDeadObjects` no longer show
// here or in the progress.
int PosterController::getNumCleanedPoster() const {
  return static_cast<int>(std::count_if(_allPosters.begin(), _allPosters.end(),
                                        [](const std::shared_ptr<Poster>& poster) { return poster->health() == 0; }));
}

int PosterController::getCountDirtyPosters() const {
  return static_cast<int>(_allPosters.size()) - getNumCleanedPoster();
}

double PosterController::getCompletionProgress() const {
  // Avoids dividing zero by zero. With 4 posters and 1 cleaned the result is 0.25.
  if (_allPosters.empty()) return 0;
  return static_cast<double>(getNumCleanedPoster()) / static_cast<double>(_allPosters.size());
}

void PosterController::hitPostersAtCell(GameCell* cell) {
  if (!cell) return;
  for (const auto& poster : _allPosters) {
    // A poster at zero health is skipped, so further hits cannot queue its explosion twice. An
    // empty optional is unequal to true, so only a cell with the value true takes a hit.
    if (poster->health() <= 0 || poster->cellValue(cell) != std::optional<bool>(true)) continue;
    poster->hit(cell);
    if (poster->health() == 0 && _gameTimeline)
      _gameTimeline->addAction(std::make_shared<timeline::actions::ExplodePosterAction>(poster),
                               static_cast<float>(POSTER_EXPLOSION_DELAY));
  }
}

void PosterController::copyStateFrom(const PosterController& real) {
  _numPostersForWin = real._numPostersForWin;
  // Compared first, so that equal tallies are not copied again.
  if (_postersAdded != real._postersAdded) _postersAdded = real._postersAdded;
  if (!_fieldTable) return;
  // Corners are released before the posters are overwritten, since afterwards a poster may name
  // another corner and the old cell would keep a stale reference.
  for (const auto& poster : _allPosters)
    if (GameCell* corner = poster->cellTopLeft(); corner && corner->poster == poster) corner->poster = nullptr;
  // The copy's poster objects are kept and overwritten; new ones only when
  // the level has placed more.
  if (_allPosters.size() > real._allPosters.size()) _allPosters.resize(real._allPosters.size());
  for (std::size_t i = 0; i < real._allPosters.size(); ++i) {
    const data::Poster& from = *real._allPosters[i];
    // Posters are appended one at a time, so a short list always grows at index `i` and both lists
    // stay aligned.
    if (i == _allPosters.size()) {
      // Looked up by position, because the real poster's cells belong to the other board.
      GameCell* topLeft = _fieldTable->getCell(from.cellTopLeft()->posX(), from.cellTopLeft()->posY());
      GameCell* bottomRight = _fieldTable->getCell(from.cellBottomRight()->posX(), from.cellBottomRight()->posY());
      if (topLeft == nullptr || bottomRight == nullptr) break;
      _allPosters.push_back(std::make_shared<data::Poster>(topLeft, bottomRight));
    }
    _allPosters[i]->copyStateFrom(from, *_fieldTable);
    const GameCell* realCorner = from.cellTopLeft();
    // The copy's corner refers to its poster only where the real corner still refers to the real
    // one.
    if (realCorner && realCorner->poster.get() == &from)
      if (GameCell* corner = _allPosters[i]->cellTopLeft()) corner->poster = _allPosters[i];
  }
}

void PosterController::spawnBlockerToCell(GameCell* cell) {
  if (!cell) return;
  // The counterpart of a hit: only a cell with the value false is covered again, and a poster at
  // zero health is not revived.
  for (const auto& poster : _allPosters)
    if (poster->health() > 0 && poster->cellValue(cell) == std::optional<bool>(false)) poster->addHealth(cell);
}

// Boards and services made on request may ask for this one before the
// level's other services exist; the level's wiring injects them later.
INJECT_CLASS(PosterController, "com.tramlo.vantrel.game.controllers.PosterController", nullptr,
    R"({"vars":[{"name":"_pBuilderDO","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
    R"({"name":"_fieldTable","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
    R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_counter","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
    R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}],)"
    R"("methods":[{"name":"init","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_pBuilderDO", &PosterController::_pBuilderDO)
    .field("_fieldTable", &PosterController::_fieldTable)
    .field("_field", &PosterController::_field)
    .field("_counter", &PosterController::_counter)
    .field("_ed", &PosterController::_ed)
    .field("_random", &PosterController::_random)
    .field("_gameTimeline", &PosterController::_gameTimeline)
    .method("init", &PosterController::init);

}  // namespace vantrel::game::controllers
