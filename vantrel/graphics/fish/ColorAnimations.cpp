#include "vantrel/graphics/fish/ColorAnimations.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "display/game/Delayed.h"
#include "foundation/misc/ArrayUtils.h"
#include "foundation/misc/GlobalRandom.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/stones/BaseRules.h"
#include "vantrel/game/selector/CELL_COLORS.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/layers/CellsLayer.h"

namespace vantrel::graphics::fish {

// The coloured-cell selection's walk (the table's whole area under the
// active area, column by column): a place counts when its cell is coloured,
// not null, and holds a stone that is not destroyed.
struct ColorAnimations::Walked {
  const game::GameCellPtr* grid;
  std::size_t stride;
  // The grid's size, and the walked columns and rows.
  int width, height;
  int x0, x1, y0, y1;
};

namespace {

struct PlainOut {
  game::GameStone** at;
  // Written whether kept or not, the place taken only when kept.
  void put(game::GameStone* stone, bool keep) {
    *at = stone;
    at += keep ? 1 : 0;
  }
};

struct VectorOut {
  std::vector<game::GameStone*>& list;
  void put(game::GameStone* stone, bool keep) {
    if (keep) list.push_back(stone);
  }
};

// Counts the places that count, and puts their stones to `out`, kept when
// `keep` keeps them and, byPlace, when their bit in the column's word of
// `used` (bit y) is clear. A cell's colour is one of the two colours or none
// (the two are the only ones made), so a colour there is a coloured cell.
template <bool byPlace, class Out, class Keep>
std::size_t walkColours(const ColorAnimations::Walked& range, const std::uint64_t* used, Out& out, Keep keep) {
  std::size_t candidates = 0;
  const std::size_t column = static_cast<std::size_t>(range.y1 - range.y0) * range.stride;
  for (int x = range.x0; x < range.x1; ++x) {
    const game::GameCellPtr* at = range.grid + x + static_cast<std::size_t>(range.y0) * range.stride;
    std::uint64_t free = byPlace ? ~(used[x] >> range.y0) : 1;
    for (const game::GameCellPtr* const end = at + column; at != end; at += range.stride, free >>= byPlace ? 1 : 0) {
      const game::GameCell* cell = at->get();
      if (!cell || cell->cellColor == nullptr || cell->isNull) continue;
      game::GameStone* stone = cell->getStone().get();
      if (!stone || game::stones::destroyed(*stone)) continue;
      ++candidates;
      out.put(stone, (free & 1) != 0 && keep(stone));
    }
  }
  return candidates;
}

}  // namespace

ColorAnimations::ColorAnimations() = default;
// Nothing else stops this timer: left pending, it would fire on a destroyed
// level.
ColorAnimations::~ColorAnimations() { stopTimer(); }

void ColorAnimations::initialize() {
  _stonesUses.clear();
  // Room for a pass over every place of the table, taken with the level
  // rather than grown over the first ticks of its moves.
  if (const game::FieldTable* table = _field ? _field->table() : nullptr) {
    const std::size_t places = static_cast<std::size_t>(std::max(0, table->width())) *
                               static_cast<std::size_t>(std::max(0, table->height()));
    // _left too: with room for every place the walk writes it through a
    // plain pointer, and a first tick grows nothing.
    _stonesUses.reserve(places);
    _stones.reserve(places);
    _left.reserve(places);
    _picked.reserve(MAX_ANIMATED);
    _selected.reserve(MAX_ANIMATED);
    _usedColumns.assign(static_cast<std::size_t>(std::max(0, table->width())), 0);
  }
  _selector = getSelector();
  startTimer();
}

void ColorAnimations::startTimer() {
  _tick.restart(DELAY_SEC);
  timerRunning = true;
}

void ColorAnimations::stopTimer() {
  _tick.cancel();
  timerRunning = false;
}

void ColorAnimations::updateAnimatedStones() {
  if (_field && _selector)
    _field->table()->selectStones(_selector.get(), game::selector::SelectType::ACTIVE_FIELD, nullptr, _stones);
}

void ColorAnimations::showAnimation() {
  timerRunning = false;
  if (unusedOnColours()) {
    _selected.clear();
    pickUnused(_selected);
    _left.clear();
  } else {
    _stones.clear();
    updateAnimatedStones();
    // Silent from now on.
    if (_stones.empty()) return;
    _selected.clear();
    selectUnused(_stones, _selected);
    _stones.clear();
  }
  for (const auto& stone : _selected) {
    if (gfx::Cell* cell = _cells ? _cells->getCell(stone->posX(), stone->posY()) : nullptr) cell->playColor();
    markUsed(stone);
  }
  startTimer();
}

void ColorAnimations::selectNoUsesStones(const StoneList& candidates, StoneList& selection) {
  StoneRefs refs;
  refs.reserve(candidates.size());
  for (const auto& stone : candidates) refs.push_back(stone.get());
  selectUnused(refs, selection);
}

void ColorAnimations::selectUnused(const StoneRefs& candidates, StoneList& selection) {
  unusedOf(candidates);
  pickUnused(selection);
  _left.clear();
}

void ColorAnimations::unusedOf(const StoneRefs& candidates) {
  // A stone that is gone can never be a candidate again, so it is forgotten
  // here: the pass would otherwise hold every stone it ever flashed (the
  // board's selection lists no null stone, the only one a gone stone could
  // match).
  std::erase_if(_stonesUses, [](const Use& use) { return use.held.expired(); });
  _left.clear();
  if (_stonesUses.empty()) {
    _left.assign(candidates.begin(), candidates.end());
  } else {
    sortUses();
    for (game::GameStone* stone : candidates)
      if (!used(stone)) _left.push_back(stone);
  }
#ifdef M3_IDLE_PLAY_CHECK
  // The test build finds the unused stones as the pass used to: each held
  // stone taken from its hold, sorted, and every candidate looked up there.
  {
    std::vector<const game::GameStone*> used;
    for (const Use& use : _stonesUses) used.push_back(use.held.lock().get());
    std::sort(used.begin(), used.end());
    StoneRefs left;
    for (game::GameStone* stone : candidates)
      if (!std::binary_search(used.begin(), used.end(), stone)) left.push_back(stone);
    if (left != _left || !std::is_sorted(_stonesUses.begin(), _stonesUses.end(),
                                         [](const Use& a, const Use& b) { return a.stone < b.stone; })) {
      std::fprintf(stderr, "colour flashes: the pass's unused stones differ from the long way's\n");
      std::abort();
    }
  }
#endif
}

void ColorAnimations::pickUnused(StoneList& selection) {
  if (_left.empty()) {
    _stonesUses.clear();
    return;
  }
  // The draws of a pick from the whole list, the picked stone shared as the
  // board holds it. One stone: the pick's draws in a row.
  _picked.clear();
  if constexpr (MAX_ANIMATED == 1)
    _picked.push_back(_left[misc::GlobalRandom::pickOne(_left.size())]);
  else
    misc::ArrayUtils::fillRandomVec(_left, _picked, MAX_ANIMATED);
  for (game::GameStone* stone : _picked)
    selection.push_back(std::static_pointer_cast<game::GameStone>(stone->shared_from_this()));
}

bool ColorAnimations::unusedOnColours() {
  // Only this class with the coloured-cell selection, whose walk this is.
  if (typeid(*this) != typeid(ColorAnimations) || !_field || !_selector ||
      typeid(*_selector) != typeid(game::selector::CELL_COLORS))
    return false;
  const game::FieldTable* table = _field->table();
  if (!table || !table->activeArea() || !table->cells()) return false;
  // The selection's walk: the whole table (it has no hole) under the active
  // area, column by column; a place counts when its cell is coloured and
  // holds a stone that is not destroyed.
  const game::selector::Area& active = *table->activeArea();
  const int x0 = std::max(0, active.posX()), x1 = std::min(table->width(), active.boundsX());
  const int y0 = std::max(0, active.posY()), y1 = std::min(table->height(), active.boundsY());
  std::erase_if(_stonesUses, [](const Use& use) { return use.held.expired(); });
  _left.clear();
  std::size_t candidates = 0;
  if (x0 < x1 && y0 < y1) {
    const game::FieldTable::Cells& cells = *table->cells();
    const Walked range{&cells.getItemFast(0, 0), static_cast<std::size_t>(cells.getIndex(0, 1)),
                       cells.width(), cells.height(), x0, x1, y0, y1};
    const auto walk = [&](auto& out) {
      // The pass's stones told by their places where each is found where it
      // stands; else each candidate looked up in the pass.
      if (markUsedPlaces(range)) {
        candidates = walkColours<true>(range, _usedColumns.data(), out, [](const game::GameStone*) { return true; });
        std::fill_n(_usedColumns.begin(), range.width, 0);
      } else {
        sortUses();
        candidates = walkColours<false>(range, nullptr, out,
                                        [this](const game::GameStone* stone) { return !used(stone); });
      }
    };
    const std::size_t places = static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(y1 - y0);
    if (_left.capacity() >= places) {
      // Room for every place (kept from the ticks before): written through a
      // plain pointer and cut back.
      _left.resize(places);
      PlainOut out{_left.data()};
      walk(out);
      _left.resize(static_cast<std::size_t>(out.at - _left.data()));
    } else {
      // Grown as it is filled, so a board with no coloured cell takes no room.
      VectorOut out{_left};
      walk(out);
    }
  }
#ifdef M3_COLOR_FLASH_CHECK
  // The test build also selects as the selection does and finds the unused
  // ones among them, and stops on a difference.
  {
    StoneRefs left;
    left.swap(_left);
    _stones.clear();
    updateAnimatedStones();
    unusedOf(_stones);
    if (_stones.size() != candidates || left != _left) {
      std::fprintf(stderr, "colour flashes: the walk found %zu stones (%zu unused), the selection %zu (%zu)\n",
                   candidates, left.size(), _stones.size(), _left.size());
      std::abort();
    }
    _stones.clear();
  }
#endif
  // None: silent from now on, as the selection says.
  return candidates != 0;
}

void ColorAnimations::markUsed(const std::shared_ptr<game::GameStone>& stone) {
  _stonesUses.push_back(Use{stone.get(), stone});
}

void ColorAnimations::sortUses() {
  std::sort(_stonesUses.begin(), _stonesUses.end(), [](const Use& a, const Use& b) { return a.stone < b.stone; });
}

bool ColorAnimations::used(const game::GameStone* stone) const {
  const auto at = std::lower_bound(_stonesUses.begin(), _stonesUses.end(), stone,
                                   [](const Use& use, const game::GameStone* s) { return use.stone < s; });
  return at != _stonesUses.end() && at->stone == stone;
}

bool ColorAnimations::markUsedPlaces(const Walked& walk) {
  // With no second holder of any stone, the cell a stone links back to is
  // the only one holding it: a pass's stone is at a walked place exactly
  // when it links back to the table's cell there.
  if (game::CompactBoard::unlinkedHolders() != 0 || walk.height > 64 ||
      _usedColumns.size() < static_cast<std::size_t>(walk.width))
    return false;
  const auto width = static_cast<unsigned>(walk.width), height = static_cast<unsigned>(walk.height);
  for (const Use& use : _stonesUses) {
    const game::GameCell* cell = use.stone->standingIn();
    if (cell == nullptr) continue;
    const auto x = static_cast<unsigned>(cell->posX()), y = static_cast<unsigned>(cell->posY());
    // Not the table's cell where it says it is (a moved cell, or none of
    // the table's): only a look at every place could tell.
    if (x >= width || y >= height || walk.grid[x + y * walk.stride].get() != cell ||
        cell->getStone().get() != use.stone) {
      std::fill_n(_usedColumns.begin(), walk.width, 0);
      return false;
    }
    _usedColumns[x] |= std::uint64_t{1} << y;
  }
  return true;
}

std::shared_ptr<game::selector::IStoneSelector> ColorAnimations::getSelector() {
  return std::make_shared<game::selector::CELL_COLORS>();
}

INJECT_CLASS(ColorAnimations, "com.tramlo.vantrel.graphics.fish.ColorAnimations", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_cells","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"}],)"
             R"("methods":[{"name":"initialize","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"stopTimer","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_field", &ColorAnimations::_field)
    .field("_cells", &ColorAnimations::_cells)
    .method("initialize", &ColorAnimations::initialize)
    .method("stopTimer", &ColorAnimations::stopTimer);

}  // namespace vantrel::graphics::fish
