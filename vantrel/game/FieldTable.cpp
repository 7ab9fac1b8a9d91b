#include "vantrel/game/FieldTable.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "foundation/Cc.h"
#include "foundation/errors/ArgumentError.h"
#include "foundation/errors/IllegalOperationError.h"
#include "foundation/misc/ArrayUtils.h"
#include "foundation/memory/SpareVectors.h"
#include "foundation/misc/sort/SortOrder.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/LandingFlag.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/data/GameStoneShuffleData.h"
#include "vantrel/game/generators/IGeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/ALL.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/BLOCKERS_CELLS.h"
#include "vantrel/game/selector/IColumnSelector.h"
#include "vantrel/game/selector/IStoneSelector.h"
#include "vantrel/game/selector/NEED_KEY_DESTROY.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/ICellSelector.h"
#include "vantrel/game/stones/BaseRules.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/tableParsers/ITableParser.h"
#include "vantrel/misc/sort/GameStoneByPrioritySorter.h"

namespace vantrel::game {

using selector::Area;
using selector::SelectType;

INJECT_CLASS(FieldTable, "com.tramlo.vantrel.game.FieldTable", nullptr,
             R"({"vars":[{"name":"_stoneCounter","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.game.StoneCounter"},)"
             R"({"name":"_random","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.game.generators.RandomGenerator"}]})")
    .ctor<>()
    .field("_stoneCounter", &FieldTable::_stoneCounter)
    .field("_random", &FieldTable::_random);

vantrel::misc::sort::ISorter<GameStonePtr>& FieldTable::checkerPrioritySorter() {
  static vantrel::misc::sort::GameStoneByPrioritySorter sorter;
  return sorter;
}

FieldTable::ParserMap& FieldTable::configParsers() {
  static ParserMap parsers;
  return parsers;
}

selector::IStoneSelector* FieldTable::BLOCKERS_CELLS_CHECKER() {
  static selector::BLOCKERS_CELLS checker;
  return &checker;
}

FieldTable::FieldTable() : _compactBoard(std::make_unique<CompactBoard>()) {
  FieldTable::resize(DEFAULT_WIDHT, DEFAULT_HEIGHT);
}

namespace {
struct RankStonesTag;
struct RankCellsTag;
}  // namespace

FieldTable::~FieldTable() {
  // The square's scratch lists go on to the next board's table.
  using RankPlaces = foundation::memory::SpareVectors<RankPlace, FieldTable>;
  RankPlaces::give(_rankPlaces);
  foundation::memory::SpareVectors<RankCell, FieldTable>::give(_rankCells);
  foundation::memory::SpareVectors<GameStonePtr, RankStonesTag>::give(_scratchStones);
  foundation::memory::SpareVectors<GameCellPtr, RankCellsTag>::give(_scratchCells);
}

void FieldTable::resize(int width, int height, bool reset) {
  if (!reset && _cells) {
    auto next = makeCells(width, height);
    const int oldWidth = _cells->width();
    const int oldHeight = _cells->height();
    for (int x = 0; x < next->width(); ++x) {
      for (int y = 0; y < next->height(); ++y) {
        GameCellPtr kept = x < oldWidth && y < oldHeight ? _cells->putItem(x, y, nullptr) : nullptr;
        next->putItem(x, y, kept ? std::move(kept) : std::make_shared<GameCell>(x, y));
      }
    }
    // What stayed behind lies outside the new size.
    for (int x = 0; x < oldWidth; ++x) {
      for (int y = 0; y < oldHeight; ++y) {
        if (GameCell* cell = cellFast(x, y)) cell->dispose();
      }
    }
    _cells->dispose();
    _cells = std::move(next);
    cellWritten();
  } else {
    if (_cells) FieldTable::dispose();
    _cells = makeCells(width, height);
    fillCells();
  }
  _area = std::make_shared<Area>(0, 0, _cells->width(), _cells->height());
  _playableArea = std::make_shared<Area>(0, 0, _cells->width(), _cells->height());
  keepRankRoom();
}

void FieldTable::setActiveSize(int activeWidth, int activeHeight) {
  _activeWidth = std::max(1, std::min(activeWidth, width()));
  _activeHeight = std::max(1, std::min(activeHeight, height()));
  _camera = std::make_shared<camera::CameraItem>(static_cast<int>(std::ceil((width() - 1) * 0.5)),
                                                 static_cast<int>(std::ceil((height() - 1) * 0.5)));
  updateActiveArea();
}

void FieldTable::setCamera(std::shared_ptr<camera::CameraItem> camera) {
  if (!camera) throw foundation::errors::ArgumentError("FieldTable.setCamera: camera is null");
  _camera = std::move(camera);
  updateActiveArea();
}

void FieldTable::updateActiveArea() {
  if (!_camera) return;
  const int cx = _camera->posX();
  const int cy = _camera->posY();
  const int hw = static_cast<int>(std::ceil((_activeWidth - 1) * 0.5));
  const int hh = static_cast<int>(std::ceil((_activeHeight - 1) * 0.5));
  // Set at every move: the memory is recycled.
  _activeArea = foundation::memory::makeRecycled<Area>(cx - hw, cy - hh, cx + hw + _activeWidth % 2,
                                                      cy + hh + _activeHeight % 2);
}

void FieldTable::dispose() {
  for (int x = 0; x < _cells->width(); ++x) {
    for (int y = 0; y < _cells->height(); ++y) {
      if (GameCell* cell = cellFast(x, y)) cell->dispose();
    }
  }
  _cells->dispose();
}

void FieldTable::fillCells() {
  _runeEscapeCells = CellList();
  for (int x = 0; x < _cells->width(); ++x) {
    for (int y = 0; y < _cells->height(); ++y) {
      auto cell = std::make_shared<GameCell>(x, y);
      cell->putStone(std::make_shared<GameStone>(StoneType::RANDOM, x, y, nullptr));
      _cells->putItem(x, y, std::move(cell));
    }
  }
}

GameCellPtr FieldTable::putCell(int x, int y, GameCellPtr cell) { return _cells->putItem(x, y, std::move(cell)); }

GameStonePtr FieldTable::putStone(int x, int y, GameStonePtr stone) {
  GameCell* cell = getCell(x, y);
  if (!cell || cell->isNull) return nullptr;
  return cell->putStone(std::move(stone));
}

void FieldTable::swapStones(const GameStonePtr& one, const GameStonePtr& two) {
  if (!one || !two) throw foundation::errors::ArgumentError("FieldTable.swapStones: stone is null");
  GameCell* cellOne = getCell(one->posX(), one->posY());
  GameCell* cellTwo = getCell(two->posX(), two->posY());
  // Two stones at home in their cells (the fall step's every move): one
  // exchange that reads each slot once, each stone held by a cell
  // throughout.
  if (cellOne && cellTwo && GameCell::exchangeStones(*cellOne, *cellTwo, *one, *two)) return;
  // Copies: the cells' references change under us.
  GameStonePtr first = one;
  GameStonePtr second = two;
  swapStonePositions(*first, *second);
  if (cellOne) cellOne->putStone(std::move(second));
  if (cellTwo) cellTwo->putStone(std::move(first));
}

void FieldTable::swapStonePositions(GameStone& one, GameStone& two) {
  const int x1 = one.posX();
  const int y1 = one.posY();
  one.setPosition(two.posX(), two.posY());
  two.setPosition(x1, y1);
}

int FieldTable::getLevel(const StoneType* kind, const StoneEffect* effect, int level) {
  if (kind && kind->regular) return StoneEffect::isDelayed(effect) ? 2 : 1;
  return level;
}

void FieldTable::setLevel(const RecordList* records, generators::IGeneratorContainer* generator, bool saveColor,
                          bool isEditor) {
  _generator = generator;
  _saveColor = saveColor;
  if (records && !records->empty()) {
    int minX = INT_MAX;
    int minY = INT_MAX;
    int maxX = INT_MIN;
    int maxY = INT_MIN;
    for (const auto& record : *records) {
      if (!record) continue;
      const int x = record->posX;
      const int y = record->posY;
      GameCell* cell = getCell(x, y);
      if (!cell) continue;
      if (isEditor && record->cfg.has(WITHOUT_STONE)) {
        putCell(x, y, std::make_shared<GameCell>(x, y));
        cell = getCell(x, y);
      }
      configureCell(cell, record->cfg, isEditor);
      if (const GameStonePtr& stone = cell->getStone(); stone && _generator)
        _generator->decreaseAvailableCounters(stone.get());
      if (cell->isRuneEscape) _runeEscapeCells.push_back(_cells->getItem(x, y));
      if (!cell->isNull || cell->dropData) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
      }
    }
    // No usable cell: an empty area at the origin rather than one spanning
    // the whole int range the wrong way round.
    if (minX > maxX)
      _playableArea = std::make_shared<Area>(0, 0, 0, 0);
    else
      _playableArea = std::make_shared<Area>(minX, minY, maxX + 1, maxY + 1);
  }
  if (_generator && _stoneCounter) _stoneCounter->update();
}

void FieldTable::configureCell(GameCell* cell, const foundation::Value& cfg, bool) {
  if (!cell || !cfg.isMap()) return;
  const ParserMap& parsers = configParsers();
  for (const auto& [key, value] : cfg.asMap()) {
    auto found = parsers.find(key);
    if (found == parsers.end() || !found->second) {
      Cc::error(foundation::Value::array({"[ERROR] unknown key:", key, "value:", value}));
      continue;
    }
    // Held here: a parser may replace the cell's stone while it works.
    GameStonePtr stone = cell->getStone();
    found->second->parse(this, stone.get(), cell, key, value, cfg);
  }
}

// Inlined: the landed pass asks for the active field's range at every look
// of a cascade, where a call costs as much as the range.
[[gnu::always_inline]] inline FieldTable::Walk FieldTable::walkWithin(const Area& area, const Area* active) const {
  int x0 = area.posX();
  int y0 = area.posY();
  int x1 = area.boundsX();
  int y1 = area.boundsY();
  if (active) {
    x0 = std::max(x0, active->posX());
    y0 = std::max(y0, active->posY());
    x1 = std::min(x1, active->boundsX());
    y1 = std::min(y1, active->boundsY());
  }
  return Walk{std::max(x0, 0), std::min(x1, _cells->width()), std::max(y0, 0), std::min(y1, _cells->height()),
              area.hasHole() ? &area : nullptr};
}

FieldTable::Walk FieldTable::walkOf(const SelectType* selectType, const Area* area) const {
  if (!area) area = _area.get();
  if (selectType != SelectType::ACTIVE_FIELD) return walkWithin(*area, nullptr);
  if (!_activeArea) throw foundation::errors::IllegalOperationError("FieldTable: the active area is not set yet");
  return walkWithin(*area, _activeArea.get());
}

namespace {
inline GameStonePtr entry(const GameStonePtr& stone, FieldTable::StoneList*) { return stone; }
inline GameStone* entry(const GameStonePtr& stone, FieldTable::StoneRefs*) { return stone.get(); }
inline GameCellPtr entry(const GameCellPtr& cell, FieldTable::CellList*) { return cell; }
inline GameCell* entry(const GameCellPtr& cell, FieldTable::CellRefs*) { return cell.get(); }

// A place's stone as a selection keeps it: `first` (a selector reading only
// the stone's own flags) asked before the destroyed test, `after` after it.
inline const GameStonePtr* selected(GameCell* cell, selector::IStoneSelector* first,
                                    selector::IStoneSelector* after) {
  if (!cell || cell->isNull) return nullptr;
  const GameStonePtr& stone = cell->getStone();
  if (!stone) return nullptr;
#ifdef M3_OWN_FLAGS_CHECK
  // The test build also asks the liveness first, as for any other
  // selector, and the check twice: a check that writes or reads more than
  // the stone's own fields may answer otherwise.
  if (first) {
    const bool longWay = !stones::destroyed(*stone) && first->check(cell, stone.get());
    const bool shortWay = first->check(cell, stone.get()) && !stones::destroyed(*stone);
    if (longWay != shortWay) {
      std::fprintf(stderr, "a selection asked before the liveness answered otherwise at %d,%d\n", cell->posX(),
                   cell->posY());
      std::abort();
    }
  }
#endif
  if (first && !first->check(cell, stone.get())) return nullptr;
  if (stones::destroyed(*stone)) return nullptr;
  if (after && !after->check(cell, stone.get())) return nullptr;
  return &stone;
}

// The traits an effect shows: most places of a board share a few effects,
// so the last one's answer is kept for the next place.
struct EffectTraits {
  const StoneEffect* effect = nullptr;
  std::uint64_t shown = 0;
  bool read = false;

  std::uint64_t of(const StoneEffect* e) {
    if (read && e == effect) return shown;
    namespace traits = selector::traits;
    effect = e;
    read = true;
    shown = 0;
    if (e == StoneEffect::ENERGY) shown |= traits::ENERGY;
    if (e == StoneEffect::CLIMB) shown |= traits::CLIMB;
    if (StoneEffect::isBonus(e)) shown |= traits::BONUS;
    return shown;
  }
};

// The traits a stone shows selectors (see IStoneSelector::neededTraits).
std::uint64_t traitsOf(const GameStone& stone, EffectTraits& effects) {
  static_assert(StoneType::COUNT <= selector::traits::KIND_BITS);
  namespace traits = selector::traits;
  std::uint64_t shown = effects.of(stone.effect());
  if (const StoneType* kind = stone.stoneType()) shown |= traits::kind(kind->id());
  if (const StoneType* stored = stone.getStoneType()) shown |= traits::kind(stored->id());
  if (stone.isNet()) shown |= traits::NET;
  if (stone.isAmber()) shown |= traits::AMBER;
  if (stone.isSand()) shown |= traits::SAND;
  if (stone.isInkElement()) shown |= traits::INK_ELEMENT;
  if (stone.mark) shown |= traits::MARK;
  if (stone.platformTrigger) shown |= traits::PLATFORM_TRIGGER;
  return shown;
}

}  // namespace

namespace {

// Hands every cell of the walk's range outside its hole, column by column,
// to visit until it answers false. The checks only read the board: the grid
// and the range stay as they are over the walk, so they are read once rather
// than after every check.
template <class Cells, class Range, class Visit>
void walkRangeAt(const Cells& cells, const Range& w, Visit&& visit) {
  if (w.x0 >= w.x1 || w.y0 >= w.y1) return;
  const GameCellPtr* grid = &cells.getItemFast(0, 0);
  const std::size_t stride = static_cast<std::size_t>(cells.getIndex(0, 1));
  const Range range = w;
  for (int x = range.x0; x < range.x1; ++x) {
    std::size_t at = static_cast<std::size_t>(x) + static_cast<std::size_t>(range.y0) * stride;
    for (int y = range.y0; y < range.y1; ++y, at += stride) {
      if (range.hole && range.hole->inHole(x, y)) continue;
      if (!visit(grid[at], x, y)) return;
    }
  }
}

template <class Cells, class Range, class Visit>
void walkRange(const Cells& cells, const Range& w, Visit&& visit) {
  walkRangeAt(cells, w, [&visit](const GameCellPtr& cell, int, int) { return visit(cell); });
}

// The traits a cell shows cell selectors (see ICellSelector::neededCellTraits).
std::uint64_t cellTraitsOf(const GameCell& cell) {
  namespace traits = selector::cells::traits;
  std::uint64_t shown = 0;
  if (cell.iceLevel == 1) shown |= traits::ICE_1;
  if (cell.iceLevel == 2) shown |= traits::ICE_2;
  if (cell.iceLevel == 3) shown |= traits::ICE_3;
  if (cell.puddleLevel > 0) shown |= traits::PUDDLE;
  if (cell.hasInk()) shown |= traits::INK;
  if (!cell.cellColor)
    shown |= traits::NO_COLOR;
  else if (cell.cellColor == CellColor::LIGHT)
    shown |= traits::LIGHT;
  else if (cell.cellColor == CellColor::DARKNESS)
    shown |= traits::DARK;
  return shown;
}

}  // namespace

namespace {

// A full list grows once for all the walk could still add, not a block per
// doubling: the callers' lists are mostly kept, and then never grow again.
template <class List, class Range>
[[gnu::noinline]] void roomForWalk(List& list, const Range& w, std::size_t maximum) {
  std::size_t cells = w.x1 > w.x0 && w.y1 > w.y0 ? static_cast<std::size_t>(w.x1 - w.x0) * static_cast<std::size_t>(w.y1 - w.y0) : 0;
  if (maximum != 0) cells = std::min(cells, maximum);
  list.reserve(std::max(2 * list.capacity(), list.size() + std::max<std::size_t>(cells, 1)));
}

}  // namespace

template <class List>
List& FieldTable::collectStones(selector::IStoneSelector* condition, const Walk& w, List& stones) {
  const std::size_t maximum =
      condition ? static_cast<std::size_t>(std::max(0, condition->getMaximumCountToSelect())) : 0;
  selector::IStoneSelector* first = condition && condition->ownFlagsOnly() ? condition : nullptr;
  selector::IStoneSelector* after = first ? nullptr : condition;
  walkRange(*_cells, w, [&](const GameCellPtr& cell) {
    const GameStonePtr* stone = selected(cell.get(), first, after);
    if (!stone) return true;
    if (stones.size() == stones.capacity()) [[unlikely]]
      roomForWalk(stones, w, maximum);
    stones.push_back(entry(*stone, static_cast<List*>(nullptr)));
    return maximum == 0 || stones.size() < maximum;
  });
  return stones;
}

template <class List>
List& FieldTable::collectCells(selector::cells::ICellSelector* condition, const Walk& w, List& cells) {
  walkRange(*_cells, w, [&](const GameCellPtr& cell) {
    if (condition ? condition->check(cell.get()) : cell && !cell->isNull)
      cells.push_back(entry(cell, static_cast<List*>(nullptr)));
    return true;
  });
  return cells;
}

FieldTable::StoneList& FieldTable::selectStones(selector::IStoneSelector* condition, const SelectType* selectType,
                                                const Area* area, StoneList& stones) {
  return selectInto(condition, selectType, area, stones);
}

FieldTable::StoneRefs& FieldTable::selectStones(selector::IStoneSelector* condition, const SelectType* selectType,
                                                const Area* area, StoneRefs& stones) {
  return selectInto(condition, selectType, area, stones);
}

template <class List>
List& FieldTable::selectInto(selector::IStoneSelector* condition, const SelectType* selectType, const Area* area,
                             List& stones) {
  const Walk full = walkOf(selectType, area);
  if (!condition) return collectStones(condition, full, stones);
  Walk w = full;
  bool none = false;
  const bool boxed = [&] {
    int x0, y0, x1, y1;
    if (!condition->acceptedBox(x0, y0, x1, y1)) return false;
    // Rows and columns outside the box hold nothing the check accepts; the
    // walk keeps its order over what is left.
    w.x0 = std::max(w.x0, x0);
    w.y0 = std::max(w.y0, y0);
    w.x1 = std::min(w.x1, x1);
    w.y1 = std::min(w.y1, y1);
    none = w.x0 >= w.x1 || w.y0 >= w.y1;
    return true;
  }();
  none = none || condition->acceptsNothingNow();
#ifdef M3_TALLY_CHECK
  // The test build also walks the whole range and checks that the early
  // answer or the narrowed walk selects just what it selects (the selectors
  // that give either have checks without side effects).
  if (boxed || none) {
    StoneRefs all;
    StoneRefs narrowed;
    collectStones(condition, full, all);
    if (!none) collectStones(condition, w, narrowed);
    if (all != narrowed) {
      std::fprintf(stderr, "a narrowed selection found %zu stones, the whole walk %zu\n", narrowed.size(),
                   all.size());
      std::abort();
    }
  }
#else
  (void)boxed;
#endif
  if (none) return stones;
  return collectStones(condition, w, stones);
}

template <class Selector>
bool FieldTable::anyTaken(const SelectType* selectType, const Area* area) const {
  static_assert(std::is_final_v<Selector>, "the check is read inline: no subclass may change it");
  bool found = false;
  walkRange(*_cells, walkOf(selectType, area), [&found](const GameCellPtr& cell) {
    if (!cell || cell->isNull) return true;
    const GameStonePtr& stone = cell->getStone();
    // As selected() asks an own-flags check: before the liveness.
    if (!stone || !Selector::takes(cell.get(), *stone) || stones::destroyed(*stone)) return true;
    found = true;
    return false;
  });
  return found;
}

template bool FieldTable::anyTaken<selector::NEED_KEY_DESTROY>(const SelectType*, const Area*) const;

void FieldTable::restSpawnIterations(const SelectType* selectType) {
#ifdef M3_REST_WALK_CHECK
  // The test build also rests them the long way, from the same start, and
  // compares every place's stone.
  std::vector<std::pair<GameStone*, int>> start;
  walkRange(*_cells, walkOf(nullptr, nullptr), [&start](const GameCellPtr& cell) {
    if (cell && cell->getStone()) start.emplace_back(cell->getStone().get(), cell->getStone()->spawnIteration);
    return true;
  });
#endif
  walkRange(*_cells, walkOf(selectType, nullptr), [](const GameCellPtr& cell) {
    if (!cell || cell->isNull) return true;
    GameStone* stone = cell->getStone().get();
    // As the ALL selection takes it: live and not an empty place.
    if (stone && stone->spawnIteration != 0 && !stones::destroyed(*stone) && stone->stoneType() != StoneType::EMPTY)
      stone->spawnIteration = 0;
    return true;
  });
#ifdef M3_REST_WALK_CHECK
  std::vector<int> rested;
  for (auto& [stone, was] : start) {
    rested.push_back(stone->spawnIteration);
    stone->spawnIteration = was;
  }
  selector::ALL all;
  StoneRefs taken;
  selectStones(&all, selectType, nullptr, taken);
  for (GameStone* stone : taken) stone->spawnIteration = 0;
  for (std::size_t i = 0; i < start.size(); ++i)
    if (start[i].first->spawnIteration != rested[i]) {
      std::fprintf(stderr, "resting the fall speeds in one walk left %d where the selection leaves %d\n", rested[i],
                   start[i].first->spawnIteration);
      std::abort();
    }
#endif
}

FieldTable::StoneList& FieldTable::selectStonesAt(selector::IStoneSelector* condition,
                                                  const SelectType* selectType, const std::vector<int>& places,
                                                  StoneList& stones) {
  const Walk w = walkOf(selectType, nullptr);
  const int height = _cells->height();
  const std::size_t maximum =
      condition ? static_cast<std::size_t>(std::max(0, condition->getMaximumCountToSelect())) : 0;
  selector::IStoneSelector* first = condition && condition->ownFlagsOnly() ? condition : nullptr;
  selector::IStoneSelector* after = first ? nullptr : condition;
  if (places.empty() || height <= 0) return stones;
  // As in collectStones, the grid is read once.
  const GameCellPtr* grid = &_cells->getItemFast(0, 0);
  const std::size_t stride = static_cast<std::size_t>(_cells->getIndex(0, 1));
  for (const int place : places) {
    const int x = place / height;
    const int y = place % height;
    if (x < w.x0 || x >= w.x1 || y < w.y0 || y >= w.y1) continue;
    if (w.hole && w.hole->inHole(x, y)) continue;
    const GameStonePtr* stone =
        selected(grid[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * stride].get(), first, after);
    if (!stone) continue;
    stones.push_back(*stone);
    if (maximum > 0 && stones.size() >= maximum) return stones;
  }
  return stones;
}

namespace {
bool landedHere(const GameStone& stone) {
  return stone.lastStepMove && !stone.lockCombination && !stones::destroyed(stone);
}

// Each stone of a walk's range (column by column, outside its hole) with its
// cell and place: visit(cell, stone, x, y).
template <class Walk, class CellAt, class Visit>
void eachStoneOf(const Walk& w, CellAt cellAt, Visit visit) {
  for (int x = w.x0; x < w.x1; ++x) {
    for (int y = w.y0; y < w.y1; ++y) {
      if (w.hole && w.hole->inHole(x, y)) continue;
      GameCell* cell = cellAt(x, y);
      if (!cell || cell->isNull) continue;
      const GameStonePtr& stone = cell->getStone();
      if (stone) visit(cell, stone, x, y);
    }
  }
}
}  // namespace

FieldTable::StoneList& FieldTable::landedByWalk(const Walk& w, StoneList& stones) const {
  eachStoneOf(
      w, [this](int x, int y) { return cellFast(x, y); },
      [&stones](GameCell*, const GameStonePtr& stone, int, int) {
        if (landedHere(*stone)) stones.push_back(stone);
      });
  return stones;
}

FieldTable::CellRefs& FieldTable::landedByWalk(const Walk& w, CellRefs& cells) const {
  eachStoneOf(
      w, [this](int x, int y) { return cellFast(x, y); },
      [&cells](GameCell* cell, const GameStonePtr& stone, int, int) {
        if (landedHere(*stone)) cells.push_back(cell);
      });
  return cells;
}

FieldTable::StoneList& FieldTable::selectLandedByWalk(const SelectType* selectType, StoneList& stones) const {
  return landedByWalk(walkOf(selectType, nullptr), stones);
}

namespace {

// The cell a flagged stone stands in, when it lies in [x0, x1) x [y0, y1)
// and is the cell the table holds there; null otherwise.
template <class CellAt>
const GameCell* flaggedCell(const LandingFlag& flag, int x0, int x1, int y0, int y1, CellAt cellAt) {
  const GameStone* stone = flag.owner();
  const GameCell* cell = stone ? stone->standingIn() : nullptr;
  if (!cell) return nullptr;
  const int x = cell->posX();
  const int y = cell->posY();
  if (x < x0 || x >= x1 || y < y0 || y >= y1 || cellAt(x, y) != cell) return nullptr;
  return cell;
}

// Some flagged stone stands in a cell of the table and has landed there.
bool landedFlagIn(const FieldTable& table) {
  const auto cellAt = [&table](int x, int y) { return table.getCell(x, y); };
  // Most flags belong to stones off every board: the table's size is asked
  // only once one stands in a cell.
  int width = -1;
  int height = -1;
  for (const LandingFlag* flag : LandingFlag::set()) {
    const GameStone* owner = flag->owner();
    if (!owner || !owner->standingIn()) continue;
    if (width < 0) {
      width = table.width();
      height = table.height();
    }
    const GameCell* cell = flaggedCell(*flag, 0, width, 0, height, cellAt);
    if (!cell) continue;
    GameStone* stone = flag->owner();
    if (!cell->isNull && cell->getStone().get() == stone && landedHere(*stone)) return true;
  }
  return false;
}

}  // namespace

namespace {
// What a landed look lists of a cell: its stone, or the cell itself.
inline void listLanded(FieldTable::StoneList& stones, const GameCell* cell) { stones.push_back(cell->getStone()); }
inline void listLanded(FieldTable::CellRefs& cells, const GameCell* cell) {
  cells.push_back(const_cast<GameCell*>(cell));
}
}  // namespace

FieldTable::StoneList& FieldTable::selectLanded(const SelectType* selectType, StoneList& stones) {
  return selectLandedInto(selectType, stones);
}

FieldTable::CellRefs& FieldTable::selectLanded(const SelectType* selectType, CellRefs& cells) {
  return selectLandedInto(selectType, cells);
}

template <class Take>
long FieldTable::takeLandedBy(const SelectType* selectType, Take&& take) {
  // selectLanded's own test for taking the flags (an active area not set
  // yet throws there).
  if (CompactBoard::unlinkedHolders() != 0 || (selectType == SelectType::ACTIVE_FIELD && !_activeArea)) return -1;
  // walkOf's range without its call: the look asks every frame of a
  // cascade, and mostly finds no landing.
  const Walk w = walkWithin(*_area, selectType == SelectType::ACTIVE_FIELD ? _activeArea.get() : nullptr);
  const std::vector<LandingFlag*>& flagged = LandingFlag::set();
  if (static_cast<long>(flagged.size()) >=
      static_cast<long>(std::max(0, w.x1 - w.x0)) * std::max(0, w.y1 - w.y0))
    return -1;
  ++_landedFromFlags;
#ifdef M3_LANDING_CHECK
  // Kept: a warm look allocates nothing here either.
  thread_local CellRefs walked;
  thread_local std::vector<std::pair<long, GameCell*>> taken;
  walked.clear();
  taken.clear();
  landedByWalk(w, walked);
#endif
  const auto cellAt = [this](int x, int y) { return cellFast(x, y); };
  long count = 0;
  // From the back: a cleared flag's slot takes the last one, already seen.
  for (std::size_t i = flagged.size(); i-- > 0;) {
    const LandingFlag& flag = *flagged[i];
    GameStone* stone = flag.owner();
    // landedHere in parts, the stone's own flags first: many flags a look
    // passes over are of stones locked in a match that waits to go off; the
    // destroyed test (a call for some stones) waits for the cell's.
    if (!stone || !stone->lastStepMove || stone->lockCombination) continue;
    const GameCell* found = flaggedCell(flag, w.x0, w.x1, w.y0, w.y1, cellAt);
    if (!found) continue;
    if (found->isNull || found->getStone().get() != stone ||
        (w.hole && w.hole->inHole(found->posX(), found->posY())) || stones::destroyed(*stone))
      continue;
    GameCell& cell = *const_cast<GameCell*>(found);
#ifdef M3_LANDING_CHECK
    taken.emplace_back(static_cast<long>(cell.posX()) * _cells->height() + cell.posY(), &cell);
#endif
    take(cell);
    stone->lastStepMove = false;
    ++count;
  }
#ifdef M3_LANDING_CHECK
  std::sort(taken.begin(), taken.end());
  const auto sameCell = [](const GameCell* cell, const std::pair<long, GameCell*>& entry) {
    return cell == entry.second;
  };
  const bool same =
      taken.size() == walked.size() && std::equal(walked.begin(), walked.end(), taken.begin(), sameCell);
  walked.clear();
  taken.clear();
  if (!same)
    throw foundation::errors::IllegalOperationError("FieldTable.takeLanded: the flagged stones and the walk differ");
#endif
  return count;
}

long FieldTable::takeLanded(const SelectType* selectType, void (*take)(void* context, GameCell& cell), void* context) {
  return takeLandedBy(selectType, [take, context](GameCell& cell) { take(context, cell); });
}

long FieldTable::takeLanded(const SelectType* selectType, CellRefs& cells) {
  return takeLandedBy(selectType, [&cells](GameCell& cell) { cells.push_back(&cell); });
}

template <class List>
List& FieldTable::selectLandedInto(const SelectType* selectType, List& stones) {
  const bool linked = CompactBoard::unlinkedHolders() == 0;
  const std::vector<LandingFlag*>& flagged = LandingFlag::set();
  const auto placesOf = [](const Walk& w) {
    return static_cast<long>(std::max(0, w.x1 - w.x0)) * std::max(0, w.y1 - w.y0);
  };
  // Fewer flags are set than the walk has places, and every stone a cell
  // holds links back to that cell: the flagged stones lead to their cells,
  // taken in the walk's order (columns, then rows).
  const auto fromFlags = [this, &flagged, &stones](const Walk& w) -> List& {
    const std::size_t first = stones.size();
    ++_landedFromFlags;
    thread_local std::vector<std::pair<long, const GameCell*>> found;
    found.clear();
    const long height = _cells->height();
    const auto cellAt = [this](int x, int y) { return cellFast(x, y); };
    for (const LandingFlag* flag : flagged) {
      const GameCell* cell = flaggedCell(*flag, w.x0, w.x1, w.y0, w.y1, cellAt);
      if (!cell) continue;
      GameStone* stone = flag->owner();
      const int x = cell->posX();
      const int y = cell->posY();
      if (cell->isNull || cell->getStone().get() != stone || (w.hole && w.hole->inHole(x, y))) continue;
      if (landedHere(*stone)) found.emplace_back(x * height + y, cell);
    }
    std::sort(found.begin(), found.end());
    for (const auto& entry : found) listLanded(stones, entry.second);
#ifdef M3_LANDING_CHECK
    // Kept: a warm look allocates nothing here either.
    thread_local List walked;
    walked.clear();
    landedByWalk(w, walked);
    const bool same =
        std::equal(walked.begin(), walked.end(), stones.begin() + static_cast<std::ptrdiff_t>(first), stones.end());
    walked.clear();
    if (!same)
      throw foundation::errors::IllegalOperationError(
          "FieldTable.selectLanded: the flagged stones and the walk differ");
#else
    (void)first;
#endif
    return stones;
  };
  // An active area not set yet still throws in walkOf below.
  if (linked && (selectType != SelectType::ACTIVE_FIELD || _activeArea)) {
    const Walk w = walkOf(selectType, nullptr);
    // The one pass over the flags also tells when none landed here.
    if (static_cast<long>(flagged.size()) < placesOf(w)) return fromFlags(w);
    // Most looks find the flags set on the other board or on stones still
    // falling: with no landed stone of this table anywhere, the walk's range
    // holds none either.
    if (!landedFlagIn(*this)) {
      ++_landedFromFlags;
#ifdef M3_LANDING_CHECK
      thread_local List walkedNone;
      walkedNone.clear();
      landedByWalk(w, walkedNone);
      const bool none = walkedNone.empty();
      walkedNone.clear();
      if (!none)
        throw foundation::errors::IllegalOperationError("FieldTable.selectLanded: a landed stone had no flag");
#endif
      return stones;
    }
    return landedByWalk(w, stones);
  }
  const Walk w = walkOf(selectType, nullptr);
  if (!linked || static_cast<long>(flagged.size()) >= placesOf(w)) return landedByWalk(w, stones);
  return fromFlags(w);
}

FieldTable::StoneList FieldTable::selectStones(selector::IStoneSelector* condition, const SelectType* selectType,
                                               const Area* area) {
  StoneList stones;
  selectStones(condition, selectType, area, stones);
  return stones;
}

FieldTable::CellList& FieldTable::selectCells(selector::cells::ICellSelector* condition, const SelectType* selectType,
                                              const Area* area, CellList& cells) {
  return collectCells(condition, walkOf(selectType, area), cells);
}

FieldTable::CellRefs& FieldTable::selectCells(selector::cells::ICellSelector* condition, const SelectType* selectType,
                                              const Area* area, CellRefs& cells) {
  return collectCells(condition, walkOf(selectType, area), cells);
}

namespace {
thread_local std::vector<std::pair<const stonesComponents::ColumnData*, int>> keptColumnCounts;
}  // namespace

FieldTable::CellList& FieldTable::selectColumn(selector::IColumnSelector* condition, const SelectType* selectType,
                                               const Area* area, CellList& cells) {
  if (!condition) throw foundation::errors::ArgumentError("FieldTable.selectColumn: condition is null");
  const Walk w = walkOf(selectType, area);
  const int maximum = condition->getMaximum();
  // Few column records per board: a short list beats a map. Kept with its
  // room, taken out while in use (a check may select again).
  std::vector<std::pair<const stonesComponents::ColumnData*, int>> counts = std::move(keptColumnCounts);
  counts.clear();
  for (int x = w.x0; x < w.x1; ++x) {
    for (int y = w.y0; y < w.y1; ++y) {
      if (w.hole && w.hole->inHole(x, y)) continue;
      const GameCellPtr& cell = _cells->getItemFast(x, y);
      if (!condition->check(cell.get(), nullptr)) continue;
      const stonesComponents::ColumnData* column = cell ? cell->columnData.get() : nullptr;
      auto count = std::find_if(counts.begin(), counts.end(), [column](const auto& c) { return c.first == column; });
      if (count == counts.end()) count = counts.insert(counts.end(), {column, 0});
      if (maximum != 0 && count->second >= maximum) continue;
      cells.push_back(cell);
      ++count->second;
    }
  }
  counts.clear();
  keptColumnCounts = std::move(counts);
  return cells;
}

namespace {

// An entry of the ranked result until the cut: a stone (at `slot` of the list
// the call found, then of the stones it took) or a cell. Most cells are cut
// away, so their stand-ins are made only for the ones that stay.
struct RankPick {
  GameStone* stone;
  GameCell* cell;
  // What the shuffle tells entries apart by: the stone, or a stand-in's cell.
  const void* id;
  // The rank sort's key: a stand-in's priority, a stone's antiPriority (read
  // once the stones are all taken, just before that sort).
  int priority;
  std::uint32_t slot;
};

// The cells of `selected` a ranked result takes, each marked as taken.
template <class Take>
void takePriorityCells(FieldTable::CellSet& taken, const FieldTable::CellList& selected,
                       const FieldTable::StoneSet* skip, Take&& take) {
  for (const GameCellPtr& cell : selected) {
    if (!cell) continue;
    if (skip && skip->count(cell->getStone().get())) continue;
    if (cell->destroyFromSquare || taken.count(cell.get())) continue;
    taken.insert(cell.get());
    take(*cell);
  }
}

// The ranked selection's casts of its entries, one set per class: a class's
// stone, column and cell selector parts lie at fixed offsets, found by the
// casts the first time the class is met (every ranked selection casts each
// of a dozen entries).
struct EntryParts {
  static constexpr std::ptrdiff_t NONE = PTRDIFF_MIN;
  const std::type_info* type;
  std::ptrdiff_t stone;
  std::ptrdiff_t column;
  std::ptrdiff_t cell;

  template <class Part>
  static std::ptrdiff_t offsetOf(selector::ICellStoneSelector* entry) {
    Part* part = dynamic_cast<Part*>(entry);
    return part ? reinterpret_cast<char*>(part) - reinterpret_cast<char*>(entry) : NONE;
  }
  template <class Part>
  static Part* at(selector::ICellStoneSelector* entry, std::ptrdiff_t offset) {
    return offset == NONE ? nullptr : reinterpret_cast<Part*>(reinterpret_cast<char*>(entry) + offset);
  }
};

// The classes met, kept for every table.
thread_local std::vector<EntryParts> knownParts;

EntryParts partsOf(selector::ICellStoneSelector* entry) {
  if (!entry) return {nullptr, EntryParts::NONE, EntryParts::NONE, EntryParts::NONE};
  std::vector<EntryParts>& known = knownParts;
  // The lists come in much the same order each time: the search starts
  // after the last class found, so it mostly ends at its first look.
  thread_local std::size_t next = 0;
  const std::type_info* type = &typeid(*entry);
  const std::size_t n = known.size();
  for (std::size_t k = 0, at = next < n ? next : 0; k < n; ++k, at = at + 1 < n ? at + 1 : 0) {
    if (known[at].type != type) continue;
    next = at + 1;
    return known[at];
  }
  next = n + 1;
  known.push_back({type, EntryParts::offsetOf<selector::IStoneSelector>(entry),
                   EntryParts::offsetOf<selector::IColumnSelector>(entry),
                   EntryParts::offsetOf<selector::cells::ICellSelector>(entry)});
  return known.back();
}

GameStonePtr squareStandIn(const GameCell& cell, int priority) {
  // A kept stone made new, as the many stand-ins of a square come and go.
  auto stand = GameStone::madeAgain(StoneType::RANDOM, cell.posX(), cell.posY(), nullptr);
  stand->effect(StoneEffect::SQUARE);
  stand->antiPriority = priority;
  stand->setLevel(1);
  return stand;
}

}  // namespace

namespace {
// The result is built as picks, taken out of their scratch like the table's
// lists.
thread_local std::vector<RankPick> keptPicks;
thread_local FieldTable::StoneList keptTaken;
thread_local FieldTable::StoneList keptOut;

template <class List>
void roomFor(List& list, std::size_t size) {
  if (list.capacity() < size) list.reserve(size);
}
}  // namespace

void FieldTable::CellSet::reserve(std::size_t cells) {
  std::size_t room = 16;
  while (room < 2 * cells) room *= 2;
  if (room <= _slots.size()) return;
  std::vector<const GameCell*> marked = std::move(_marked);
  _slots.assign(room, nullptr);
  _marked.clear();
  _marked.reserve(room / 2);
  for (const GameCell* cell : marked) insert(cell);
}

std::size_t FieldTable::CellSet::homeOf(const GameCell* cell) const noexcept {
  // Cells lie apart by far more than 16 bytes: the low bits say nothing.
  const auto bits = reinterpret_cast<std::uintptr_t>(cell) >> 4;
  return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ull >> 32) & (_slots.size() - 1);
}

void FieldTable::CellSet::clear() noexcept {
  if (_marked.empty()) return;
  const std::size_t mask = _slots.size() - 1;
  // Every mark lies in the run of taken slots from its home on: freeing the
  // runs from each home frees them all.
  for (const GameCell* cell : _marked)
    for (std::size_t at = homeOf(cell); _slots[at] != nullptr; at = (at + 1) & mask) _slots[at] = nullptr;
  _marked.clear();
}

std::size_t FieldTable::CellSet::count(const GameCell* cell) const noexcept {
  if (_slots.empty() || cell == nullptr) return 0;
  const std::size_t mask = _slots.size() - 1;
  for (std::size_t at = homeOf(cell); _slots[at] != nullptr; at = (at + 1) & mask)
    if (_slots[at] == cell) return 1;
  return 0;
}

void FieldTable::CellSet::insert(const GameCell* cell) {
  if (cell == nullptr || count(cell) != 0) return;
  if (2 * (_marked.size() + 1) > _slots.size()) reserve(_marked.size() + 1);
  const std::size_t mask = _slots.size() - 1;
  std::size_t at = homeOf(cell);
  while (_slots[at] != nullptr) at = (at + 1) & mask;
  _slots[at] = cell;
  _marked.push_back(cell);
}

bool FieldTable::CellSet::operator==(const CellSet& other) const noexcept {
  if (size() != other.size()) return false;
  for (const GameCell* cell : _marked)
    if (other.count(cell) == 0) return false;
  return true;
}

void FieldTable::keepRankRoom() {
  // A square's ranked selection takes at most every place of the board, as
  // a stone and as a cell: room for all of them before any move.
  const std::size_t places = static_cast<std::size_t>(_cells->width()) * static_cast<std::size_t>(_cells->height());
  roomFor(keptPicks, 2 * places);
  // Some dozens of selector classes, a few column records.
  roomFor(knownParts, 64);
  roomFor(keptColumnCounts, 16);
  roomFor(keptTaken, places);
  roomFor(keptOut, 2 * places);
  if (_scratchStones.capacity() == 0) _scratchStones = foundation::memory::SpareVectors<GameStonePtr, RankStonesTag>::take();
  if (_scratchCells.capacity() == 0) _scratchCells = foundation::memory::SpareVectors<GameCellPtr, RankCellsTag>::take();
  if (_rankPlaces.capacity() == 0) _rankPlaces = foundation::memory::SpareVectors<RankPlace, FieldTable>::take();
  if (_rankCells.capacity() == 0) _rankCells = foundation::memory::SpareVectors<RankCell, FieldTable>::take();
  roomFor(_scratchStones, places);
  roomFor(_scratchCells, places);
  roomFor(_rankPlaces, places);
  roomFor(_rankCells, places);
  // Each cell is marked once at most.
  _priorityCells.clear();
  _priorityCells.reserve(places);
  // A square's skip sets hold some of the board's stones each, in nodes of
  // the recycler: nodes for a few boards' stones, made and dropped, wait
  // there. The keys are never read through.
  {
    StoneSet nodes;
    nodes.reserve(4 * places);
    for (std::size_t k = 0; k < 4 * places; ++k)
      nodes.insert(reinterpret_cast<const GameStone*>(std::uintptr_t{alignof(GameStone)} * (k + 1)));
  }
}

FieldTable::StoneList& FieldTable::prioritySelector(const SelectorList& selectors, selector::IStoneSelector* commonRule,
                                                    int count, const StoneSet* skip, StoneList& result) {
  _priorityCells.clear();
  std::vector<RankPick> picks = std::move(keptPicks);
  StoneList taken = std::move(keptTaken);
  picks.clear();
  taken.clear();
  const std::size_t found = result.size();
  for (std::size_t k = 0; k < found; ++k)
    picks.push_back(RankPick{result[k].get(), nullptr, result[k].get(), 0, static_cast<std::uint32_t>(k)});
  // Taken out while in use, so that a nested call cannot clear them under us.
  StoneList stones = std::move(_scratchStones);
  CellList cells = std::move(_scratchCells);
  const std::size_t wanted = static_cast<std::size_t>(std::max(0, count));
  // Nothing below moves a stone: the board is read once, on the first stone selector.
  std::vector<RankPlace> places = std::move(_rankPlaces);
  // A board's first square takes the lists an earlier board's table left.
  if (places.capacity() == 0) places = foundation::memory::SpareVectors<RankPlace, FieldTable>::take();
  std::vector<RankCell> cellPlaces = std::move(_rankCells);
  if (cellPlaces.capacity() == 0) cellPlaces = foundation::memory::SpareVectors<RankCell, FieldTable>::take();
  cellPlaces.clear();
  // Uncoloured cells are kept only when the first selector asking wants
  // them: most boards have no colours, and then no selector does.
  bool cellsNoColor = false;
  if (stones.capacity() == 0) stones = foundation::memory::SpareVectors<GameStonePtr, RankStonesTag>::take();
  if (cells.capacity() == 0) cells = foundation::memory::SpareVectors<GameCellPtr, RankCellsTag>::take();
  bool placesRead = false;
  // Most selectors look for a kind or layer absent from the board: what the
  // places show, gathered once, lets those end without a walk, and the
  // others ask only the places that show what they look for.
  std::uint64_t shown = 0;
  std::uint64_t cellsShown = 0;
  bool cellsShownRead = false;
  // Column records stand on few boards: whether any does, read once.
  bool columnsShown = false;
  bool columnsShownRead = false;
  for (std::size_t i = 0; i < selectors.size(); ++i) {
    selector::ICellStoneSelector* entry = selectors[i];
    const int priority = static_cast<int>(i);
    const EntryParts parts = partsOf(entry);
    if (auto* stoneSelector = EntryParts::at<selector::IStoneSelector>(entry, parts.stone)) {
      stones.clear();
      if (!placesRead) {
        readRankPlaces(places, shown);
        placesRead = true;
      }
      const std::uint64_t needed = stoneSelector->neededTraitsAmong(shown);
      const std::size_t before = taken.size();
#ifdef M3_RANK_CHECK
      // The long way first: the walk, the rule's filter and the marks, on a
      // copy of the taken cells that the one pass then starts from again.
      if (!commonRule) throw foundation::errors::ArgumentError("FieldTable.filterByRuleStones: common rule is null");
      const CellSet takenCells = _priorityCells;
      StoneList walked;
      selectStones(stoneSelector, SelectType::ACTIVE_FIELD, _area.get(), walked);
      if (needed != 0 && (shown & needed) == 0 && !walked.empty()) {
        std::fprintf(stderr, "a ranked selection left out by the traits found %zu stones\n", walked.size());
        std::abort();
      }
      filterByRuleStones(walked, commonRule);
      StoneList expected;
      setPriorityStones(expected, walked, skip, priority);
      const CellSet expectedCells = _priorityCells;
      _priorityCells = takenCells;
#endif
      if (needed == 0 || (shown & needed) != 0)
        takeRanked(stoneSelector, places, needed, commonRule, skip, priority, taken);
      else if (!commonRule)
        throw foundation::errors::ArgumentError("FieldTable.filterByRuleStones: common rule is null");
#ifdef M3_RANK_CHECK
      if (!std::equal(expected.begin(), expected.end(), taken.begin() + static_cast<std::ptrdiff_t>(before),
                      taken.end()) ||
          expected.size() != taken.size() - before || expectedCells != _priorityCells) {
        std::fprintf(stderr, "a ranked selection took %zu stones, the walk, filter and marks %zu\n",
                     taken.size() - before, expected.size());
        std::abort();
      }
#endif
      for (std::size_t k = before; k < taken.size(); ++k)
        picks.push_back(RankPick{taken[k].get(), nullptr, taken[k].get(), 0, static_cast<std::uint32_t>(found + k)});
    } else {
      cells.clear();
      if (auto* columnSelector = EntryParts::at<selector::IColumnSelector>(entry, parts.column)) {
        const bool needsRecord = columnSelector->needsColumnRecord();
        if (needsRecord && !columnsShownRead) {
          columnsShown = false;
          walkRange(*_cells, walkOf(SelectType::ACTIVE_FIELD, _area.get()), [&columnsShown](const GameCellPtr& cell) {
            if (cell && cell->columnData) columnsShown = true;
            return !columnsShown;
          });
          columnsShownRead = true;
        }
        if (!needsRecord || columnsShown) {
          selectColumn(columnSelector, SelectType::ACTIVE_FIELD, _area.get(), cells);
        } else {
#ifdef M3_RANK_CHECK
          CellList walked;
          selectColumn(columnSelector, SelectType::ACTIVE_FIELD, _area.get(), walked);
          if (!walked.empty()) {
            std::fprintf(stderr, "a column selection left out by the records found %zu cells\n", walked.size());
            std::abort();
          }
#endif
        }
      } else {
        auto* cellSelector = EntryParts::at<selector::cells::ICellSelector>(entry, parts.cell);
        // Most cell selectors look for a layer the board lacks (ice of some
        // level, puddles, ink): the cells' layers, gathered once, end those
        // without a walk.
        const std::uint64_t needed = cellSelector ? cellSelector->neededCellTraits() : 0;
        if (needed != 0 && !cellsShownRead) {
          cellsShown = 0;
          cellsNoColor = (needed & selector::cells::traits::NO_COLOR) != 0;
          const std::uint64_t kept = cellsNoColor ? ~std::uint64_t{0} : ~selector::cells::traits::NO_COLOR;
          walkRange(*_cells, walkOf(SelectType::ACTIVE_FIELD, _area.get()),
                    [&cellsShown, &cellPlaces, kept](const GameCellPtr& cell) {
                      if (!cell) return true;
                      const std::uint64_t traits = cellTraitsOf(*cell);
                      cellsShown |= traits;
                      if ((traits & kept) != 0) cellPlaces.push_back(RankCell{&cell, traits});
                      return true;
                    });
          cellsShownRead = true;
        }
        if (needed == 0 || ((needed & selector::cells::traits::NO_COLOR) != 0 && !cellsNoColor)) {
          selectCells(cellSelector, SelectType::ACTIVE_FIELD, _area.get(), cells);
        } else if ((cellsShown & needed) != 0) {
          // An accepted cell shows one of the traits: only the kept cells
          // that do are asked.
          selectRankedCells(cellSelector, cellPlaces, needed, cells);
#ifdef M3_RANK_CHECK
          CellList walked;
          selectCells(cellSelector, SelectType::ACTIVE_FIELD, _area.get(), walked);
          if (walked != cells) {
            std::fprintf(stderr, "a cell selection asked of the cells with its traits found %zu cells, the walk %zu\n",
                         cells.size(), walked.size());
            std::abort();
          }
#endif
        } else {
#ifdef M3_RANK_CHECK
          CellList walked;
          selectCells(cellSelector, SelectType::ACTIVE_FIELD, _area.get(), walked);
          if (!walked.empty()) {
            std::fprintf(stderr, "a cell selection left out by the layers found %zu cells\n", walked.size());
            std::abort();
          }
#endif
        }
      }
      filterByRuleCells(cells, commonRule);
      takePriorityCells(_priorityCells, cells, skip,
                        [&picks, priority](GameCell& cell) { picks.push_back(RankPick{nullptr, &cell, &cell, priority, 0}); });
    }
    if (picks.size() >= wanted) {
      // The draws and order of a shuffle and a rank sort of the entries
      // themselves: a stone equals only itself, a stand-in only its own cell.
      auto* random = static_cast<vantrel::misc::IRandomSource*>(_random.get());
      // randomTieBreak's draw, asked of the source itself: the shuffle of a
      // long list draws some hundred times.
      vantrel::misc::ArrayUtils::sortFunc(picks, [random](const RankPick& a, const RankPick& b) {
        if (a.id == b.id) return 0;
        if (!random) return vantrel::misc::sort::SortOrder::randomTieBreak(nullptr);
        return random->nextDouble() > 0.5 ? 1 : -1;
      });
      for (RankPick& pick : picks)
        if (!pick.cell) pick.priority = pick.stone->antiPriority;
      // The rank sort draws nothing: only the places kept need its order,
      // and they come out as the whole sort leaves them.
      const auto byRank = [](const RankPick& a, const RankPick& b) {
        return vantrel::misc::sort::SortOrder::ascending(a.priority, b.priority);
      };
#ifdef M3_RANK_CHECK
      std::vector<RankPick> whole = picks;
      vantrel::misc::ArrayUtils::sortFunc(whole, byRank);
#endif
      if (!picks.empty())
        vantrel::misc::ArrayUtils::quicksortFront(picks, 0, static_cast<int>(picks.size()) - 1,
                                                  static_cast<int>(std::min<std::size_t>(wanted, INT_MAX)), byRank);
#ifdef M3_RANK_CHECK
      for (std::size_t k = 0; k < wanted && k < picks.size(); ++k) {
        if (whole[k].id != picks[k].id) {
          std::fprintf(stderr, "the rank sort's kept front differs from the whole sort at %zu\n", k);
          std::abort();
        }
      }
#endif
      if (picks.size() > wanted) picks.resize(wanted);
      break;
    }
  }
  StoneList out = std::move(keptOut);
  out.clear();
  out.reserve(picks.size());
  for (const RankPick& pick : picks) {
    if (pick.cell)
      out.push_back(squareStandIn(*pick.cell, pick.priority));
    else
      out.push_back(std::move(pick.slot < found ? result[pick.slot] : taken[pick.slot - found]));
  }
  result.swap(out);
  out.clear();
  keptOut = std::move(out);
  taken.clear();
  picks.clear();
  keptTaken = std::move(taken);
  keptPicks = std::move(picks);
  stones.clear();
  cells.clear();
  places.clear();
  _scratchStones = std::move(stones);
  _scratchCells = std::move(cells);
  _rankPlaces = std::move(places);
  cellPlaces.clear();
  _rankCells = std::move(cellPlaces);
  return result;
}

void FieldTable::readRankPlaces(std::vector<RankPlace>& places, std::uint64_t& shown) const {
  places.clear();
  shown = 0;
  // As eachStoneOf walks, with the grid read once.
  EffectTraits effects;
  walkRangeAt(*_cells, walkOf(SelectType::ACTIVE_FIELD, _area.get()),
              [&places, &shown, &effects](const GameCellPtr& at, int x, int y) {
                GameCell* cell = at.get();
                if (!cell || cell->isNull) return true;
                const GameStonePtr& stone = cell->getStone();
                if (!stone) return true;
                const std::uint64_t traits = traitsOf(*stone, effects);
                shown |= traits;
                places.push_back(RankPlace{cell, stone.get(), traits, x, y, stone->isDestroyed()});
                return true;
              });
}

FieldTable::CellList& FieldTable::selectRankedCells(selector::cells::ICellSelector* condition,
                                                   const std::vector<RankCell>& places, std::uint64_t needed,
                                                   CellList& cells) const {
  for (const RankCell& place : places)
    if ((place.traits & needed) != 0 && condition->check(place.at->get())) cells.push_back(*place.at);
  return cells;
}

void FieldTable::takeRanked(selector::IStoneSelector* condition, const std::vector<RankPlace>& places,
                            std::uint64_t needed, selector::IStoneSelector* commonRule, const StoneSet* skip,
                            int priority, StoneList& taken) {
  if (!commonRule) throw foundation::errors::ArgumentError("FieldTable.filterByRuleStones: common rule is null");
  int bx0 = 0;
  int by0 = 0;
  int bx1 = 0;
  int by1 = 0;
  const bool boxed = condition->acceptedBox(bx0, by0, bx1, by1);
  if (boxed && (bx0 >= bx1 || by0 >= by1)) return;
  if (condition->acceptsNothingNow()) return;
  const std::size_t maximum = static_cast<std::size_t>(std::max(0, condition->getMaximumCountToSelect()));
  selector::IStoneSelector* first = condition->ownFlagsOnly() ? condition : nullptr;
  selector::IStoneSelector* after = first ? nullptr : condition;
  selector::IStoneSelector* blockersCells = nullptr;
  std::size_t selected = 0;
  for (const RankPlace& place : places) {
    // As selectStones over the active field selects (M3_RANK_CHECK walks
    // with the check alone and compares)...
    if (needed != 0 && (place.traits & needed) == 0) continue;
    if (boxed && (place.x < bx0 || place.x >= bx1 || place.y < by0 || place.y >= by1)) continue;
    if (first && !first->check(place.cell, place.stone)) continue;
    if (place.destroyed) continue;
    if (after && !after->check(place.cell, place.stone)) continue;
    const bool last = maximum > 0 && ++selected >= maximum;
    // ...filterByRuleStones keeps, at the cell the stone names (its own,
    // unless it is on its way)...
    GameStone* stone = place.stone;
    const int x = stone->posX();
    const int y = stone->posY();
    GameCell* cell = x == place.x && y == place.y ? place.cell : getCell(x, y);
    if (cell && commonRule->check(cell, cell->getStone().get()) && !(skip && skip->count(stone))) {
      // ...and setPriorityStones takes and marks.
      bool open = true;
      if (stone->stoneType() == StoneType::EMPTY) {
        if (!blockersCells) blockersCells = BLOCKERS_CELLS_CHECKER();
        open = blockersCells->check(cell, stone);
      }
      if (open && !(stone->destroyFromSquare || stone->isDestroyed() || stone->isDelayedExplosion() ||
                    cell->destroyFromSquare || _priorityCells.count(cell))) {
        stone->antiPriority = priority;
        _priorityCells.insert(cell);
        taken.push_back(place.cell->getStone());
      }
    }
    if (last) break;
  }
}

FieldTable::StoneList FieldTable::prioritySelector(const SelectorList& selectors, selector::IStoneSelector* commonRule,
                                                   int count, const StoneSet* skip) {
  StoneList result;
  prioritySelector(selectors, commonRule, count, skip, result);
  return result;
}

void FieldTable::filterByRuleStones(StoneList& selected, selector::IStoneSelector* commonRule) {
  if (!commonRule) throw foundation::errors::ArgumentError("FieldTable.filterByRuleStones: common rule is null");
  std::erase_if(selected, [this, commonRule](const GameStonePtr& stone) {
    GameCell* cell = stone ? getCell(stone->posX(), stone->posY()) : nullptr;
    return !cell || !commonRule->check(cell, cell->getStone().get());
  });
}

void FieldTable::filterByRuleCells(CellList& selected, selector::IStoneSelector* commonRule) {
  if (!commonRule) throw foundation::errors::ArgumentError("FieldTable.filterByRuleCells: common rule is null");
  std::erase_if(selected, [commonRule](const GameCellPtr& cell) {
    return !cell || !commonRule->check(cell.get(), cell->getStone().get());
  });
}

void FieldTable::setPriorityStones(StoneList& result, const StoneList& selected, const StoneSet* skip, int priority) {
  selector::IStoneSelector* blockersCells = BLOCKERS_CELLS_CHECKER();
  for (const GameStonePtr& stone : selected) {
    if (!stone) continue;
    GameCell* cell = getCell(stone->posX(), stone->posY());
    if (!cell) continue;
    if (skip && skip->count(stone.get())) continue;
    if (stone->stoneType() == StoneType::EMPTY && !blockersCells->check(cell, stone.get())) continue;
    if (stone->destroyFromSquare || stone->isDestroyed() || stone->isDelayedExplosion() || cell->destroyFromSquare ||
        _priorityCells.count(cell))
      continue;
    stone->antiPriority = priority;
    _priorityCells.insert(cell);
    result.push_back(stone);
  }
}

void FieldTable::setPriorityCells(StoneList& result, const CellList& selected, const StoneSet* skip, int priority) {
  takePriorityCells(_priorityCells, selected, skip,
                    [&result, priority](GameCell& cell) { result.push_back(squareStandIn(cell, priority)); });
}

foundation::geom::Rectangle FieldTable::getAreaRect() {
  if (!_activeArea) throw foundation::errors::IllegalOperationError("FieldTable: the active area is not set yet");
  const Walk w = walkOf(SelectType::ALL_FIELD, _activeArea.get());
  int minX = INT_MAX;
  int minY = INT_MAX;
  int maxX = INT_MIN;
  int maxY = INT_MIN;
  for (int x = w.x0; x < w.x1; ++x) {
    for (int y = w.y0; y < w.y1; ++y) {
      GameCell* cell = cellFast(x, y);
      if (!cell || cell->isNull) continue;
      minX = std::min(minX, x);
      minY = std::min(minY, y);
      maxX = std::max(maxX, x);
      maxY = std::max(maxY, y);
    }
  }
  if (minX > maxX) return foundation::geom::Rectangle();
  return foundation::geom::Rectangle(static_cast<float>(minX), static_cast<float>(minY),
                                     static_cast<float>(maxX - minX + 1), static_cast<float>(maxY - minY + 1));
}

namespace {
// A board with no move is shuffled until one appears, often many times over:
// the lists are kept from one shuffle to the next.
struct ShuffleStonesTag;
struct ShuffleRecordsTag;
struct ShuffleOrderTag;
using ShuffleStones = foundation::memory::SpareVectors<GameStonePtr, ShuffleStonesTag>;
using ShuffleRecords = foundation::memory::SpareVectors<data::GameStoneShuffleData, ShuffleRecordsTag>;
using ShuffleOrder = foundation::memory::SpareVectors<const data::GameStoneShuffleData*, ShuffleOrderTag>;
// Room for a whole 9x9 board in each kept list, so that a larger board
// than the last costs no new blocks.
constexpr std::size_t WHOLE_BOARD = 81;
}  // namespace

void FieldTable::keepShuffleRoom() {
  keptRoom::keepLists<ShuffleStones>(1, WHOLE_BOARD);
  keptRoom::keepLists<ShuffleRecords>(1, WHOLE_BOARD);
  keptRoom::keepLists<ShuffleOrder>(1, WHOLE_BOARD);
}

void FieldTable::shuffle(const StoneList& stones) {
  StoneList remaining = ShuffleStones::take();
  remaining.reserve(std::max(stones.size(), WHOLE_BOARD));
  remaining.assign(stones.begin(), stones.end());
  std::erase(remaining, nullptr);
  std::vector<data::GameStoneShuffleData> records = ShuffleRecords::take();
  records.reserve(std::max(remaining.size(), WHOLE_BOARD));
  for (const GameStonePtr& stone : remaining)
    records.emplace_back(stone->getStoneType(), stone->effect(), stone->mark, stone->getLevel());
  // The random sort compares by identity, as it did the records' shared
  // pointers: the same draws in the same order.
  std::vector<const data::GameStoneShuffleData*> order = ShuffleOrder::take();
  order.reserve(records.capacity());
  for (const auto& record : records) order.push_back(&record);
  vantrel::misc::ArrayUtils::randomSort(order, _random.get());
  for (const data::GameStoneShuffleData* record : order) {
    for (auto it = remaining.begin(); it != remaining.end(); ++it) {
      GameStone& stone = **it;
      if (!stone.availableShuffle(*record)) {
        Cc::warn("NOT shuffle");
        continue;
      }
      stone.stoneType(record->stoneType);
      stone.effect(record->effect);
      stone.mark = record->mark;
      stone.setLevel(getLevel(stone.getStoneType(), stone.effect(), record->level));
      remaining.erase(it);
      break;
    }
  }
  ShuffleOrder::give(order);
  ShuffleRecords::give(records);
  ShuffleStones::give(remaining);
}

// --- Cell-writer count ---

// The table's own grid: every writer of a position moves the count on. Final,
// so nothing else reaches the positions.
class FieldTable::CountedCells final : public Cells {
 public:
  CountedCells(int width, int height, FieldTable& owner) : Cells(width, height), _owner(owner) {}
  void populate() override {
    Cells::populate();
    _owner.cellWritten();
  }
  void dispose() override {
    Cells::dispose();
    _owner.cellWritten();
  }
  // swap writes through here too.
  GameCellPtr putItem(int x, int y, GameCellPtr item) override {
    GameCellPtr replaced = Cells::putItem(x, y, std::move(item));
    _owner.cellWritten();
    return replaced;
  }

 private:
  FieldTable& _owner;
};

std::unique_ptr<FieldTable::Cells> FieldTable::makeCells(int width, int height) {
  auto cells = std::make_unique<CountedCells>(width, height, *this);
  cellWritten();
  return cells;
}

void FieldTable::cellWritten() {
  // One sequence over every table: a count seen once is never seen again,
  // on this table or on one made later at the same address.
  static std::atomic<std::uint64_t> sequence{0};
  _cellWrites = sequence.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace vantrel::game
