#include "vantrel/game/controllers/CombinationsCleanController.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LandingFlag.h"
#include "vantrel/game/controllers/DelayedExploderController.h"
#include "vantrel/game/controllers/RuneController.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/CombinationsCleanAction.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"

namespace vantrel::game::controllers {

namespace {
// The landed and matchable lists' room, handed from a board's controller to
// the next one's: a new board's looks would grow them again.
struct LandedTag;
struct MatchableTag;
using SpareLanded = foundation::memory::SpareVectors<GameCell*, LandedTag>;
using SpareMatchable = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, MatchableTag>;
using SparePlaces = foundation::memory::SpareVectors<std::pair<long, GameCell*>, MatchableTag>;
}  // namespace

namespace {
// The re-checks a board's busiest cascade has waiting at once.
constexpr std::size_t CASCADE_LOOKS = 64;

// The other axis wantsLines shows the finder's rule: one stone. Made by the
// first controller of the thread, not in its first look.
CombinationFinder::SideList& oneStoneLine() {
  thread_local CombinationFinder::SideList one(1, nullptr);
  return one;
}
}  // namespace

CombinationsCleanController::CombinationsCleanController()
    : _landed(SpareLanded::take()), _matchable(SpareMatchable::take()), _matchableAt(SparePlaces::take()) {
  // Every look's landings pass through it: room for a whole board's at
  // once, rather than growing over the first looks.
  constexpr auto board = static_cast<std::size_t>(FieldTable::DEFAULT_WIDHT) * FieldTable::DEFAULT_HEIGHT;
  _landed.reserve(board);
  // So do the stones that may match, when their spares are short.
  if (_matchable.capacity() < board) _matchable.reserve(board);
  if (_matchableAt.capacity() < board) _matchableAt.reserve(board);
  // The look's list trades places with the actions' spares: it is one of
  // them, and goes back with the controller, so no board loses one.
  _combinations = timeline::actions::CombinationsCleanAction::SpareCombinations::take();
  timeline::actions::CombinationsCleanAction::keepSpares(CASCADE_LOOKS);
  (void)oneStoneLine();
}
CombinationsCleanController::~CombinationsCleanController() {
  SparePlaces::give(_matchableAt);
  SpareLanded::give(_landed);
  SpareMatchable::give(_matchable);
  timeline::actions::CombinationsCleanAction::SpareCombinations::give(_combinations);
}

void CombinationsCleanController::execute() { look(true); }

namespace {

// Every flagged stone stands in no cell (gone, or not dropped in yet) or is
// locked in a match about to go off, which no look takes: none has landed on
// any board. A stone in a cell links back to it while no holder is unlinked.
bool flagsOffBoard() {
  if (CompactBoard::unlinkedHolders() != 0) return false;
  for (const LandingFlag* flag : LandingFlag::set()) {
    const GameStone* owner = flag->owner();
    if (owner && owner->standingIn() && !owner->lockCombination) return false;
  }
  return true;
}

}  // namespace

void CombinationsCleanController::look(bool eachFrame) {
  if (_lock || !_gameTimeline || !_field || !_gameTimeline->cycleStarted()) return;
  // Left empty by every look; the clear stays out of the frames that return
  // at once.
  if (!_landed.empty()) [[unlikely]]
    dropSelected();
  _somethingExploded = false;
  // Most frames no stone anywhere has landed since it was last looked at.
  if (LandingFlag::setCount() == 0) return;
  // Flags held by the board copy's stones: nothing on this board has
  // changed since the last look found none here.
  const bool counted = eachFrame && _useChanges && _gameTimeline->inEachFrame();
  if (counted && _noneLanded && _gameTimeline->changes() == _noneLandedAt) {
    ++_skippedLooks;
    return;
  }
  // What the table's look would answer, without the call (an active area
  // not set yet still goes there to throw).
  if (flagsOffBoard() && _field->table()->activeArea()) [[likely]] {
#ifdef M3_LANDING_CHECK
    static StoneList walked;
    walked.clear();
    _field->table()->selectLandedByWalk(selector::SelectType::ACTIVE_FIELD, walked);
    if (!walked.empty()) {
      std::fprintf(stderr, "landed look: a landed stone with its flag off every board\n");
      std::abort();
    }
#endif
    _noneLanded = counted;
    _noneLandedAt = _gameTimeline->changes();
    return;
  }
  lookLanded(counted);
}

__attribute__((noinline)) void CombinationsCleanController::dropSelected() {
  _landed.clear();
  _matchable.clear();
}

__attribute__((noinline)) void CombinationsCleanController::lookLanded(bool counted) {
  // Most looks: one pass over the flags takes the landings; otherwise the
  // landed stones are listed first.
  _matchable.clear();
  FieldTable* table = _field->table();
  const long taken = table->takeLanded(selector::SelectType::ACTIVE_FIELD, _landed);
  if (taken < 0) table->selectLanded(selector::SelectType::ACTIVE_FIELD, _landed);
  if (_landed.empty()) {
    _noneLanded = counted;
    _noneLandedAt = _gameTimeline->changes();
    return;
  }
  _noneLanded = false;
  // A run told to the fall step: one move of the count on each side of it.
  // It writes only the landed stones' landing flags, which no step reads,
  // and the runes it lets escape (named); what it finds is filed for later.
  AbstractStonePathfinder* finder = _gameTimeline->factory ? _gameTimeline->factory->fallController : nullptr;
  _gameTimeline->boardChanged();
  if (finder) finder->placesActionRan();
  // The pass took the landings already, in no order.
  takeLanded(taken > 0);
  findCombinations();
  _landed.clear();
  _gameTimeline->boardChanged();
}

void CombinationsCleanController::findCombinations() {
  _combinations.clear();
  _runeCombinations.clear();
  // The finder turns away every landed stone without two of its kind beside
  // it: it is asked about the others only.
  const StoneList& asked = _matchable;
  if (!asked.empty()) {
    // The finder need not test them again.
    CombinationFinder* finder = _gameTimeline->factory ? _gameTimeline->factory->combinationFinder : nullptr;
    if (_sidesTested && finder && finder->field() == _field) finder->sidesTested(&asked);
    _field->findCombinations(asked, false, false, _combinations);
  }
#ifdef M3_LANDED_MATCH_CHECK
  if (asked.size() != _landed.size()) {
    // Kept: a warm look allocates nothing here either.
    static StoneList leftOut;
    static CombinationList found;
    if (leftOut.capacity() < _landed.capacity()) leftOut.reserve(_landed.capacity());
    leftOut.clear();
    found.clear();
    for (GameCell* cell : _landed) {
      const std::shared_ptr<GameStone>& stone = cell->getStone();
      if (stone && std::find(asked.begin(), asked.end(), stone) == asked.end()) leftOut.push_back(stone);
    }
    _field->findCombinations(leftOut, false, false, found);
    const bool matched = !found.empty();
    leftOut.clear();
    found.clear();
    if (matched) {
      std::fprintf(stderr, "landed look: a match around stones taken as unable to match\n");
      std::abort();
    }
  }
#endif
  _matchable.clear();
  if (_runeController) _runeController->haveCompletedRunes(_runeCombinations);
  // An escaping rune is marked wherever it stands.
  if (AbstractStonePathfinder* finder = _gameTimeline->factory ? _gameTimeline->factory->fallController : nullptr)
    for (const auto& rune : _runeCombinations)
      if (const GameStone* stone = rune->stone()) finder->placeTouched(stone->posX(), stone->posY());
  // From here on the matches are no longer the player's own.
  analytics::CategoryLevels::superComboUserMove = false;
  if (_combinations.empty() && _runeCombinations.empty()) return;
  const bool oldMode = _fieldBuilderDo && _fieldBuilderDo->oldMode;
  const float delay = oldMode ? OLD_MODE_DELAY : DELAY;
  if (!_combinations.empty()) {
    // The action takes the list; a spare one stays for the next look.
    timeline::actions::CombinationsCleanAction::CombinationList taken =
        timeline::actions::CombinationsCleanAction::SpareCombinations::take();
    taken.swap(_combinations);
    _gameTimeline->addAction(
        foundation::memory::makeRecycled<timeline::actions::CombinationsCleanAction>(std::move(taken)), delay);
  }
  if (!_runeCombinations.empty()) {
    _gameTimeline->addAction(std::make_shared<timeline::actions::ExplodeCombinationsAction>(_runeCombinations, !oldMode),
                             delay);
  }
  _combinations.clear();
  _runeCombinations.clear();
  _somethingExploded = true;
}

namespace {

// The finder's own first test on one stone: two of its kind along the four
// sides, two deep. Grid read directly: getCell's own range test and empty
// default on every read would cost more than the test itself. A neighbour
// locked for combinations ends every walk of the finder there, so it counts
// as none of the kind (on the table, for a typed stone).
// With `lines` (the finder's rule wants two on one axis beside a single
// one on the other) one of the kind on each axis matches only as a square,
// with the stone between them of the kind too.
inline __attribute__((always_inline)) bool sidesMayMatch(const GameCellPtr* grid, unsigned width, unsigned height,
                                                         const GameStone& stone, bool lines) {
  // What the finder reads of a place: null outside the table, without a
  // cell or a stone (it also reads nothing outside its area, so this never
  // finds fewer of a kind than it does).
  auto typeAt = [grid, width, height](int x, int y) -> const StoneType* {
    if (static_cast<unsigned>(x) >= width || static_cast<unsigned>(y) >= height) return nullptr;
    const GameCell* cell = grid[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width].get();
    const GameStone* stone = cell ? cell->getStone().get() : nullptr;
    return stone ? stone->stoneType() : nullptr;
  };
  auto test = [](const StoneType* type, auto&& typeAt) {
    auto run = [&](int dx, int dy) {
      return typeAt(dx, dy) != type ? 0 : typeAt(2 * dx, 2 * dy) == type ? 2 : 1;
    };
    int count = run(-1, 0) + run(1, 0);
    return count >= 2 || (count += run(0, -1)) >= 2 || count + run(0, 1) >= 2;
  };
  // The lock is read only of a stone of the kind.
  auto same = [](const GameCellPtr& place, const StoneType* type) {
    const GameCell* cell = place.get();
    const GameStone* stone = cell ? cell->getStone().get() : nullptr;
    return stone && stone->stoneType() == type && !stone->lockCombination;
  };
  const int x = stone.posX();
  const int y = stone.posY();
  const StoneType* type = stone.stoneType();
  // On the table and typed (a null type would match the places off it):
  // each side's reach is known before its reads, none needs a range test.
  if (type && static_cast<unsigned>(x) < width && static_cast<unsigned>(y) < height) {
    const GameCellPtr* at = grid + static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width;
    auto run = [at, type, &same](std::ptrdiff_t step, int room) {
      if (room <= 0 || !same(at[step], type)) return 0;
      return room >= 2 && same(at[2 * step], type) ? 2 : 1;
    };
    const auto stride = static_cast<std::ptrdiff_t>(width);
    const int left = run(-1, x);
    const int across = left + run(1, static_cast<int>(width) - 1 - x);
    if (across >= 2) return true;
    const int top = run(-stride, y);
    const int down = top + run(stride, static_cast<int>(height) - 1 - y);
    if (down >= 2) return true;
    if (across == 0 || down == 0) return false;
    return !lines || same(at[(left ? -1 : 1) + (top ? -stride : stride)], type);
  }
  return test(type, [&typeAt, x, y](int dx, int dy) { return typeAt(x + dx, y + dy); });
}

// The table's grid, or null when it has none to read.
const GameCellPtr* gridOf(const FieldTable* table, unsigned& width, unsigned& height) {
  const FieldTable::Cells* cells = table ? table->cells() : nullptr;
  if (!cells) return nullptr;
  width = static_cast<unsigned>(std::max(0, cells->width()));
  height = static_cast<unsigned>(std::max(0, cells->height()));
  return width > 0 && height > 0 ? &cells->getItemFast(0, 0) : nullptr;
}

}  // namespace

bool CombinationsCleanController::mayMatch(const FieldTable* table, const GameStone& stone, bool lines) {
  unsigned width = 0;
  unsigned height = 0;
  const FieldTable::Cells* cells = table ? table->cells() : nullptr;
  if (!cells) return true;
  const GameCellPtr* grid = gridOf(table, width, height);
  return sidesMayMatch(grid, width, height, stone, lines);
}

bool CombinationsCleanController::wantsLines(CombinationFinder* finder) {
  if (!finder) return false;
  // The finder's own question before its whole-area search: its rule asks
  // only how long the other axis is.
  return finder->getMinLength(false, &oneStoneLine()) >= CombinationFinder::MIN_COMBINATION;
}

// The landings write only the flag they take, which the fall step reads
// nowhere: they name no place, and a step right after a step with moves is
// still told from that step alone.
void CombinationsCleanController::takeLanded(bool taken) {
  _matchable.clear();
  const FieldTable* table = _field->table();
  // With no grid to read every landed stone is asked about.
  _sidesTested = table && table->cells();
  unsigned width = 0;
  unsigned height = 0;
  const GameCellPtr* grid = _sidesTested ? gridOf(table, width, height) : nullptr;
  CombinationFinder* finder = _gameTimeline->factory ? _gameTimeline->factory->combinationFinder : nullptr;
  const bool lines = _sidesTested && finder && finder->field() == _field && wantsLines(finder);
  if (taken) {
    // The table's pass cleared the flags; the stones that may match are
    // kept with their place in the walk's order (columns, then rows), and
    // sorted into it.
    const long rows = table && table->cells() ? table->cells()->height() : 0;
    _matchableAt.clear();
    for (GameCell* cell : _landed) {
      const GameStone& stone = *cell->getStone();
      if (!_sidesTested || sidesMayMatch(grid, width, height, stone, lines))
        _matchableAt.emplace_back(static_cast<long>(cell->posX()) * rows + cell->posY(), cell);
    }
    std::sort(_matchableAt.begin(), _matchableAt.end());
    for (const auto& entry : _matchableAt) _matchable.push_back(entry.second->getStone());
    _matchableAt.clear();
#ifdef M3_LANDING_CHECK
    checkTaken(lines);
#endif
    return;
  }
  // Each landing is looked at once (a flag of the stone's own). The side
  // test reads no flag, so one pass takes both.
  for (GameCell* cell : _landed) {
    const std::shared_ptr<GameStone>& held = cell->getStone();
    GameStone& stone = *held;
    stone.lastStepMove = false;
    if (!_sidesTested || sidesMayMatch(grid, width, height, stone, lines)) _matchable.push_back(held);
  }
}

#ifdef M3_LANDING_CHECK
void CombinationsCleanController::checkTaken(bool lines) {
  // The long way: every landed stone in the walk's order, each side-tested
  // in turn (the tests read no flag).
  static std::vector<std::pair<long, GameCell*>> ordered;
  static StoneList expected;
  ordered.clear();
  expected.clear();
  const FieldTable* table = _field->table();
  const long rows = table->cells()->height();
  for (GameCell* cell : _landed) ordered.emplace_back(static_cast<long>(cell->posX()) * rows + cell->posY(), cell);
  std::sort(ordered.begin(), ordered.end());
  unsigned width = 0;
  unsigned height = 0;
  const GameCellPtr* grid = gridOf(table, width, height);
  for (const auto& entry : ordered) {
    const std::shared_ptr<GameStone>& stone = entry.second->getStone();
    if (!_sidesTested || sidesMayMatch(grid, width, height, *stone, lines)) expected.push_back(stone);
  }
  const bool same = expected == _matchable;
  ordered.clear();
  expected.clear();
  if (!same) {
    std::fprintf(stderr, "landed look: the pass over the flags differs from the ordered side tests\n");
    std::abort();
  }
}
#endif

bool CombinationsCleanController::knowsNoneLanded() const {
  return _useChanges && _noneLanded && _gameTimeline && _gameTimeline->changes() == _noneLandedAt;
}

bool CombinationsCleanController::manualExecute() {
  const bool wasLocked = _lock;
  _lock = false;
  look(false);
  const bool delayed = _delayerExploder && _delayerExploder->explodeDelayed();
  _somethingExploded = delayed || _somethingExploded;
  _lock = wasLocked;
  return _somethingExploded;
}

INJECT_CLASS(CombinationsCleanController, "com.tramlo.vantrel.game.controllers.CombinationsCleanController", nullptr,
    R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_runeController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.RuneController"},)"
    R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
    R"({"name":"_delayerExploder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.DelayedExploderController"},)"
    R"({"name":"_fieldBuilderDo","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"}]})")
    .ctor<>()
    .field("_field", &CombinationsCleanController::_field)
    .field("_runeController", &CombinationsCleanController::_runeController)
    .field("_gameTimeline", &CombinationsCleanController::_gameTimeline)
    .field("_delayerExploder", &CombinationsCleanController::_delayerExploder)
    .field("_fieldBuilderDo", &CombinationsCleanController::_fieldBuilderDo);

}  // namespace vantrel::game::controllers
