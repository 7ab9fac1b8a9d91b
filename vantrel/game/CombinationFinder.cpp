#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/MovePlace.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <typeinfo>

#include "foundation/matrix/Table.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "foundation/memory/ThreadKept.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stones/PlainRules.h"
#include "vantrel/misc/sort/CombinationBonusesSort.h"

namespace vantrel::game {

using directionRules::IDirectionRule;

INJECT_CLASS(CombinationFinder, "com.tramlo.vantrel.game.CombinationFinder", nullptr,
             R"({"vars":[{"name":"_bonusCollector","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.game.BonusCollector"},)"
             R"({"name":"_random","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.game.generators.RandomGenerator"}]})")
    .ctor<>()
    .field("_bonusCollector", &CombinationFinder::_bonusCollector)
    .field("_random", &CombinationFinder::_random);

CombinationFinder::DirectionList CombinationFinder::allowedDirections;
CombinationFinder::SideList CombinationFinder::leftHelper;
CombinationFinder::SideList CombinationFinder::rightHelper;
CombinationFinder::SideList CombinationFinder::topHelper;
CombinationFinder::SideList CombinationFinder::bottomHelper;
const std::array<CombinationFinder::SideList*, 4> CombinationFinder::horizontal = {&leftHelper, &rightHelper,
                                                                                    &leftHelper, &rightHelper};
const std::array<CombinationFinder::SideList*, 4> CombinationFinder::vertical = {&topHelper, &topHelper,
                                                                                  &bottomHelper, &bottomHelper};
CombinationFinder::SideList CombinationFinder::list;

namespace {

// The axis lists of the current central stone, and the two-stone slices of
// a simple search; the combinations copy them.
CombinationFinder::SideList hLine;
CombinationFinder::SideList vLine;
CombinationFinder::SideList slice;
CombinationFinder::SideList slice2;
CombinationFinder::SideList diagonalLine;

// The places of the active area of the board the innermost scope is open
// on, looked up on first use: a whole-board search visits each several
// times, a search after a swap only a few.
struct Grid {
  // Depth of the outer scope while this grid waits.
  int depth = 0;
  unsigned epoch = 0;
  bool typesReady = false;
  // Some columns of `types` are read.
  bool typesStarted = false;
  // The columns [0, readTo) of the area are read.
  int readTo = 0;
  // Only the border of `types` needs clearing, once per size: every search
  // reads the columns it looks at.
  int typesWidth = -1;
  int typesHeight = -1;
  std::vector<const StoneType*> types;
  GameField* field = nullptr;
  int x0 = 0;
  int y0 = 0;
  int width = 0;
  int height = 0;
  std::vector<CombinationFinder::Place> places;
  // The board's table as readColumns found it in this scope (null until
  // then): whether the area lies inside it, and its width.
  const FieldTable::Cells* table = nullptr;
  bool inside = false;
  int tableWidth = 0;
  // What readWholeArea read of each place of the area, row by row: its cell
  // and stone. Places themselves are filled from these when first asked for.
  std::vector<GameCell*> areaCells;
  std::vector<GameStone*> areaStones;
  // Also from readWholeArea, for areas up to 64 columns wide. Bit layout:
  // one 64-bit word per row of the area, bit x for column x (x counted from
  // the area's left edge), so `word << 1` looks one place left and
  // `rows[y - 1]` one place up; bits at and past the width are 0.
  // sameRight: the stone there and the one to its right have the same
  // relative type; sameBelow: likewise with the one below. A place without a
  // stone matches nothing.
  bool masked = false;
  std::vector<std::uint64_t> sameRight;
  std::vector<std::uint64_t> sameBelow;
  // Bit x of row y: the stone there says it stands on (x, y).
  std::vector<std::uint64_t> home;
  // Columns readColumns read into areaCells and areaStones (and the types).
  std::vector<unsigned char> columnRead;
  // findAll's candidate central stones, row by row.
  std::vector<std::uint64_t> candidates;
  // The board's compact copy, in step for this scope (null when it cannot
  // serve the area); looked for once per scope.
  bool compactTried = false;
  const CompactBoard* compact = nullptr;
  // The move table, on the bordered grid like `types`.
  bool moveReady = false;
  // The width `bits` and `stones` were last laid out for: their borders
  // stay empty from one read to the next.
  int moveWidth = -1;
  std::vector<unsigned char> bits;
  std::vector<GameStone*> stones;
  CombinationFinder::MoveTable move{};
};
Grid grid;
// Grids of outer scopes on other boards.
std::vector<Grid> waiting;
std::vector<GameField*> waitingFields;
// Outside a scope a place lives until the next look-up.
CombinationFinder::Place loose;
unsigned epochs = 0;

// Reads the cell into the place; answers the stone's type.
inline const StoneType* read(CombinationFinder::Place& place, GameCell* cell, unsigned epoch) {
  GameStone* stone = cell ? cell->getStone().get() : nullptr;
  // Stored before the rules are asked, so nothing needs keeping over the call.
  place.cell = cell;
  place.stone = stone;
  place.epoch = epoch;
  place.known = CombinationFinder::Place::Known();
  const StoneType* type = stone ? stone->stoneType() : nullptr;
  place.type = type;
  return type;
}

// What RULE_EQUAL_TYPE asks of the next stone, for a stone of its own kind
// (not CRAFT) after a stone that passed it.
bool passesEqualType(const GameStone& stone, const StoneType* type) {
  const stones::StoneInfo* info = stone.getInfo();
  // A plain stone with the regular rules: the same tests read from their
  // fields, without the chain of calls (walks ask this of most places).
  if (&typeid(stone) == &typeid(GameStone) && info && &typeid(*info) == &typeid(stones::RegularStoneInfo)) {
    const auto* regular = static_cast<const stones::RegularStoneInfo*>(info);
    return !stone.lockCombination && type != StoneType::RANDOM && regular->storedType()->canMatch &&
           !(regular->delayed() && regular->isDelayedExplosion()) && stone.amberLevel <= 0 && stone.sandLevel <= 0 &&
           stone.inkElementLevel <= 1 && stone.level() >= 1;
  }
  return !stone.lockCombination && type != StoneType::RANDOM && stone.canMatch() && stone.level() >= 1 &&
         !stone.isAmber() && !stone.isSand() && stone.inkElementLevel <= 1;
}


// The result lists go round as spares between the finder's callers and
// their actions, each grown only as far as its own looks needed: one that
// fills up gets room for a whole look's matches at once.
constexpr std::size_t RESULT_ROOM = 16;
// Empty lists with twice that room, made when a finder is made: a caller's
// list taken new from its spares at a cascade's peak, or one filled up at
// the first room, gets one's buffer rather than memory in the move. It then
// goes round with the caller's spares. Never destroyed, as a finder may
// outlive any other static.
constexpr std::size_t ROOMY_LISTS = 8;
constexpr std::size_t ROOMY_ROOM = 2 * RESULT_ROOM;
std::vector<CombinationFinder::CombinationList>& roomyLists() {
  static auto* lists = new std::vector<CombinationFinder::CombinationList>();
  return *lists;
}
[[gnu::noinline, gnu::cold]] void growRoom(CombinationFinder::CombinationList& list) {
  std::vector<CombinationFinder::CombinationList>& roomy = roomyLists();
  if (list.capacity() >= ROOMY_ROOM || roomy.empty()) {
    if (list.capacity() < RESULT_ROOM) list.reserve(RESULT_ROOM);
    return;
  }
  // As reserve leaves it: the same entries, in a buffer with the room.
  CombinationFinder::CombinationList& buffer = roomy.back();
  buffer.insert(buffer.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  list.swap(buffer);
  roomy.pop_back();
}
void keepResultRoom() {
  std::vector<CombinationFinder::CombinationList>& roomy = roomyLists();
  if (roomy.capacity() < ROOMY_LISTS) roomy.reserve(ROOMY_LISTS);
  while (roomy.size() < ROOMY_LISTS) {
    roomy.emplace_back();
    roomy.back().reserve(ROOMY_ROOM);
  }
}
inline void roomFor(CombinationFinder::CombinationList& list) {
  if (list.size() == list.capacity()) [[unlikely]]
    growRoom(list);
}
}  // namespace

namespace {

// A place from the whole-area read, whose type table holds `type` for it.
inline void fillRead(CombinationFinder::Place& place, std::size_t index, const StoneType* type, unsigned epoch) {
  place.cell = grid.areaCells[index];
  place.stone = grid.areaStones[index];
  place.type = type;
  place.epoch = epoch;
  place.known = CombinationFinder::Place::Known();
}

}  // namespace

namespace {

__attribute__((noinline)) void findTable() {
  grid.table = grid.field->table()->cells();
  grid.inside = grid.x0 + grid.width <= grid.table->width() && grid.y0 + grid.height <= grid.table->height();
  grid.tableWidth = grid.inside ? grid.table->width() : 0;
}

// fillPlace's read before the table is known, or off an area reaching past
// it.
__attribute__((noinline)) void fillOutside(CombinationFinder::Place& place, int x, int y, unsigned epoch) {
  // The table as readColumns finds it, once per scope.
  if (!grid.table) findTable();
  read(place, grid.inside ? grid.table->getItemFast(x, y).get() : grid.table->getItem(x, y).get(),
       epoch);
}

}  // namespace

void CombinationFinder::fillPlace(Place& place, int x, int y) {
  const int dx = x - grid.x0;
  const int dy = y - grid.y0;
  // Both reads start the types first: most scopes read neither.
  if (grid.typesStarted && (grid.typesReady || (static_cast<std::size_t>(dx) < grid.columnRead.size() &&
                                                grid.columnRead[static_cast<std::size_t>(dx)]))) [[unlikely]] {
    fillRead(place, static_cast<std::size_t>(dx + dy * grid.width),
             grid.types[static_cast<std::size_t>((dx + 2) + (dy + 2) * (grid.width + 4))], _view.epoch);
    return;
  }
  // The other cases stay out of line and end the call, so that this path
  // saves no registers.
  if (!grid.table || !grid.inside) [[unlikely]]
    return fillOutside(place, x, y, _view.epoch);
  // Inside the area, which lies inside the table: no range test needed.
  read(place, grid.table->getItemFast(x, y).get(), _view.epoch);
}

void CombinationFinder::extend(Place& place) {
  place.known.extended = true;
  place.movable = place.stone && place.stone->isMovable();
  place.swapBlocked = 0;
  // A cell without swap blocks blocks no swap.
  if (!place.cell->hasSwapblocks()) return;
  for (std::size_t i = 0; i < Direction::NORMAL.size(); ++i)
    if (place.cell->swapBlocked(Direction::NORMAL[i])) place.swapBlocked |= 1u << i;
}

namespace {

inline CombinationFinder::Place* placeOf(int x, int y) {
  return const_cast<CombinationFinder::Place*>(CombinationFinder::scopedPlace(x, y));
}

void reserveScratch() {
  constexpr std::size_t size = 32;
  if (hLine.capacity() >= size) return;
  for (auto* side : {&CombinationFinder::leftHelper, &CombinationFinder::rightHelper, &CombinationFinder::topHelper,
                     &CombinationFinder::bottomHelper, &CombinationFinder::list, &hLine, &vLine, &slice, &slice2,
                     &diagonalLine})
    side->reserve(size);
  CombinationFinder::allowedDirections.reserve(4);
}

bool contains(const Combination::StoneList* stones, const GameStone* stone) {
  return stones && std::find(stones->begin(), stones->end(), stone) != stones->end();
}

void concat(CombinationFinder::SideList& out, const CombinationFinder::SideList& one,
            const CombinationFinder::SideList& two) {
  // Side lists are short: element by element beats two range inserts.
  out.clear();
  for (GameStone* stone : one) out.push_back(stone);
  for (GameStone* stone : two) out.push_back(stone);
}

}  // namespace

void CombinationFinder::Scope::open(const CombinationFinder& finder) {
  if (_scopeDepth > 0) {
    grid.depth = _scopeDepth;
    waiting.push_back(std::move(grid));
    waitingFields.push_back(_scopeField);
    grid = Grid();
    _other = true;
  }
  _scopeDepth = 1;
  _scopeField = finder._field;
  grid.x0 = grid.y0 = grid.width = grid.height = 0;
  grid.typesReady = false;
  // Only a scope that started the types read columns.
  if (grid.typesStarted) grid.columnRead.assign(grid.columnRead.size(), 0);
  grid.typesStarted = false;
  grid.readTo = 0;
  grid.moveReady = false;
  grid.table = nullptr;
  grid.compactTried = false;
  grid.compact = nullptr;
  reserveScratch();
  if (!_scopeField) return showGrid();
  grid.field = _scopeField;
  const auto& area = grid.field->activeArea();
  if (!area) return showGrid();
  grid.x0 = std::max(area->posX(), 0);
  grid.y0 = std::max(area->posY(), 0);
  grid.width = std::max(0, std::min(area->boundsX(), grid.field->width()) - grid.x0);
  grid.height = std::max(0, std::min(area->boundsY(), grid.field->height()) - grid.y0);
  // A new epoch makes every place unread, without touching them.
  if (++epochs == 0) {
    for (Place& place : grid.places) place.epoch = 0;
    epochs = 1;
  }
  grid.epoch = epochs;
  const auto size = static_cast<std::size_t>(grid.width * grid.height);
  if (grid.places.size() < size) grid.places.resize(size);
  showGrid();
}

void CombinationFinder::Scope::close() {
  _scopeField = nullptr;
  grid.field = nullptr;
  if (!_other) return;
  grid = std::move(waiting.back());
  waiting.pop_back();
  _scopeField = waitingFields.back();
  waitingFields.pop_back();
  // The outer scope is open again, at the depth it had.
  _scopeDepth = grid.depth;
  showGrid();
}

void CombinationFinder::Scope::showGrid() {
  _view.x0 = grid.x0;
  _view.y0 = grid.y0;
  _view.width = static_cast<unsigned>(grid.width);
  _view.height = static_cast<unsigned>(grid.height);
  _view.places = grid.places.data();
  _view.epoch = grid.epoch;
  _view.types = grid.typesReady ? grid.types.data() : nullptr;
  _view.readTypes = grid.typesStarted ? grid.types.data() : nullptr;
  _view.readTo = grid.readTo;
  _view.stride = grid.width + 4;
  _view.move = grid.moveReady ? &grid.move : nullptr;
}

void CombinationFinder::startTypes() {
  if (grid.typesStarted) return;
  if (grid.typesWidth != grid.width || grid.typesHeight != grid.height) {
    grid.types.assign(static_cast<std::size_t>((grid.width + 4) * (grid.height + 4)), nullptr);
    grid.typesWidth = grid.width;
    grid.typesHeight = grid.height;
  }
  grid.typesStarted = true;
  _view.readTypes = grid.types.data();
}

namespace {

// The board's compact copy brought in step with the table, once per scope;
// null when it cannot serve the area (a table wider than 64 columns, or an
// area reaching past the table).
const CompactBoard* compactOf() {
  if (grid.compactTried) return grid.compact;
  grid.compactTried = true;
  grid.compact = nullptr;
  FieldTable* table = grid.field && grid.width > 0 && grid.height > 0 ? grid.field->table() : nullptr;
  if (!table) return nullptr;
  CompactBoard& board = table->compactBoard();
  if (!board.sync(*table)) return nullptr;
  if (grid.x0 + grid.width > board.width() || grid.y0 + grid.height > board.height()) return nullptr;
#ifdef M3_COMPACT_BOARD_CHECK
  // The test build compares the copy with the plain read at every search.
  if (const long stale = board.firstStale(*table); stale >= 0) {
    std::fprintf(stderr, "compact board copy out of step at (%ld, %ld)\n", stale % board.width(),
                 stale / board.width());
    std::abort();
  }
#endif
  grid.compact = &board;
  return grid.compact;
}

}  // namespace

bool CombinationFinder::readsCopy() { return compactOf() != nullptr; }

namespace {

// For a read of the area that some of its stones ask for (a landing's): the
// copy is left alone when it is not in step already. Bringing it in step
// mid-cascade reads again every place written since the last search, which
// costs more than reading the area plainly, and the next whole-board search
// would read most of them once more.
// Only the outermost scope decides: an outer search may want the copy.
void skipStaleCopy(bool outermost) {
  if (!outermost || grid.compactTried || !grid.field) return;
  const FieldTable* table = grid.field->table();
  if (!table || table->compactBoard().current(table, table->cells(), table->cellWrites())) return;
  grid.compactTried = true;
  grid.compact = nullptr;
}

}  // namespace

void CombinationFinder::readWholeArea() {
  if (grid.typesReady) return;
  const int w = grid.width;
  const int h = grid.height;
  const int stride = w + 4;
  startTypes();
  const FieldTable::Cells* table = h > 0 && w > 0 ? grid.field->table()->cells() : nullptr;
  const auto size = static_cast<std::size_t>(w * h);
  if (grid.areaCells.size() < size) {
    grid.areaCells.resize(size);
    grid.areaStones.resize(size);
  }
  const bool masked = w <= 64;
  grid.masked = masked;
  const auto rows = static_cast<std::size_t>(h);
  if (grid.home.size() < rows) {
    grid.sameRight.resize(rows);
    grid.sameBelow.resize(rows);
    grid.home.resize(rows);
  }
  const StoneType** types = grid.types.data() + 2 + 2 * stride;
  const int x0 = grid.x0;
  const int y0 = grid.y0;
  // The board's size may be reported apart from its table's.
  const bool inside = table && x0 + w <= table->width() && y0 + h <= table->height();
  // In stages, each a row of independent loads (cells, then their stones,
  // then the stones' types), so the loads of many places overlap instead of
  // each place waiting for its own chain.
  GameCell** cells = grid.areaCells.data();
  GameStone** stones = grid.areaStones.data();
  if (const CompactBoard* compact = compactOf()) {
    // Row by row out of the board's own copy: no cell, stone or rules read.
    const int tw = compact->width();
    const int ts = compact->stride();
    if (w == tw) {
      // Whole rows: one block each, the types with their (empty) border
      // columns.
      const auto places = static_cast<std::size_t>(w * h);
      std::memcpy(cells, compact->cells() + y0 * tw, places * sizeof(GameCell*));
      std::memcpy(stones, compact->stones() + y0 * tw, places * sizeof(GameStone*));
      std::memcpy(types - 2, compact->types() - 2 + y0 * ts, static_cast<std::size_t>(h * stride) * sizeof(void*));
    } else {
      for (int y = 0; y < h; ++y) {
        const int at = x0 + (y0 + y) * tw;
        for (int x = 0; x < w; ++x) {
          cells[x + y * w] = compact->cells()[at + x];
          stones[x + y * w] = compact->stones()[at + x];
          types[x + y * stride] = compact->types()[x0 + x + (y0 + y) * ts];
        }
      }
    }
    if (!masked) {
      grid.typesReady = true;
      _view.types = grid.types.data();
      return;
    }
    // The copy's pairs, cut to the area: its last column has no right
    // neighbour and its last row none below.
    const std::uint64_t full = w == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << w) - 1;
    for (int y = 0; y < h; ++y) {
      const auto row = static_cast<std::size_t>(y0 + y);
      grid.sameRight[static_cast<std::size_t>(y)] = compact->sameRight()[row] >> x0 & full >> 1;
      grid.sameBelow[static_cast<std::size_t>(y)] = y + 1 < h ? compact->sameBelow()[row] >> x0 & full : 0;
      grid.home[static_cast<std::size_t>(y)] = compact->home()[row] >> x0 & full;
    }
    grid.typesReady = true;
    _view.types = grid.types.data();
    return;
  }
  for (int y = 0; y < h; ++y) {
    GameCell** out = cells + y * w;
    if (inside) {
      const GameCellPtr* from = &table->getItemFast(x0, y0 + y);
      for (int x = 0; x < w; ++x) out[x] = from[x].get();
    } else {
      for (int x = 0; x < w; ++x) out[x] = table ? table->getItem(x0 + x, y0 + y).get() : nullptr;
    }
  }
  for (std::size_t i = 0; i < size; ++i) stones[i] = cells[i] ? cells[i]->getStone().get() : nullptr;
  for (int y = 0; y < h; ++y) {
    const StoneType** row = types + y * stride;
    GameStone* const* from = stones + y * w;
    for (int x = 0; x < w; ++x) row[x] = from[x] ? from[x]->stoneType() : nullptr;
  }
  if (!masked) {
    grid.typesReady = true;
    _view.types = grid.types.data();
    return;
  }
  // A place without a stone has no type (nor has the border), so it is never
  // the same as a neighbour.
  for (int y = 0; y < h; ++y) {
    const StoneType* const* row = types + y * stride;
    const StoneType* const* below = row + stride;
    GameStone* const* from = stones + y * w;
    std::uint64_t right = 0;
    std::uint64_t down = 0;
    std::uint64_t home = 0;
    for (int x = 0; x < w; ++x) {
      const StoneType* type = row[x];
      const GameStone* stone = from[x];
      right |= static_cast<std::uint64_t>(type && type == row[x + 1]) << x;
      down |= static_cast<std::uint64_t>(type && type == below[x]) << x;
      home |= static_cast<std::uint64_t>(stone && stone->posX() == x0 + x && stone->posY() == y0 + y) << x;
    }
    grid.sameRight[static_cast<std::size_t>(y)] = right;
    grid.sameBelow[static_cast<std::size_t>(y)] = down;
    grid.home[static_cast<std::size_t>(y)] = home;
  }
  grid.typesReady = true;
  _view.types = grid.types.data();
}

void CombinationFinder::readColumns(int fromX, int toX) {
  const int x0 = grid.x0;
  const int y0 = grid.y0;
  const int w = grid.width;
  const int h = grid.height;
  const int from = std::max(fromX - x0, 0);
  const int to = std::min(toX - x0, w);
  if (from >= to || h <= 0) return;
  startTypes();
  const int stride = w + 4;
  const StoneType** types = grid.types.data() + 2 + 2 * stride;
  if (!grid.table) findTable();
  const FieldTable::Cells* table = grid.table;
  const bool inside = grid.inside;
  const auto size = static_cast<std::size_t>(w * h);
  if (grid.areaCells.size() < size) {
    grid.areaCells.resize(size);
    grid.areaStones.resize(size);
  }
  if (grid.columnRead.size() < static_cast<std::size_t>(w)) grid.columnRead.resize(static_cast<std::size_t>(w), 0);
  // Usually one column at a time, down the column (the table keeps its cells
  // row by row), into the flat tables like readWholeArea: places are filled
  // from them on first use.
  const std::ptrdiff_t cellStep = grid.tableWidth;
  const CompactBoard* compact = compactOf();
  for (int x = from; x < to; ++x) {
    if (grid.columnRead[static_cast<std::size_t>(x)]) continue;
    grid.columnRead[static_cast<std::size_t>(x)] = 1;
    GameCell** cells = grid.areaCells.data() + x;
    GameStone** stones = grid.areaStones.data() + x;
    const StoneType** type = types + x;
    if (compact) {
      // Out of the board's own copy.
      const int tw = compact->width();
      const int ts = compact->stride();
      GameCell* const* fromCells = compact->cells() + x0 + x + y0 * tw;
      GameStone* const* fromStones = compact->stones() + x0 + x + y0 * tw;
      const StoneType* const* fromTypes = compact->types() + x0 + x + y0 * ts;
      for (int y = 0; y < h; ++y, type += stride) {
        cells[y * w] = fromCells[y * tw];
        stones[y * w] = fromStones[y * tw];
        *type = fromTypes[y * ts];
      }
      continue;
    }
    const GameCellPtr* column = inside ? &table->getItemFast(x0 + x, y0) : nullptr;
    // Cells, then stones, then types: each stage's loads overlap.
    for (int y = 0; y < h; ++y)
      cells[y * w] = column ? column[y * cellStep].get() : table->getItem(x0 + x, y0 + y).get();
    for (int y = 0; y < h; ++y) stones[y * w] = cells[y * w] ? cells[y * w]->getStone().get() : nullptr;
    for (int y = 0; y < h; ++y, type += stride) *type = stones[y * w] ? stones[y * w]->stoneType() : nullptr;
  }
  if (from <= grid.readTo && to > grid.readTo) _view.readTo = grid.readTo = to;
}

CombinationFinder::MoveFill CombinationFinder::fillMoveArea() {
  readWholeArea();
  const int w = grid.width;
  const int stride = w + 4;
  const auto size = static_cast<std::size_t>(stride * (grid.height + 4));
  if (grid.bits.size() != size || grid.moveWidth != w) {
    grid.bits.assign(size, 0);
    grid.stones.assign(size, nullptr);
    grid.moveWidth = w;
  }
  const int origin = 2 + 2 * stride;
  return {grid.bits.data() + origin, grid.stones.data() + origin, grid.areaCells.data(), grid.areaStones.data()};
}

const CombinationFinder::MoveTable& CombinationFinder::moveAreaFilled() {
  const int origin = 2 + 2 * (grid.width + 4);
  grid.move = {grid.bits.data() + origin, grid.stones.data() + origin, grid.types.data() + origin};
  grid.moveReady = true;
  _view.move = &grid.move;
  return grid.move;
}

unsigned CombinationFinder::swapBlockBits(const GameCell& cell) {
  unsigned b = 0;
  for (std::size_t i = 0; i < Direction::NORMAL.size(); ++i)
    if (cell.swapBlocked(Direction::NORMAL[i])) b |= 1u << (PLACE_BLOCKED_SHIFT + i);
  return b;
}

unsigned CombinationFinder::readMovePlace(GameCell* cell, GameStone* stone, const StoneType* type, GameStone*& out) {
  out = nullptr;
  if (!cell) return 0;
  unsigned b = PLACE_CELL;
  // A cell without swap blocks blocks no swap.
  if (stones::holdsSwapblocks(*cell)) b |= swapBlockBits(*cell);
  if (stone) {
    if (!cell->isNull) {
      b |= PLACE_STONE;
      out = stone;
    }
    if (stones::movable(*stone)) b |= PLACE_MOVABLE;
    if (type == StoneType::ICE_CREAM) b |= PLACE_ICE_CREAM;
  }
  return b;
}

const CombinationFinder::MoveTable& CombinationFinder::readMoveArea() {
  readWholeArea();
  if (grid.moveReady) return grid.move;
  const MoveFill fill = fillMoveArea();
  const int w = grid.width;
  const int stride = w + 4;
  // Straight from the whole-area read; the places stay unread.
  const StoneType* const* types = grid.types.data() + 2 + 2 * stride;
  const CompactBoard* compact = compactOf();
  // Asked once: the first ask may read the plain bits a whole read left.
  const std::uint64_t* plainRows = compact ? compact->plain() + grid.y0 : nullptr;
  for (int y = 0; y < grid.height; ++y) {
    const std::uint64_t plain = plainRows ? plainRows[y] >> grid.x0 : 0;
    for (int x = 0; x < w; ++x) {
      const int at = x + y * stride;
      GameCell* cell = fill.cells[x + y * w];
      GameStone* stone = fill.read[x + y * w];
      // Every place of the area is written: the last read's are still there.
      fill.bits[at] = static_cast<unsigned char>(plain >> x & 1
                                                     ? plainMovePlace(*cell, *stone, types[at], fill.stones[at])
                                                     : readMovePlace(cell, stone, types[at], fill.stones[at]));
    }
  }
  return moveAreaFilled();
}

misc::sort::CombinationBonusesSort& CombinationFinder::combinationSorter() {
  static misc::sort::CombinationBonusesSort sorter;
  return sorter;
}

namespace {

// Combinations of finders that are gone, held by nobody else and emptied:
// every level build makes a new finder, which takes these before it
// allocates. Never destroyed, as a finder may outlive any other static.
constexpr std::size_t MAX_SPARE_COMBINATIONS = 4096;
std::vector<std::shared_ptr<Combination>>& spareCombinations() {
  static auto* spare = new std::vector<std::shared_ptr<Combination>>();
  return *spare;
}

// Combinations a finder made, let go by their last holder after the finder
// was gone (the hints' lists often hold them past it): kept, with their
// lists' room, for the next finder's. Plain and constant-initialised, so
// that reaching it needs no set-up call; per thread.
struct IdleCombinations {
  static constexpr int CAPACITY = 1024;
  Combination* items[CAPACITY];
  int count;
  bool closed;
  bool armed;
};
thread_local IdleCombinations idleCombinations{};

// A combination's block, in the size class combinations have always had: a
// smaller one is the tweens' (a fading glow's), and a combination made for a
// bonus would take the block such a tween waits for.
constexpr std::size_t COMBINATION_BLOCK = 512;
static_assert(sizeof(Combination) <= COMBINATION_BLOCK);

void destroyCombination(Combination* combination) noexcept {
  combination->~Combination();
  foundation::memory::Recycler::give(combination, COMBINATION_BLOCK);
}

struct IdleSweeper {
  ~IdleSweeper() {
    idleCombinations.closed = true;
    while (idleCombinations.count > 0) destroyCombination(idleCombinations.items[--idleCombinations.count]);
  }
};
thread_local IdleSweeper idleSweeper;

// The last holder's drop: emptied as a finder's spares are, then kept.
struct KeepCombination {
  void operator()(Combination* combination) const noexcept {
    IdleCombinations& idle = idleCombinations;
    if (idle.closed || idle.count == IdleCombinations::CAPACITY) {
      destroyCombination(combination);
      return;
    }
    try {
      combination->reset(nullptr, nullptr, nullptr, nullptr);
    } catch (...) {
      destroyCombination(combination);
      return;
    }
    if (!idle.armed) {
      idle.armed = true;
      (void)&idleSweeper;
    }
    idle.items[idle.count++] = combination;
  }
};

// The combinations a board's finders may hold at once, the hints' whole
// list of moves included: the demo levels' two finders (the board's and its
// copy's) make up to about 290 each; a 9x9 level played alone still
// made new ones with 320 waiting. A board's set-up keeps this many waiting,
// each with its lists' room: a move that held more than ever before made new
// ones, whose lists then ran the spare lists dry. Each waiting one is set-up
// time a short play pays.
constexpr std::size_t KEPT_COMBINATIONS = 640;
static_assert(KEPT_COMBINATIONS <= IdleCombinations::CAPACITY);

// A new one takes four spare lists (its three axis lists and their join):
// the spares are topped up before each run of this many.
constexpr std::size_t MADE_PER_TOP_UP = 256;
constexpr std::size_t LISTS_PER_TOP_UP = 4 * MADE_PER_TOP_UP;

void keepIdleCombinations() {
  IdleCombinations& idle = idleCombinations;
  std::size_t waiting = spareCombinations().size() + static_cast<std::size_t>(idle.count);
  if (idle.closed || waiting >= KEPT_COMBINATIONS) return;
  if (!idle.armed) {
    idle.armed = true;
    (void)&idleSweeper;
  }
  for (std::size_t made = 0; waiting < KEPT_COMBINATIONS && idle.count < IdleCombinations::CAPACITY; ++made) {
    if (made % MADE_PER_TOP_UP == 0) Combination::keepSpareLists(LISTS_PER_TOP_UP);
    void* block = foundation::memory::Recycler::take(COMBINATION_BLOCK);
    try {
      // Made empty: the state a kept one is reset to.
      idle.items[idle.count] = new (block) Combination(nullptr, nullptr, nullptr, nullptr);
    } catch (...) {
      foundation::memory::Recycler::give(block, COMBINATION_BLOCK);
      throw;
    }
    ++idle.count;
    ++waiting;
  }
}

std::shared_ptr<Combination> handedOut(Combination* combination) {
  return std::shared_ptr<Combination>(combination, KeepCombination{},
                                      foundation::memory::RecyclingAllocator<Combination>());
}

// A combination made new, in a block of the recycler.
std::shared_ptr<Combination> madeNew(GameStone* stone, const Direction* direction,
                                     const CombinationFinder::SideList* horizontal,
                                     const CombinationFinder::SideList* vertical, const ExplosionEffect* effect,
                                     const CombinationFinder::SideList* diagonal) {
  void* block = foundation::memory::Recycler::take(COMBINATION_BLOCK);
  Combination* combination = nullptr;
  try {
    combination = new (block) Combination(stone, direction, horizontal, vertical, effect, std::nullopt, diagonal);
  } catch (...) {
    foundation::memory::Recycler::give(block, COMBINATION_BLOCK);
    throw;
  }
  return handedOut(combination);
}

}  // namespace

namespace {
// The made and held lists' room, handed from a board's finder to the next.
struct HeldTag;
using SpareHeld = foundation::memory::SpareVectors<std::shared_ptr<Combination>, HeldTag>;

// The made list keeps every combination of a board's life: a busy board's
// passes the common spare lists' cap, and the next such board would grow
// its own again in some move. Its buffers are kept here whatever their size.
struct MadeTag;
constexpr std::size_t KEPT_MADE_LISTS = 8;
std::vector<CombinationFinder::CombinationList>* madeLists() {
  return foundation::memory::threadKept<std::vector<CombinationFinder::CombinationList>, MadeTag>();
}
CombinationFinder::CombinationList takeMadeList() {
  std::vector<CombinationFinder::CombinationList>* lists = madeLists();
  CombinationFinder::CombinationList list;
  if (lists && !lists->empty()) {
    list = std::move(lists->back());
    lists->pop_back();
  }
  // As many as the busiest boards make, from the start.
  if (list.capacity() < CombinationFinder::MADE_LIST_ROOM) list.reserve(CombinationFinder::MADE_LIST_ROOM);
  return list;
}
// Cleared first: what it holds may give lists back meanwhile.
void giveMadeList(CombinationFinder::CombinationList& list) noexcept {
  list.clear();
  std::vector<CombinationFinder::CombinationList>* lists = madeLists();
  if (!lists || list.capacity() == 0) return;
  try {
    if (lists->capacity() < KEPT_MADE_LISTS) lists->reserve(KEPT_MADE_LISTS);
    if (lists->size() < KEPT_MADE_LISTS) lists->push_back(std::move(list));
  } catch (...) {
    // Out of memory: the list is simply freed.
  }
}
}  // namespace

namespace {
void keepOverlapRoom();
void keepWalkCodesRoom();
}  // namespace

CombinationFinder::CombinationFinder() : _made(takeMadeList()), _held(SpareHeld::take()) {
  keepIdleCombinations();
  keepOverlapRoom();
  // The held list trades buffers with the hints' kept lists: room for a
  // 9x9 board's moves from the start (a spare keeps it), so that neither
  // grows in a search.
  if (_held.capacity() < MOVE_LIST_ROOM) _held.reserve(MOVE_LIST_ROOM);
  keepWalkCodesRoom();
}

std::shared_ptr<Combination> CombinationFinder::keptCombination() {
  if (idleCombinations.count == 0) return madeNew(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // Taken off first: should the count's block fail, the drop keeps it again.
  return handedOut(idleCombinations.items[--idleCombinations.count]);
}

CombinationFinder::~CombinationFinder() {
  std::vector<std::shared_ptr<Combination>>& spare = spareCombinations();
  for (std::shared_ptr<Combination>& combination : _made) {
    if (spare.size() >= MAX_SPARE_COMBINATIONS) break;
    if (combination.use_count() != 1) continue;
    // Let go of what its last use held (spawned stones, data).
    combination->reset(nullptr, nullptr, nullptr, nullptr);
    spare.push_back(std::move(combination));
  }
  SpareHeld::give(_held);
  giveMadeList(_made);
}

bool CombinationFinder::adoptSpare() {
  std::vector<std::shared_ptr<Combination>>& spare = spareCombinations();
  if (!spare.empty()) {
    _made.push_back(std::move(spare.back()));
    spare.pop_back();
    return true;
  }
  if (idleCombinations.count == 0) return false;
  // Taken off first: should the count's block fail, the drop keeps it again.
  Combination* idle = idleCombinations.items[--idleCombinations.count];
  _made.push_back(handedOut(idle));
  return true;
}

CombinationFinder::Place* CombinationFinder::lookUp(const CombinationFinder& finder, int x, int y) {
  if (_scopeDepth > 0 && _scopeField == finder._field) return placeOf(x, y);
  if (!finder._field) return nullptr;
  const auto& area = finder._field->activeArea();
  if (!area || !area->contains(x, y)) return nullptr;
  read(loose, finder._field->getCell(x, y), loose.epoch);
  return loose.cell ? &loose : nullptr;
}

const CombinationFinder::Place* CombinationFinder::placeAt(int x, int y) const { return lookUp(*this, x, y); }

const CombinationFinder::Place* CombinationFinder::extendedPlaceAt(int x, int y) const {
  Place* place = lookUp(*this, x, y);
  if (place && !place->known.extended) extend(*place);
  return place;
}

GameCell* CombinationFinder::cellAt(int x, int y) const {
  const Place* place = placeAt(x, y);
  return place ? place->cell : nullptr;
}

GameStone* CombinationFinder::stoneAnywhere(int x, int y) const {
  if (const Place* place = placeAt(x, y)) return place->stone;
  GameCell* cell = _field ? _field->getCell(x, y) : nullptr;
  return cell ? cell->getStone().get() : nullptr;
}

GameStone* CombinationFinder::standIn(const GameStone& stone) {
  _standIns.push_back(foundation::memory::makeRecycled<GameStone>(StoneType::EMPTY, stone.posX(), stone.posY()));
  return _standIns.back().get();
}

void CombinationFinder::releaseStandIns() {
  // Only results someone else still holds can reach a stand-in: the
  // finder's other results are reset before they are handed out again.
  static std::vector<const GameStone*> listed;
  listed.clear();
  auto note = [](const Combination::StoneList* stones) {
    if (stones)
      for (const GameStone* stone : *stones)
        if (stone && stone->stoneType() == StoneType::EMPTY) listed.push_back(stone);
  };
  for (const auto& combination : _made) {
    if (combination.use_count() == 1) continue;
    listed.push_back(combination->stone());
    note(combination->horizontal());
    note(combination->vertical());
    note(combination->diagonal());
    note(combination->stones());
  }
  std::erase_if(_standIns, [](const std::shared_ptr<GameStone>& standIn) {
    return standIn.use_count() == 1 && std::find(listed.begin(), listed.end(), standIn.get()) == listed.end();
  });
}

CombinationFinder::WalkMode CombinationFinder::walkMode(const StoneType* type, IDirectionRule* checkRule) {
  // The equal-type rule takes only stones of the type: other stones need
  // not be asked.
  const bool sameTypeOnly = checkRule == directionRules::RULE_EQUAL_TYPE::instance;
  // Under that rule a stone's answer stays the same along the walk once the
  // first previous stone is known to pass its part: read it once per place.
  return {sameTypeOnly, sameTypeOnly && type != StoneType::CRAFT};
}

namespace {

// Under the cached equal-type reading no walk gets past such a first stone.
bool stopsCachedWalks(const GameStone* previous) {
  return previous && (previous->isSand() || previous->inkElementLevel >= 2);
}

}  // namespace

const StoneType* const* CombinationFinder::knownTypes(WalkMode mode, const StoneType* type, int x, int y) {
  if (!mode.cached || !type || !_view.readTypes) return nullptr;
  const auto ax = static_cast<unsigned>(x - _view.x0);
  const auto ay = static_cast<unsigned>(y - _view.y0);
  if (ax >= _view.width || ay >= _view.height) return nullptr;
  if (!_view.types && static_cast<int>(ax) + 1 >= _view.readTo) return nullptr;
  return _view.readTypes + (ax + 2) + (ay + 2) * static_cast<unsigned>(_view.stride);
}

void CombinationFinder::walk(const Direction* direction, const StoneType* type, int x, int y, GameStone* previous,
                             int maximum, IDirectionRule* checkRule, SideList& side) {
  const WalkMode mode = walkMode(type, checkRule);
  if (mode.cached && stopsCachedWalks(previous)) return;
  steps(direction, mode, type, x, y, previous, maximum, checkRule, side);
}

void CombinationFinder::steps(const Direction* direction, WalkMode mode, const StoneType* type, int x, int y,
                              GameStone* previous, int maximum, IDirectionRule* checkRule, SideList& side) {
  const int dx = direction->x();
  const int dy = direction->y();
  if (dx == 0 && dy == 0) return;
  if (const StoneType* const* start = _view.readTypes ? knownTypes(mode, type, x, y) : nullptr) {
    // Over read columns the types tell where the walk ends (the border
    // stops it), and every place on the way is read already.
    const int stride = _view.stride;
    const int width = static_cast<int>(_view.width);
    const StoneType* const* known = start;
    Place* place = _view.places + (x - _view.x0) + (y - _view.y0) * width;
    const int knownStep = dx + dy * stride;
    const int placeStep = dx + dy * width;
    // One step; true where the walk ends.
    auto next = [&] {
      known += knownStep;
      if (*known != type) return true;
      place += placeStep;
      // The whole-area read leaves the places to be filled on first use.
      if (place->epoch != _view.epoch) [[unlikely]]
        fillRead(*place, static_cast<std::size_t>(place - _view.places), type, _view.epoch);
      GameStone* stone = place->stone;
      if (place->known.equalNext < 0) place->known.equalNext = passesEqualType(*stone, type) ? 1 : 0;
      if (place->known.equalNext == 0) return true;
      if (!place->cell->isNull) {
        if (place->known.delayed < 0) place->known.delayed = stone->isDelayedExplosion() ? 1 : 0;
        side.push_back(place->known.delayed ? standIn(*stone) : stone);
        if (static_cast<int>(side.size()) == maximum) return true;
      }
      return false;
    };
    if (dx <= 0 || _view.types) {
      while (!next()) {
      }
      return;
    }
    // Steps to the right stay in the columns read; the rest of the walk
    // looks the places up.
    for (int left = _view.readTo - 1 - (x - _view.x0); left > 0; --left, x += dx, y += dy)
      if (next()) return;
  }
  for (x += dx, y += dy;; x += dx, y += dy) {
    Place* place = placeOf(x, y);
    if (!place || !place->stone || (mode.sameTypeOnly && place->type != type)) return;
    GameStone* stone = place->stone;
    if (mode.cached) {
      if (place->known.equalNext < 0) place->known.equalNext = passesEqualType(*stone, type) ? 1 : 0;
      if (place->known.equalNext == 0) return;
    } else if (!checkRule->check(previous, stone, type)) {
      return;
    }
    // A null cell passes its stone on without listing it.
    if (!place->cell->isNull) {
      if (place->known.delayed < 0) place->known.delayed = stone->isDelayedExplosion() ? 1 : 0;
      side.push_back(place->known.delayed ? standIn(*stone) : stone);
      if (static_cast<int>(side.size()) == maximum) return;
    }
    previous = stone;
  }
}

void CombinationFinder::fillSide(const StoneType* type, int x, int y, GameStone* previous, const Direction* invert,
                                 IDirectionRule* checkRule, bool onlySimpleCombinations, const Direction* direction,
                                 SideList& side) {
  side.clear();
  if (invert == direction) return;
  walk(direction, type, x, y, previous, onlySimpleCombinations ? 2 : 0, checkRule, side);
}

void CombinationFinder::setField(GameField* field) { _field = field; }

namespace {

// After readWholeArea on an area up to 64 wide: bit x of row y is set when
// the stone at (x, y) may be the central stone of a match. With `lines`,
// that is when its equal-type runs give one axis two stones, or it is a
// corner of a 2×2 square of its type; otherwise (a minimum arm length below
// two) when its runs give two stones on all sides together. Every row into
// grid.candidates, in one pass; whether any bit is set.
bool allCandidates(bool lines) {
  const auto h = static_cast<std::size_t>(grid.height);
  grid.candidates.resize(h);
  const std::uint64_t* right = grid.sameRight.data();
  const std::uint64_t* below = grid.sameBelow.data();
  std::uint64_t any = 0;
  // The pairs with the rows two and one above, and one below.
  std::uint64_t up2 = 0;
  std::uint64_t up = 0;
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint64_t e = right[y];
    const std::uint64_t down = below[y];
    const std::uint64_t down2 = y + 1 < h ? below[y + 1] : 0;
    const std::uint64_t l1 = e << 1;
    const std::uint64_t two = (l1 & e << 2) | (e & e >> 1) | (up & up2) | (down & down2);
    std::uint64_t found;
    if (lines)
      found = two | (l1 & e) | (up & down) | (l1 & ((up & up << 1) | (down & down << 1))) |
              (e & ((up & up >> 1) | (down & down >> 1)));
    else
      found = two | (l1 & e) | (up & down) | ((l1 | e) & (up | down));
    grid.candidates[y] = found;
    any |= found;
    up2 = up;
    up = down;
  }
  return any != 0;
}

}  // namespace

CombinationFinder::CombinationList& CombinationFinder::findAll(const StoneList& stones, bool filterSame,
                                                              CombinationList& result) {
  recycleCombinations();
  const bool sidesTested = _sidesTested == &stones;
  _sidesTested = nullptr;
  bool tiedLine = false;
  bool straight = false;
  {
    Scope scope(*this);
    // The caller's test over the table is the side test when the area is the
    // whole table.
    if (sidesTested && stones.size() < WHOLE_AREA_FROM && grid.field && grid.x0 == 0 && grid.y0 == 0) {
      const FieldTable* table = grid.field->table();
      const FieldTable::Cells* cells = table ? table->cells() : nullptr;
      _sidesKnown = cells && grid.width == cells->width() && grid.height == cells->height();
    }
    if (result.empty() && stones.size() >= WHOLE_AREA_FROM && grid.field && findAllByMasks(stones, filterSame, result))
      return result;
    // A line of three searched from each of its stones (the match re-check):
    // the last one's search is the one the sort and the filter keep.
    if (stones.size() == 3 && filterSame && result.empty() && grid.field && tiedLineOfThree(stones)) {
      if (!takeTiedLine(stones, result))
        find(stones[2].get(), nullptr, directionRules::RULE_EQUAL_TYPE::instance, result, false);
      tiedLine = true;
    }
    // A straight line otherwise (a line that landed whole, the re-check of
    // a line of four or more): its searches are put together off the
    // places. A re-check's line of three was just asked nearly the same as
    // a tied line.
    if (!tiedLine && stones.size() >= 3 && stones.size() < WHOLE_AREA_FROM && !(filterSame && stones.size() == 3) &&
        result.empty() && grid.field && straightLine(stones)) {
      takeStraightLine(stones, result);
      straight = true;
      tiedLine = true;
    }
    // Over many stones, working out at once which places can match pays.
    bool masked = false;
    bool lines = false;
    if (stones.size() >= WHOLE_AREA_FROM && grid.field) {
      if (stones.size() < static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height)) skipStaleCopy(_scopeDepth == 1);
      readWholeArea();
      masked = grid.masked;
      // A match needs two stones on one axis, or a square, unless a single
      // stone on each axis is enough.
      for (const auto& stone : stones) {
        if (!stone) continue;
        list.assign(1, stone.get());
        lines = getMinLength(false, &list) >= MIN_COMBINATION;
        list.clear();
        break;
      }
    }
    const int x0 = grid.x0;
    const int y0 = grid.y0;
    const auto w = static_cast<unsigned>(grid.width);
    const auto h = static_cast<unsigned>(grid.height);
    if (masked) allCandidates(lines);
    // The list is usually the area's stones at home in the board's
    // selection order (column by column): that stretch needs no look at the
    // stones themselves, only at the candidates among them.
    std::size_t first = tiedLine ? stones.size() : 0;
    if (masked && !stones.empty()) {
      const std::size_t count = stones.size();
      const std::shared_ptr<GameStone>* given = stones.data();
      GameStone* const* area = grid.areaStones.data();
      const std::uint64_t* home = grid.home.data();
      const std::uint64_t* candidate = grid.candidates.data();
      // First how far the list follows that order, in a loop without calls;
      // then the candidates of that stretch, in list order.
      const std::uint64_t full = w == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << w) - 1;
      bool allHome = true;
      std::uint64_t any = 0;
      for (unsigned y = 0; y < h; ++y) {
        allHome = allHome && home[y] == full;
        any |= candidate[y];
      }
      if (allHome) {
        const std::size_t places = std::min(count, static_cast<std::size_t>(w) * h);
        // Usually the whole stretch agrees: tell that without a dependency
        // from step to step, and find where it stops only when it does not.
        bool same = true;
        for (unsigned x = 0, i = 0; x < w; ++x)
          for (unsigned y = 0; y < h && i < places; ++y, ++i) same &= given[i].get() == area[x + y * w];
        if (same) first = places;
        for (unsigned x = 0, i = 0; !same && x < w && first == i; ++x)
          for (unsigned y = 0; y < h && i < places; ++y, ++i) first += given[i].get() == area[x + y * w] && first == i;
      } else {
        bool more = true;
        for (unsigned x = 0; more && x < w; ++x) {
          for (unsigned y = 0; more && y < h; ++y) {
            if (!(home[y] >> x & 1)) continue;
            more = given[first].get() == area[x + y * w] && ++first < count;
          }
        }
      }
      std::size_t i = 0;
      for (unsigned x = 0; any && i < first && x < w; ++x) {
        for (unsigned y = 0; i < first && y < h; ++y) {
          if (!(home[y] >> x & 1)) continue;
          ++i;
          GameStone* stone = area[x + y * w];
          if ((candidate[y] >> x & 1) && !stone->lockCombination)
            find(stone, nullptr, directionRules::RULE_EQUAL_TYPE::instance, result, false);
        }
      }
    }
    for (std::size_t i = first; i < stones.size(); ++i) {
      const auto& stone = stones[i];
      if (!stone) continue;
      if (masked) {
        // A stone on its place that cannot match finds nothing.
        const auto dx = static_cast<unsigned>(stone->posX() - x0);
        const auto dy = static_cast<unsigned>(stone->posY() - y0);
        if (dx < w && dy < h && grid.areaStones[dx + dy * w] == stone.get() && !(grid.candidates[dy] >> dx & 1))
          continue;
      }
      if (stone->lockCombination) continue;
      find(stone.get(), nullptr, directionRules::RULE_EQUAL_TYPE::instance, result, false);
    }
    _sidesKnown = false;
  }
  if (result.empty()) return result;
  for (const auto& combination : result) combination->effectTemp = _bonusCollector->getBonus(*combination);
  filterCombinationsWithSameStones(result, filterSame);
#ifdef M3_TIED_LINE_CHECK
  if (tiedLine && !straight) checkTiedLine(stones, result, filterSame, false);
#endif
#ifdef M3_STRAIGHT_LINE_CHECK
  if (straight) checkTiedLine(stones, result, filterSame, true);
#endif
  (void)straight;
  return result;
}

bool CombinationFinder::tiedLineOfThree(const StoneList& stones) {
  // The finder's searches and the bonus rules must be the engine's own: the
  // answer is read off the walks they would make.
  if (typeid(*this) != *_minLengthOwner || !_bonusCollector) return false;
  const GameStone* a = stones[0].get();
  const GameStone* b = stones[1].get();
  const GameStone* c = stones[2].get();
  if (!a || !b || !c) return false;
  const StoneType* type = a->stoneType();
  if (!type || type == StoneType::CRAFT || type == StoneType::RANDOM || b->stoneType() != type ||
      c->stoneType() != type || _singleBeside <= 2)
    return false;
  // One row or one column, on three places side by side.
  const bool row = a->posY() == b->posY() && a->posY() == c->posY();
  const bool column = a->posX() == b->posX() && a->posX() == c->posX();
  if (row == column) return false;
  const int ia = row ? a->posX() : a->posY();
  const int ib = row ? b->posX() : b->posY();
  const int ic = row ? c->posX() : c->posY();
  const int low = std::min(ia, std::min(ib, ic));
  if (std::max(ia, std::max(ib, ic)) != low + 2 || ia == ib || ia == ic || ib == ic) return false;
  // A walk from a stone of the type ends at once on this place, listing
  // nothing.
  const auto endsWalk = [type](int x, int y) __attribute__((always_inline)) {
    const Place* place = placeInScope(x, y);
    return !place || !place->stone || place->type != type;
  };
  // Each stone is on its own place and every walk that reaches it lists it
  // (no lock, a cell that is not null, no stand-in), so each search from one
  // of them lists the other two along the line.
  const auto listed = [type](const GameStone* stone) __attribute__((always_inline)) {
    const Place* place = placeInScope(stone->posX(), stone->posY());
    return place && place->stone == stone && place->type == type && !place->cell->isNull &&
           passesEqualType(*stone, type) && !stone->isDelayedExplosion();
  };
  if (!listed(a) || !listed(b) || !listed(c)) return false;
  // Nothing of the kind past either end: no search lists a fourth stone
  // along the line.
  const int dx = row ? 1 : 0;
  const int dy = row ? 0 : 1;
  const int x0 = row ? low : a->posX();
  const int y0 = row ? a->posY() : low;
  if (!endsWalk(x0 - dx, y0 - dy) || !endsWalk(x0 + 3 * dx, y0 + 3 * dy)) return false;
  // Across the line each search lists one stone at most, which the line's
  // two make too short (the min-length rule above wants two beside two),
  // with no stand-in; and it has no square: the corner stone between that
  // one and a neighbour along the line ends the walk.
  for (int i = 0; i < 3; ++i) {
    const int x = x0 + i * dx;
    const int y = y0 + i * dy;
    const bool before = !endsWalk(x - dy, y - dx);
    const bool after = !endsWalk(x + dy, y + dx);
    if (!before && !after) continue;
    if (before && after) return false;
    // The neighbour across, one step further, and the corners beside it.
    const int sx = before ? -dy : dy;
    const int sy = before ? -dx : dx;
    const GameStone* across = placeInScope(x + sx, y + sy)->stone;
    if (across->isDelayedExplosion() || !endsWalk(x + 2 * sx, y + 2 * sy)) return false;
    if (i > 0 && !endsWalk(x + sx - dx, y + sy - dy)) return false;
    if (i < 2 && !endsWalk(x + sx + dx, y + sy + dy)) return false;
  }
  // Each line then has two stones on one axis and none kept on the other:
  // the collector's answer is NONE for all three, so they tie.
  return _bonusCollector->shortLinesGetNone();
}

bool CombinationFinder::takeTiedLine(const StoneList& stones, CombinationList& result) {
  // The last stone's search past find's gates: its walks along the line
  // list the other two (nearer first, the left or top side first) and those
  // across list too few, with no square, as tiedLineOfThree showed.
  GameStone* stone = stones[2].get();
  const Place* own = placeInScope(stone->posX(), stone->posY());
  if (own->known.mayMatch == 0 || stopsCachedWalks(stone) || !walkMode(own->type, directionRules::RULE_EQUAL_TYPE::instance).cached)
    return false;
  if (own->known.equalNext != 1 && !stone->canMatch()) return false;
  const GameStone* a = stones[0].get();
  const bool row = a->posY() == stone->posY();
  const int at = row ? stone->posX() : stone->posY();
  const int low = std::min({at, row ? a->posX() : a->posY(), row ? stones[1]->posX() : stones[1]->posY()});
  SideList& line = row ? hLine : vLine;
  line.clear();
  auto stoneAt = [&](int p) { return placeInScope(row ? p : stone->posX(), row ? stone->posY() : p)->stone; };
  for (int p = at - 1; p >= low; --p) line.push_back(stoneAt(p));
  for (int p = at + 1; p <= low + 2; ++p) line.push_back(stoneAt(p));
  roomFor(result);
  result.push_back(takeCombination(stone, stone->lastMove, row ? &hLine : nullptr, row ? nullptr : &vLine));
  return true;
}

bool CombinationFinder::straightLine(const StoneList& stones) {
  // The walks and the min-length rule must be the engine's own.
  if (typeid(*this) != *_minLengthOwner) return false;
  const GameStone* first = stones[0].get();
  const GameStone* second = stones[1].get();
  if (!first || !second) return false;
  const StoneType* type = first->stoneType();
  if (!type || type == StoneType::CRAFT || type == StoneType::RANDOM) return false;
  const bool row = second->posY() == first->posY();
  const int fixed = row ? first->posY() : first->posX();
  // On places side by side, each once.
  std::uint64_t seen = 0;
  int low = INT_MAX;
  for (const auto& held : stones) {
    const GameStone* stone = held.get();
    if (!stone || stone->stoneType() != type || (row ? stone->posY() : stone->posX()) != fixed) return false;
    const int at = row ? stone->posX() : stone->posY();
    if (static_cast<unsigned>(at) >= 64 || (seen >> at & 1)) return false;
    seen |= std::uint64_t{1} << at;
    low = std::min(low, at);
  }
  const auto n = static_cast<int>(stones.size());
  if ((seen >> low) != (std::uint64_t{1} << n) - 1) return false;
  // A walk from a stone of the type ends at once on this place, listing
  // nothing.
  const auto endsWalk = [type](int x, int y) __attribute__((always_inline)) {
    const Place* place = placeInScope(x, y);
    return !place || !place->stone || place->type != type;
  };
  const int dx = row ? 1 : 0;
  const int dy = row ? 0 : 1;
  const int x0 = row ? low : fixed;
  const int y0 = row ? fixed : low;
  if (!endsWalk(x0 - dx, y0 - dy) || !endsWalk(x0 + n * dx, y0 + n * dy)) return false;
  const bool singleTooShort = stones.size() - 1 < _singleBeside;
  for (const auto& held : stones) {
    const GameStone* stone = held.get();
    const int x = stone->posX();
    const int y = stone->posY();
    // On its own place, and every walk that reaches it lists it (no lock,
    // a cell that is not null, no stand-in).
    const Place* place = placeInScope(x, y);
    if (!place || place->stone != stone || place->type != type || place->cell->isNull ||
        !passesEqualType(*stone, type) || stone->isDelayedExplosion())
      return false;
    // Across the line its search lists one stone at most, which the line's
    // length makes too short (the min-length rule wants two unless the line
    // is long enough for one), with no stand-in; and it has no square: the
    // corner stone between that one and a neighbour along the line ends the
    // walk.
    const bool before = !endsWalk(x - dy, y - dx);
    const bool after = !endsWalk(x + dy, y + dx);
    if (!before && !after) continue;
    if ((before && after) || !singleTooShort) return false;
    const int sx = before ? -dy : dy;
    const int sy = before ? -dx : dx;
    const GameStone* across = placeInScope(x + sx, y + sy)->stone;
    if (across->isDelayedExplosion() || !endsWalk(x + 2 * sx, y + 2 * sy)) return false;
    const int i = row ? x - low : y - low;
    if (i > 0 && !endsWalk(x + sx - dx, y + sy - dy)) return false;
    if (i < n - 1 && !endsWalk(x + sx + dx, y + sy + dy)) return false;
  }
  return true;
}

void CombinationFinder::takeStraightLine(const StoneList& stones, CombinationList& result) {
  // Each search past find's gates lists the others along the line, nearer
  // first, the left or top side first; the list across is too short.
  const GameStone* first = stones[0].get();
  const bool row = stones[1]->posY() == first->posY();
  const std::size_t count = stones.size();
  // The line's stones by place, off the list (straightLine saw each on its
  // own place, side by side).
  int low = row ? first->posX() : first->posY();
  for (const auto& stone : stones) low = std::min(low, row ? stone->posX() : stone->posY());
  std::array<GameStone*, WHOLE_AREA_FROM> byPlace{};
  for (const auto& stone : stones) byPlace[static_cast<std::size_t>((row ? stone->posX() : stone->posY()) - low)] = stone.get();
  const bool cached = walkMode(first->stoneType(), directionRules::RULE_EQUAL_TYPE::instance).cached;
  SideList& line = row ? hLine : vLine;
  SideList& across = row ? vLine : hLine;
  for (const auto& held : stones) {
    GameStone* stone = held.get();
    const Place* own = placeInScope(stone->posX(), stone->posY());
    if (own->known.mayMatch == 0 || !cached || stopsCachedWalks(stone) ||
        (own->known.equalNext != 1 && !stone->canMatch())) {
      find(stone, nullptr, directionRules::RULE_EQUAL_TYPE::instance, result, false);
      continue;
    }
    const auto at = static_cast<std::size_t>((row ? stone->posX() : stone->posY()) - low);
    line.clear();
    across.clear();
    for (std::size_t p = at; p-- > 0;) line.push_back(byPlace[p]);
    for (std::size_t p = at + 1; p < count; ++p) line.push_back(byPlace[p]);
    roomFor(result);
    result.push_back(takeCombination(stone, stone->lastMove, row ? &hLine : nullptr, row ? nullptr : &vLine));
  }
}

#if defined(M3_TIED_LINE_CHECK) || defined(M3_STRAIGHT_LINE_CHECK)
void CombinationFinder::checkTiedLine(const StoneList& stones, const CombinationList& result, bool filterSame,
                                      bool straight) {
  // The long way: a search from every stone, labelled, sorted and filtered.
  static CombinationList again;
  again.clear();
  {
    Scope scope(*this);
    for (const auto& stone : stones)
      if (stone && !stone->lockCombination)
        find(stone.get(), nullptr, directionRules::RULE_EQUAL_TYPE::instance, again, false);
  }
  for (const auto& combination : again) combination->effectTemp = _bonusCollector->getBonus(*combination);
  filterCombinationsWithSameStones(again, filterSame);
  auto sameList = [](const SideList* one, const SideList* two) {
    return (one == nullptr) == (two == nullptr) && (!one || *one == *two);
  };
  bool same = again.size() == result.size();
  for (std::size_t i = 0; same && i < again.size(); ++i) {
    const Combination& x = *again[i];
    const Combination& y = *result[i];
    same = x.stone() == y.stone() && x.direction() == y.direction() && x.effectTemp == y.effectTemp &&
           sameList(x.stones(), y.stones()) && sameList(x.horizontal(), y.horizontal()) &&
           sameList(x.vertical(), y.vertical()) && sameList(x.diagonal(), y.diagonal());
  }
  again.clear();
  if (!same) {
    std::fprintf(stderr, straight ? "CombinationFinder: a straight line put together off the places differs from its searches\n"
                                  : "CombinationFinder: a line of three searched once differs from its three searches\n");
    std::abort();
  }
}
#endif

CombinationFinder::CombinationList CombinationFinder::findAll(const StoneList& stones, bool filterSame) {
  CombinationList result;
  findAll(stones, filterSame, result);
  return result;
}

namespace {

// The same quicksort on (bonus priority, size) keys: the order comes out as
// with the sorter, without a virtual call and two list reads per compare.
struct BonusKey {
  int priority;
  int length;
  std::size_t index;
};
std::vector<BonusKey> bonusKeys;
CombinationFinder::CombinationList sortedScratch;

int compareBonusKeys(const BonusKey& a, const BonusKey& b) {
  if (a.priority != b.priority) return a.priority < b.priority ? -1 : 1;
  return b.length < a.length ? -1 : (a.length < b.length ? 1 : 0);
}

void sortByBonus(CombinationFinder::CombinationList& list) {
  if (list.size() < 2) return;
  bonusKeys.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Combination& combination = *list[i];
    const StoneEffect* effect = combination.effectTemp ? combination.effectTemp : StoneEffect::NONE;
    bonusKeys.push_back({effect->combinationPriority(), Combination::lengthOf(combination.stones()), i});
  }
  misc::ArrayUtils::sortFunc(bonusKeys, compareBonusKeys);
  sortedScratch.clear();
  for (const BonusKey& key : bonusKeys) sortedScratch.push_back(std::move(list[key.index]));
  for (std::size_t i = 0; i < list.size(); ++i) list[i] = std::move(sortedScratch[i]);
  sortedScratch.clear();
}

// Which entries of the list being filtered share a stone with an entry
// sorted before them. Filtering from the back, an entry survives only when
// it shares nothing with those, and no survivor behind it can share with it:
// so that is the overlap test's answer for the entry the filter asks about,
// found with one look-up per stone instead of comparing every pair.
class EarlierOverlaps {
 public:
  explicit EarlierOverlaps(const CombinationFinder::CombinationList& list) : _list(&list) {
    // Nested filters keep to the plain test, the outer one too.
    if (active) {
      active->_list = nullptr;
      return;
    }
    if (byPlaces(list)) {
      active = this;
      return;
    }
    std::size_t refs = 0;
    for (const auto& combination : list) refs += 1 + static_cast<std::size_t>(Combination::lengthOf(combination->stones()));
    std::size_t size = 64;
    while (size < 2 * refs) size *= 2;
    if (slots.size() < size) slots.resize(size);
    _mask = size - 1;
    if (++epoch == 0) {
      for (Slot& slot : slots) slot.epoch = 0;
      epoch = 1;
    }
    used.assign(list.size(), 0);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Combination& combination = *list[i];
      // An entry listed twice shares its central stone with itself: the
      // answers would not hold, so such a list is compared pair by pair.
      Slot* central = hold(combination.stone(), i);
      if (!central) return;
      if (central->owner != i && central->central) {
        for (std::size_t j = 0; j < i; ++j)
          if (list[j].get() == &combination) return;
      }
      central->central = true;
      if (const auto* stones = combination.stones())
        for (const GameStone* stone : *stones)
          if (!hold(stone, i)) return;
    }
    active = this;
  }
  ~EarlierOverlaps() {
    if (active == this) active = nullptr;
  }
  EarlierOverlaps(const EarlierOverlaps&) = delete;
  EarlierOverlaps& operator=(const EarlierOverlaps&) = delete;

  // The filter asks about entry i, which still stands at its place.
  void asking(std::size_t i, const Combination* combination) {
    _asking = combination;
    _answer = active == this && used[i];
  }
  // A kept entry that overlaps an earlier one changes the answers of the
  // entries before it: from there on they are compared pair by pair.
  void answered(bool isUsed) {
    if (_answer && !isUsed) _list = nullptr;
  }

  // 1 or 0 for the entry being asked about, -1 when this cannot tell.
  static int answer(const Combination& combination, const CombinationFinder::CombinationList& list) {
    const EarlierOverlaps* overlaps = active;
    if (!overlaps || overlaps->_list != &list || overlaps->_asking != &combination) return -1;
    return overlaps->_answer ? 1 : 0;
  }

 private:
  struct Slot {
    const GameStone* stone = nullptr;
    unsigned epoch = 0;
    // Holds the central stone of some entry.
    bool central = false;
    // The first entry holding the stone.
    std::size_t owner = 0;
  };

  // The same answers from bit sets of board places, when every stone of the
  // list is the stone the last whole-area read saw on its place: places then
  // stand for stones one to one.
  bool byPlaces(const CombinationFinder::CombinationList& list) {
    const std::size_t read =
        std::min(grid.areaStones.size(), static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height));
    const std::size_t words = (read + 63) / 64;
    if (words == 0 || words > 8) return false;
    // Boards up to 128 places keep their sets in registers.
    return words <= 2 ? byPlacesIn<2>(list, read) : byPlacesIn<8>(list, read);
  }

  template <std::size_t Words>
  bool byPlacesIn(const CombinationFinder::CombinationList& list, std::size_t read) {
    const auto w = static_cast<unsigned>(grid.width);
    const auto h = static_cast<unsigned>(grid.height);
    const GameStone* const* stones = grid.areaStones.data();
    const int x0 = grid.x0;
    const int y0 = grid.y0;
    // The place of a stone, or -1.
    auto placeOf = [&](const GameStone* stone) -> std::ptrdiff_t {
      if (!stone) return -1;
      const auto dx = static_cast<unsigned>(stone->posX() - x0);
      const auto dy = static_cast<unsigned>(stone->posY() - y0);
      if (dx >= w || dy >= h) return -1;
      const std::size_t at = dx + static_cast<std::size_t>(dy) * w;
      return at < read && stones[at] == stone ? static_cast<std::ptrdiff_t>(at) : -1;
    };
    std::array<std::uint64_t, Words> earlier{};
    std::array<std::uint64_t, Words> centrals{};
    used.assign(list.size(), 0);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Combination& combination = *list[i];
      std::array<std::uint64_t, Words> mine{};
      const std::ptrdiff_t central = placeOf(combination.stone());
      if (central < 0) return false;
      const auto word = static_cast<std::size_t>(central) / 64;
      const std::uint64_t bit = std::uint64_t{1} << (central % 64);
      // An entry listed twice shares its central stone with itself: the
      // answers would not hold, so such a list is compared pair by pair.
      if (centrals[word] & bit) {
        for (std::size_t j = 0; j < i; ++j)
          if (list[j].get() == &combination) return false;
      }
      centrals[word] |= bit;
      mine[word] |= bit;
      if (const auto* held = combination.stones()) {
        for (const GameStone* stone : *held) {
          const std::ptrdiff_t at = placeOf(stone);
          if (at < 0) return false;
          mine[static_cast<std::size_t>(at) / 64] |= std::uint64_t{1} << (at % 64);
        }
      }
      std::uint64_t shared = 0;
      for (std::size_t k = 0; k < Words; ++k) {
        shared |= mine[k] & earlier[k];
        earlier[k] |= mine[k];
      }
      used[i] = shared != 0;
    }
    return true;
  }

  // Notes the stone as held by entry i and marks i when an earlier entry
  // holds it too; null for a null stone.
  Slot* hold(const GameStone* stone, std::size_t i) {
    if (!stone) return nullptr;
    std::size_t at = (reinterpret_cast<std::uintptr_t>(stone) >> 4) * 0x9E3779B97F4A7C15ull >> 40 & _mask;
    for (;; at = (at + 1) & _mask) {
      Slot& slot = slots[at];
      if (slot.epoch != epoch) {
        slot = {stone, epoch, false, i};
        return &slot;
      }
      if (slot.stone == stone) {
        if (slot.owner != i) used[i] = 1;
        return &slot;
      }
    }
  }

  const CombinationFinder::CombinationList* _list;
  const Combination* _asking = nullptr;
  bool _answer = false;
  std::size_t _mask = 0;

  static inline EarlierOverlaps* active = nullptr;
  static inline std::vector<Slot> slots;
  static inline std::vector<unsigned char> used;
  static inline unsigned epoch = 0;

  friend void keepOverlapRoom();
};

// Room for a cascade's filter on a 9x9 board from the first finder on, not
// from its first long list (a new slot is free under any epoch but 0, and
// the first filter moves the epoch past 0).
void keepOverlapRoom() {
  constexpr std::size_t ENTRIES = 256;
  constexpr std::size_t SLOTS = 1024;
  if (EarlierOverlaps::used.capacity() < ENTRIES) EarlierOverlaps::used.reserve(ENTRIES);
  if (EarlierOverlaps::slots.size() < SLOTS) EarlierOverlaps::slots.resize(SLOTS);
  // And for its sort by bonus.
  if (bonusKeys.capacity() < ENTRIES) bonusKeys.reserve(ENTRIES);
  if (sortedScratch.capacity() < ENTRIES) sortedScratch.reserve(ENTRIES);
  // And the result lists that come without room.
  keepResultRoom();
}

}  // namespace

void CombinationFinder::filterCombinationsWithSameStones(CombinationList& combinations, bool filterSame) {
  sortByBonus(combinations);
  if (filterSame) {
    // A few are compared pair by pair: the look-ups would cost more.
    std::optional<EarlierOverlaps> overlaps;
    if (combinations.size() > 3) overlaps.emplace(combinations);
    // From the back, so a combination is dropped for overlapping anything
    // sorted before it, whether or not that one survives.
    for (auto i = static_cast<std::ptrdiff_t>(combinations.size()) - 1; i >= 0; --i) {
      const Combination& combination = *combinations[static_cast<std::size_t>(i)];
      if (overlaps) overlaps->asking(static_cast<std::size_t>(i), &combination);
      const bool used = isUsedInCombination(combination, combinations);
      if (overlaps) overlaps->answered(used);
      if (used) combinations.erase(combinations.begin() + i);
    }
  }
  for (auto i = static_cast<std::ptrdiff_t>(combinations.size()) - 1; i >= 0; --i) {
    if (isAllStonesBlocked(*combinations[static_cast<std::size_t>(i)])) combinations.erase(combinations.begin() + i);
  }
}

bool CombinationFinder::isAllStonesBlocked(const Combination& combination) {
  if (combination.stone()->netLevel <= 0) return false;
  if (const auto* stones = combination.stones()) {
    for (const GameStone* stone : *stones) {
      if (stone->netLevel <= 0) return false;
    }
  }
  return true;
}

bool CombinationFinder::isUsedInCombination(const Combination& combination, const CombinationList& combinations) {
  const int counted = EarlierOverlaps::answer(combination, combinations);
  if (counted >= 0) return counted == 1;
  const GameStone* central = combination.stone();
  const auto* stones = combination.stones();
  for (const auto& other : combinations) {
    if (other.get() == &combination) continue;
    if (other->stone() == central || contains(other->stones(), central)) return true;
    if (!stones) continue;
    for (const GameStone* stone : *stones) {
      if (other->stone() == stone || contains(other->stones(), stone)) return true;
    }
  }
  return false;
}

void CombinationFinder::selectStones(GameStone* stone, const Direction* invert, IDirectionRule* checkRule,
                                     bool onlySimpleCombinations, const Direction* direction, SideList& side) {
  Scope scope(*this);
  fillSide(stone->stoneType(), stone->posX(), stone->posY(), stoneAnywhere(stone->posX(), stone->posY()), invert,
           checkRule, onlySimpleCombinations, direction, side);
}

void CombinationFinder::find(GameStone* stone, const Direction* invert, IDirectionRule* checkRule,
                             CombinationList& output, bool onlySimpleCombinations) {
  Scope scope(*this);
  const int x = stone->posX();
  const int y = stone->posY();
  const Place* own = placeOf(x, y);
  searchFrom(stone, own, x, y, own ? own->stone : stoneAnywhere(x, y), invert, checkRule, &output,
             onlySimpleCombinations);
}

bool CombinationFinder::findAt(GameStone* stone, int x, int y, GameStone* previous, const Direction* invert,
                               IDirectionRule* checkRule, CombinationList* output, bool onlySimpleCombinations) {
  Scope scope(*this);
  return searchFrom(stone, placeOf(x, y), x, y, previous, invert, checkRule, output, onlySimpleCombinations);
}

bool CombinationFinder::searchAround(GameStone* stone, const StoneType* type, int x, int y, GameStone* previous,
                                     const Direction* invert, IDirectionRule* checkRule, CombinationList* output,
                                     bool onlySimpleCombinations) {
  Scope scope(*this);
  return search(stone, type, x, y, previous, invert, checkRule, output, onlySimpleCombinations);
}

bool CombinationFinder::mayMatchAround(const StoneType* type, int x, int y, const Direction* invert,
                                       IDirectionRule* checkRule) {
  return checkRule != directionRules::RULE_EQUAL_TYPE::instance || mayFill(type, x, y, invert);
}

// Inlined into the makers: it runs for every combination made.
inline __attribute__((always_inline)) std::shared_ptr<Combination> CombinationFinder::reusable() {
  while (_heldAt < _held.size()) {
    std::shared_ptr<Combination>& held = _held[_heldAt++];
    if (held) return std::move(held);
  }
  for (; _recycled < _made.size(); ++_recycled) {
    if (_made[_recycled].use_count() == 1) return _made[_recycled++];
  }
  return nullptr;
}

void CombinationFinder::reuseHeld(CombinationList& list) {
  // Left by a search that did not end.
  _held.clear();
  _heldAt = 0;
  if (!_standIns.empty()) {
    list.clear();
    return;
  }
  // The list's buffer changes hands: the earlier results stay where they
  // are and the list gets the spare buffer (endReuse keeps it as large).
  _held.swap(list);
  list.clear();
  // A search lists its combinations in the order of _made: one pass over
  // both finds which are ours. Others, and ours from the first one out of
  // that order on, are dropped here as the clear would have.
  std::size_t at = 0;
  for (std::shared_ptr<Combination>& held : _held) {
    if (held.use_count() == 2) {
      while (at < _made.size() && _made[at] != held) ++at;
      if (at < _made.size()) {
        ++at;
        continue;
      }
    }
    held.reset();
  }
}

void CombinationFinder::endReuse(const CombinationList& list) {
  _held.clear();
  _heldAt = 0;
  // Room for all of them next time, taken now rather than in a warm search.
  if (_held.capacity() < list.capacity()) _held.reserve(list.capacity());
}

std::shared_ptr<Combination> CombinationFinder::makeCombination(GameStone* stone, const Direction* direction,
                                                                const SideList* horizontal, const SideList* vertical,
                                                                const ExplosionEffect* effect,
                                                                const SideList* diagonal) {
  if (std::shared_ptr<Combination> reused = reusable()) {
    reused->reset(stone, direction, horizontal, vertical, effect, std::nullopt, diagonal);
    return reused;
  }
  if (adoptSpare())
    _made.back()->reset(stone, direction, horizontal, vertical, effect, std::nullopt, diagonal);
  else
    _made.push_back(madeNew(stone, direction, horizontal, vertical, effect, diagonal));
  _recycled = _made.size();
  return _made.back();
}

namespace {

// A taken list is left holding the combination's old buffer, which a copy
// may have made just as long as its stones: it gets the scratch lists' room
// back at once (a waiting spare's, when there is one), so that no short
// buffer goes round between the lists and the combinations to be outgrown
// in some later search.
inline void keepRoom(CombinationFinder::SideList* list) {
  constexpr std::size_t ROOM = Combination::LIST_ROOM;
  if (list && list->capacity() < ROOM) [[unlikely]]
    Combination::giveListRoom(*list);
}

inline void keepRoom(CombinationFinder::SideList* horizontal, CombinationFinder::SideList* vertical,
                     CombinationFinder::SideList* diagonal) {
  keepRoom(horizontal);
  keepRoom(vertical);
  keepRoom(diagonal);
}

}  // namespace

std::shared_ptr<Combination> CombinationFinder::takeCombination(GameStone* stone, const Direction* direction,
                                                                SideList* horizontal, SideList* vertical,
                                                                SideList* diagonal) {
  if (std::shared_ptr<Combination> reused = reusable()) {
    reused->resetTaking(stone, direction, horizontal, vertical, diagonal);
    keepRoom(horizontal, vertical, diagonal);
    return reused;
  }
  if (adoptSpare()) {
    _made.back()->resetTaking(stone, direction, horizontal, vertical, diagonal);
  } else {
    // Made as a copy, then given the lists' own buffers like a reused one.
    _made.push_back(madeNew(stone, direction, horizontal, vertical, nullptr, diagonal));
    _made.back()->resetTaking(stone, direction, horizontal, vertical, diagonal);
  }
  keepRoom(horizontal, vertical, diagonal);
  _recycled = _made.size();
  return _made.back();
}

bool CombinationFinder::mayFill(const StoneType* type, int x, int y, const Direction* invert) {
  // The equal-type rule lists only stones of the type: count them along
  // each side, as far as two in all.
  const int known = invert ? mayMatchInArea(type, x, y, invert->x(), invert->y()) : mayMatchInArea(type, x, y, 0, 0);
  if (known >= 0) return known == 1;
  auto side = [type, x, y](int dx, int dy) {
    if (typeInScope(x + dx, y + dy) != type) return 0;
    return typeInScope(x + 2 * dx, y + 2 * dy) == type ? 2 : 1;
  };
  int count = 0;
  if (invert != Direction::LEFT) count += side(-1, 0);
  if (invert != Direction::RIGHT && (count += side(1, 0)) >= 2) return true;
  if (invert != Direction::TOP && (count += side(0, -1)) >= 2) return true;
  return invert != Direction::BOTTOM && count + side(0, 1) >= 2;
}

bool CombinationFinder::searchFrom(GameStone* stone, const Place* own, int x, int y, GameStone* previous,
                                   const Direction* invert, IDirectionRule* checkRule, CombinationList* output,
                                   bool onlySimpleCombinations) {
  const bool ownPlace = own && own->stone == stone;
  const StoneType* type = ownPlace ? own->type : stone->stoneType();
  // Without two stones of its type around no side list can fill, whether the
  // stone can match or not.
  if (checkRule == directionRules::RULE_EQUAL_TYPE::instance) {
    if (!invert && ownPlace && own->known.mayMatch >= 0) {
      if (own->known.mayMatch == 0) return false;
    } else if (_sidesKnown && !invert) {
#ifdef M3_SIDES_TESTED_CHECK
      if (!mayFill(type, x, y, invert)) {
        std::fprintf(stderr, "CombinationFinder: a stone given as side-tested fails the side test\n");
        std::abort();
      }
#endif
    } else if (!mayFill(type, x, y, invert)) {
      return false;
    }
  }
  // A stone some walk already let pass can match.
  if (!(ownPlace && own->known.equalNext == 1) && !stone->canMatch()) return false;
  return search(stone, type, x, y, previous, invert, checkRule, output, onlySimpleCombinations);
}

namespace {

// What a cached equal-type walk does on reaching a place of the whole-area
// read, one byte per place of the bordered type table (0: not worked out in
// this scope). Walks only reach places whose type is the walk's, so the
// place's own type is the one asked about.
enum : unsigned char { WALK_STOP = 1, WALK_LIST, WALK_PASS, WALK_STAND_IN };
struct WalkCodes {
  std::vector<unsigned char> codes;
  unsigned epoch = 0;
  const void* table = nullptr;
};
WalkCodes walkCodes;
// Codes for a bordered 12x12 board: the first scope may read a smaller area
// than a later one, which would then grow the codes in a search.
constexpr std::size_t WALK_CODES_ROOM = (12 + 4) * (12 + 4);

// The walk codes of the open scope's whole-area read, all unknown at its
// first use.
void keepWalkCodesRoom() {
  if (walkCodes.codes.capacity() < WALK_CODES_ROOM) walkCodes.codes.reserve(WALK_CODES_ROOM);
}

unsigned char* scopeWalkCodes(const StoneType* const* types, std::size_t size, unsigned epoch) {
  if (walkCodes.epoch != epoch || walkCodes.table != types || walkCodes.codes.size() < size) {
    walkCodes.codes.assign(std::max(size, walkCodes.codes.size()), 0);
    walkCodes.epoch = epoch;
    walkCodes.table = types;
  }
  return walkCodes.codes.data();
}

unsigned char walkCode(std::size_t areaIndex, const StoneType* type) {
  GameStone* stone = grid.areaStones[areaIndex];
  if (typeid(*stone) == typeid(GameStone)) [[likely]] {
    // passesEqualType with GameStone's own tests read from its fields.
    if (stone->lockCombination || type == StoneType::RANDOM || stone->level() < 1 || stone->amberLevel > 0 ||
        stone->sandLevel > 0 || stone->inkElementLevel > 1)
      return WALK_STOP;
    const stones::StoneInfo* info = stone->getInfo();
    // The regular rules, not waiting to explode: the kind alone tells.
    if (typeid(*info) == typeid(stones::RegularStoneInfo) &&
        !static_cast<const stones::RegularStoneInfo*>(info)->delayed()) {
      if (!type->canMatch) return WALK_STOP;
      return grid.areaCells[areaIndex]->isNull ? WALK_PASS : WALK_LIST;
    }
    if (!info->canMatch()) return WALK_STOP;
    if (grid.areaCells[areaIndex]->isNull) return WALK_PASS;
    return info->isDelayedExplosion() ? WALK_STAND_IN : WALK_LIST;
  }
  if (!passesEqualType(*stone, type)) return WALK_STOP;
  // A null cell passes its stone on without listing it.
  if (grid.areaCells[areaIndex]->isNull) return WALK_PASS;
  return stone->isDelayedExplosion() ? WALK_STAND_IN : WALK_LIST;
}

}  // namespace

namespace {

// Whether a walk without the read types may go on to (x, y): steps ends at
// once on a place that fails this, so such a walk need not be started.
inline bool mayStep(bool sameTypeOnly, const StoneType* type, int x, int y) {
  const CombinationFinder::Place* place = CombinationFinder::scopedPlace(x, y);
  return place && place->stone && (!sameTypeOnly || place->type == type);
}

}  // namespace

template <class Corner>
bool CombinationFinder::endSearch(GameStone* stone, CombinationList* output, bool onlySimpleCombinations,
                                  Corner&& corner) {
  if (!output) {
    // Only whether there is a match: a line is cheaper to confirm than a
    // square.
    concat(hLine, leftHelper, rightHelper);
    concat(vLine, topHelper, bottomHelper);
    if (checkedLineList(&hLine, getMinLength(onlySimpleCombinations, &vLine)) ||
        checkedLineList(&vLine, getMinLength(onlySimpleCombinations, &hLine)))
      return true;
    return corner() >= 0;
  }

  // A square beats a line from the same central stone.
  const int found = corner();
  if (found >= 0) {
    roomFor(*output);
    output->push_back(makeSquare(stone, found, onlySimpleCombinations));
    return true;
  }

  concat(hLine, leftHelper, rightHelper);
  concat(vLine, topHelper, bottomHelper);
  SideList* h = checkedLineList(&hLine, getMinLength(onlySimpleCombinations, &vLine));
  SideList* v = checkedLineList(&vLine, getMinLength(onlySimpleCombinations, &hLine));
  if (!h && !v) return false;
  if (!onlySimpleCombinations) {
    roomFor(*output);
    output->push_back(takeCombination(stone, stone->lastMove, h, v));
    return true;
  }
  // Exactly three on one axis; a random pick when both qualify.
  const bool horizontalAxis = h && v ? _random->nextDouble() <= 0.5 : h != nullptr;
  const SideList& axis = horizontalAxis ? *h : *v;
  slice.assign(axis.begin(), axis.begin() + 2);
  roomFor(*output);
  output->push_back(
      takeCombination(stone, stone->lastMove, horizontalAxis ? &slice : nullptr, horizontalAxis ? nullptr : &slice));
  return true;
}

template <class Walk>
inline __attribute__((always_inline)) bool CombinationFinder::sidesThenSquare(GameStone* stone, const Direction* invert,
                                                                             CombinationList* output,
                                                                             bool onlySimpleCombinations, Walk&& walk) {
  // One loop: the walk is inlined once for the four sides.
  const Direction* const directions[4] = {Direction::LEFT, Direction::RIGHT, Direction::TOP, Direction::BOTTOM};
  SideList* const sides[4] = {&leftHelper, &rightHelper, &topHelper, &bottomHelper};
#pragma GCC unroll 1
  for (int i = 0; i < 4; ++i) {
    sides[i]->clear();
    if (invert != directions[i]) walk(directions[i]->x(), directions[i]->y(), *sides[i], false);
  }
  if (leftHelper.size() + rightHelper.size() + topHelper.size() + bottomHelper.size() < 2) return false;
  // The first corner whose diagonal walk lists a stone.
  return endSearch(stone, output, onlySimpleCombinations, [&] {
    list.clear();
    for (std::size_t i = 0; i < Direction::DIAGONAL.size(); ++i) {
      if (horizontal[i]->empty() || vertical[i]->empty()) continue;
      const Direction* direction = Direction::DIAGONAL[i];
      walk(direction->x(), direction->y(), list, true);
      if (!list.empty()) return static_cast<int>(i);
    }
    return -1;
  });
}

bool CombinationFinder::search(GameStone* stone, const StoneType* type, int x, int y, GameStone* previous,
                               const Direction* invert, IDirectionRule* checkRule, CombinationList* output,
                               bool onlySimpleCombinations) {
  const WalkMode mode = walkMode(type, checkRule);
  const bool stopped = mode.cached && stopsCachedWalks(previous);
  const int maximum = onlySimpleCombinations ? 2 : 0;
  const StoneType* const* known = _view.readTypes ? knownTypes(mode, type, x, y) : nullptr;
  if (known && _view.types && !stopped)
    return searchRead(stone, type, x, y, known, invert, output, onlySimpleCombinations);
  if (mode.cached && !known) {
    if (stopped) {
      leftHelper.clear();
      rightHelper.clear();
      topHelper.clear();
      bottomHelper.clear();
      return false;
    }
    // steps' own walk over the places looked up one by one, without its
    // calls: the landed looks and re-checks search this way.
    auto stepAlong = [&](int dx, int dy, std::size_t most, SideList& side) __attribute__((always_inline)) {
      for (int px = x + dx, py = y + dy;; px += dx, py += dy) {
        Place* place = placeInScope(px, py);
        if (!place || !place->stone || place->type != type) return;
        GameStone* next = place->stone;
        if (place->known.equalNext < 0) place->known.equalNext = passesEqualType(*next, type) ? 1 : 0;
        if (place->known.equalNext == 0) return;
        if (!place->cell->isNull) {
          if (place->known.delayed < 0) place->known.delayed = next->isDelayedExplosion() ? 1 : 0;
          side.push_back(place->known.delayed ? standIn(*next) : next);
          if (side.size() == most) return;
        }
      }
    };
    const auto most = static_cast<std::size_t>(maximum);
    // A corner's diagonal whole, as steps walks it.
    return sidesThenSquare(stone, invert, output, onlySimpleCombinations,
                           [&](int dx, int dy, SideList& side, bool corner) { stepAlong(dx, dy, corner ? 0 : most, side); });
  }
  auto fill = [&](const Direction* direction, SideList& side) {
    side.clear();
    // A neighbour of another type ends the walk at once.
    if (!stopped && invert != direction && (known ? known[direction->x() + direction->y() * _view.stride] == type
                                                  : mayStep(mode.sameTypeOnly, type, x + direction->x(), y + direction->y())))
      steps(direction, mode, type, x, y, previous, maximum, checkRule, side);
  };
  fill(Direction::LEFT, leftHelper);
  fill(Direction::RIGHT, rightHelper);
  fill(Direction::TOP, topHelper);
  fill(Direction::BOTTOM, bottomHelper);
  if (leftHelper.size() + rightHelper.size() + topHelper.size() + bottomHelper.size() < 2) return false;
  return endSearch(stone, output, onlySimpleCombinations,
                   [&] { return corner(mode, type, x, y, previous, checkRule); });
}

bool CombinationFinder::searchRead(GameStone* stone, const StoneType* type, int x, int y, const StoneType* const* known,
                                   const Direction* invert, CombinationList* output, bool onlySimpleCombinations) {
  const StoneType* const* types = _view.types;
  const int stride = _view.stride;
  const auto width = static_cast<int>(_view.width);
  const std::size_t size = static_cast<std::size_t>(stride) * (_view.height + 4);
  unsigned char* codes = scopeWalkCodes(types, size, _view.epoch);
  GameStone* const* stones = grid.areaStones.data();
  const std::ptrdiff_t from = known - types;
  const std::ptrdiff_t area = (x - _view.x0) + static_cast<std::ptrdiff_t>(y - _view.y0) * width;
  const std::size_t maximum = onlySimpleCombinations ? 2 : 0;
  // The stones of one walk into `side`; with `first`, only up to the first
  // listed one.
  auto walk = [&](int dx, int dy, SideList& side, bool first) {
    const std::ptrdiff_t step = dx + dy * stride;
    const std::ptrdiff_t areaStep = dx + dy * width;
    std::ptrdiff_t at = from;
    std::ptrdiff_t place = area;
    for (;;) {
      at += step;
      if (types[at] != type) return;
      place += areaStep;
      unsigned char code = codes[at];
      if (!code) code = codes[at] = walkCode(static_cast<std::size_t>(place), type);
      if (code == WALK_STOP) return;
      if (code == WALK_PASS) continue;
      GameStone* found = stones[place];
      side.push_back(code == WALK_LIST ? found : standIn(*found));
      if (first || side.size() == maximum) return;
    }
  };
  // A corner's diagonal only up to its first listed stone, the only one used.
  return sidesThenSquare(stone, invert, output, onlySimpleCombinations,
                         [&](int dx, int dy, SideList& side, bool corner) { walk(dx, dy, side, corner); });
}

bool CombinationFinder::searchSwapRead(GameStone* stone, const StoneType* type, int x, int y,
                                       const Direction* invert, CombinationList& output) {
  // No walk gets past such a mover.
  if (stopsCachedWalks(stone)) return false;
  const int found =
      swapWalks(type, static_cast<unsigned>(x - _view.x0), static_cast<unsigned>(y - _view.y0), invert);
  if (found < 0)
    return search(stone, type, x, y, stone, invert, directionRules::RULE_EQUAL_TYPE::instance, &output, false);
  return found > 0 && takeSwapLists(stone, hLine, vLine, found == 2 ? diagonalLine.front() : nullptr, output);
}

inline __attribute__((always_inline)) int CombinationFinder::swapWalks(const StoneType* type, unsigned ax,
                                                                      unsigned ay, const Direction* invert) {
  const StoneType* const* types = _view.types;
  if (!types || !type || type == StoneType::CRAFT || ax >= _view.width || ay >= _view.height) return -1;
  const int stride = _view.stride;
  const auto width = static_cast<int>(_view.width);
  const std::size_t size = static_cast<std::size_t>(stride) * (_view.height + 4);
  // The scope's codes are usually there already.
  unsigned char* codes = walkCodes.epoch == _view.epoch && walkCodes.table == types && walkCodes.codes.size() >= size
                             ? walkCodes.codes.data()
                             : scopeWalkCodes(types, size, _view.epoch);
  GameStone* const* stones = grid.areaStones.data();
  const std::ptrdiff_t from = (ax + 2) + static_cast<std::ptrdiff_t>(ay + 2) * stride;
  const std::ptrdiff_t area = ax + static_cast<std::ptrdiff_t>(ay) * width;
  // searchRead's walks, straight into the axis lists (left then right, top
  // then bottom: the order its joined side lists have).
  // Inlined: a call per walk cost more than most walks.
  auto walk = [&](int dx, int dy, SideList& side, bool first) __attribute__((always_inline)) {
    const std::ptrdiff_t step = dx + dy * stride;
    const std::ptrdiff_t areaStep = dx + dy * width;
    std::ptrdiff_t at = from;
    std::ptrdiff_t place = area;
    for (;;) {
      at += step;
      if (types[at] != type) return;
      place += areaStep;
      unsigned char code = codes[at];
      if (!code) code = codes[at] = walkCode(static_cast<std::size_t>(place), type);
      if (code == WALK_STOP) return;
      if (code == WALK_PASS) continue;
      GameStone* found = stones[place];
      side.push_back(code == WALK_LIST ? found : standIn(*found));
      if (first) return;
    }
  };
  hLine.clear();
  vLine.clear();
  if (invert != Direction::LEFT) walk(-1, 0, hLine, false);
  const std::size_t leftCount = hLine.size();
  if (invert != Direction::RIGHT) walk(1, 0, hLine, false);
  const std::size_t rowCount = hLine.size();
  if (invert != Direction::TOP) walk(0, -1, vLine, false);
  const std::size_t topCount = vLine.size();
  if (invert != Direction::BOTTOM) walk(0, 1, vLine, false);
  const std::size_t columnCount = vLine.size();
  if (rowCount + columnCount < 2) return 0;
  const bool left = leftCount > 0;
  const bool right = rowCount > leftCount;
  const bool top = topCount > 0;
  const bool bottom = columnCount > topCount;

  // A square beats a line: the first corner, in Direction::DIAGONAL's
  // order, whose sides both hold a stone and whose diagonal walk lists one.
  const bool corners[4] = {left && top, right && top, left && bottom, right && bottom};
  list.clear();
  for (std::size_t i = 0; i < Direction::DIAGONAL.size(); ++i) {
    if (!corners[i]) continue;
    walk(Direction::DIAGONAL[i]->x(), Direction::DIAGONAL[i]->y(), list, true);
    if (list.empty()) continue;
    diagonalLine.assign(1, list.front());
    return 2;
  }
  return 1;
}

inline __attribute__((always_inline)) void CombinationFinder::declaredLines(SideList& horizontal, SideList& vertical,
                                                                            SideList*& h, SideList*& v) {
  h = horizontal.size() >= minLengthBeside(vertical) ? &horizontal : nullptr;
  v = vertical.size() >= minLengthBeside(horizontal) ? &vertical : nullptr;
#ifdef M3_MIN_LENGTH_CHECK
  if (h != checkedLineList(&horizontal, getMinLength(false, &vertical)) ||
      v != checkedLineList(&vertical, getMinLength(false, &horizontal))) {
    std::fprintf(stderr, "CombinationFinder: the declared min-length rule differs from getMinLength\n");
    std::abort();
  }
#endif
}

__attribute__((flatten)) bool CombinationFinder::takeSwapLists(GameStone* stone, SideList& horizontal,
                                                              SideList& vertical, GameStone* diagonal,
                                                              CombinationList& output) {
  // The caller's lists change hands with the combinations' like the scratch
  // lists: a short one would go round and be outgrown later. Given room
  // once, a list keeps it (every take leaves it some), so the room is
  // looked at only when the caller's list is another.
  if (&horizontal != _roomyHorizontal) [[unlikely]] {
    keepRoom(&horizontal, &vertical, nullptr);
    _roomyHorizontal = &horizontal;
  }
  // Most moves of a search: a line of this very class refilling what the
  // last search listed. Kept apart so that it pays no frame for the rest.
  if (!diagonal && _heldAt < _held.size() && _held[_heldAt] && typeid(*this) == *_minLengthOwner) [[likely]] {
    list.clear();
    SideList* h = nullptr;
    SideList* v = nullptr;
    declaredLines(horizontal, vertical, h, v);
    if (!h && !v) return false;
    std::shared_ptr<Combination>& reused = _held[_heldAt++];
    reused->resetTaking(stone, stone->lastMove, h, v, nullptr);
    keepRoom(h, v, nullptr);
    roomFor(output);
    output.push_back(std::move(reused));
    return true;
  }
  // The cycle end's search mostly fills a list that held nothing: its moves
  // reuse our earlier ones that nobody holds, in order (the hints' kept
  // lists hold some in between).
  if (!diagonal && _heldAt == _held.size() && _recycled < _made.size() && typeid(*this) == *_minLengthOwner) {
    std::size_t next = _recycled;
    while (next < _made.size() && _made[next].use_count() != 1) ++next;
    if (next == _made.size()) return takeOtherSwapLists(stone, horizontal, vertical, diagonal, output);
    list.clear();
    SideList* h = nullptr;
    SideList* v = nullptr;
    declaredLines(horizontal, vertical, h, v);
    if (!h && !v) return false;
#ifdef M3_SWAP_TAKE_CHECK
    checkNextReusable(_made[next].get());
#endif
    _recycled = next + 1;
    // Straight into the list: no hand-over through a local.
    roomFor(output);
    output.push_back(_made[next]);
    output.back()->resetTaking(stone, stone->lastMove, h, v, nullptr);
    keepRoom(h, v, nullptr);
    return true;
  }
  return takeOtherSwapLists(stone, horizontal, vertical, diagonal, output);
}

#ifdef M3_SWAP_TAKE_CHECK
void CombinationFinder::checkNextReusable(const Combination* taken) const {
  const Combination* next = nullptr;
  for (std::size_t at = _heldAt; !next && at < _held.size(); ++at) next = _held[at].get();
  for (std::size_t at = _recycled; !next && at < _made.size(); ++at)
    if (_made[at].use_count() == 1) next = _made[at].get();
  if (next != taken) {
    std::fprintf(stderr, "CombinationFinder: the swap move's quick take differs from the next reusable\n");
    std::abort();
  }
}
#endif

// Flattened: the list appends would stay calls, one per move.
__attribute__((flatten, noinline)) bool CombinationFinder::takeOtherSwapLists(GameStone* stone, SideList& horizontal,
                                                                             SideList& vertical, GameStone* diagonal,
                                                                             CombinationList& output) {
  // What the walks leave in the diagonal search's scratch.
  list.clear();
  SideList* h = &horizontal;
  SideList* v = &vertical;
  SideList* d = nullptr;
  if (diagonal) {
    list.push_back(diagonal);
    diagonalLine.clear();
    diagonalLine.push_back(diagonal);
    d = &diagonalLine;
  } else {
    if (typeid(*this) == *_minLengthOwner) {
      declaredLines(horizontal, vertical, h, v);
    } else {
      h = checkedLineList(&horizontal, getMinLength(false, &vertical));
      v = checkedLineList(&vertical, getMinLength(false, &horizontal));
    }
    if (!h && !v) return false;
  }
  if (_heldAt < _held.size() && _held[_heldAt]) {
    std::shared_ptr<Combination>& reused = _held[_heldAt++];
    reused->resetTaking(stone, stone->lastMove, h, v, d);
    keepRoom(h, v, d);
    roomFor(output);
    output.push_back(std::move(reused));
    return true;
  }
  roomFor(output);
  output.push_back(takeCombination(stone, stone->lastMove, h, v, d));
  return true;
}

bool CombinationFinder::walksGive(const StoneType* type, int x, int y, const Direction* invert,
                                  const SideList& horizontal, const SideList& vertical, GameStone* diagonal,
                                  int found) {
  const int walked =
      swapWalks(type, static_cast<unsigned>(x - _view.x0), static_cast<unsigned>(y - _view.y0), invert);
  if (walked != found || hLine != horizontal || vLine != vertical) return false;
  return found != 2 || (diagonalLine.size() == 1 && diagonalLine.front() == diagonal);
}

int CombinationFinder::getSum() {
  return static_cast<int>(leftHelper.size() + rightHelper.size() + topHelper.size() + bottomHelper.size());
}

int CombinationFinder::squareCorner(const StoneType* type, int x, int y, GameStone* previous,
                                    IDirectionRule* checkRule) {
  const WalkMode mode = walkMode(type, checkRule);
  if (mode.cached && stopsCachedWalks(previous)) {
    list.clear();
    return -1;
  }
  return corner(mode, type, x, y, previous, checkRule);
}

int CombinationFinder::corner(WalkMode mode, const StoneType* type, int x, int y, GameStone* previous,
                              IDirectionRule* checkRule) {
  list.clear();
  const StoneType* const* known = _view.readTypes ? knownTypes(mode, type, x, y) : nullptr;
  for (std::size_t i = 0; i < Direction::DIAGONAL.size(); ++i) {
    if (horizontal[i]->empty() || vertical[i]->empty()) continue;
    const Direction* direction = Direction::DIAGONAL[i];
    if (known ? known[direction->x() + direction->y() * _view.stride] != type
              : !mayStep(mode.sameTypeOnly, type, x + direction->x(), y + direction->y()))
      continue;
    steps(direction, mode, type, x, y, previous, 0, checkRule, list);
    if (!list.empty()) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<Combination> CombinationFinder::makeSquare(GameStone* stone, int corner, bool onlySimpleCombinations) {
  diagonalLine.assign(1, list.front());
  const auto index = static_cast<std::size_t>(corner);
  if (onlySimpleCombinations) {
    slice.assign(1, horizontal[index]->front());
    slice2.assign(1, vertical[index]->front());
    return takeCombination(stone, stone->lastMove, &slice, &slice2, &diagonalLine);
  }
  concat(hLine, leftHelper, rightHelper);
  concat(vLine, topHelper, bottomHelper);
  return takeCombination(stone, stone->lastMove, &hLine, &vLine, &diagonalLine);
}

std::shared_ptr<Combination> CombinationFinder::findSquare(GameStone* stone, const StoneType* type, int x, int y,
                                                           IDirectionRule* checkRule, bool onlySimpleCombinations) {
  Scope scope(*this);
  const int corner = squareCorner(type, x, y, stoneAnywhere(x, y), checkRule);
  return corner >= 0 ? makeSquare(stone, corner, onlySimpleCombinations) : nullptr;
}

CombinationFinder::SideList* CombinationFinder::checkedLineList(SideList* stones, int min) {
  return stones && static_cast<int>(stones->size()) >= min ? stones : nullptr;
}

int CombinationFinder::getMinLength(bool, const SideList*) { return MIN_COMBINATION; }

void CombinationFinder::findSwipeCombination(CombinationList&, GameStone*) {}

std::shared_ptr<GameStone> CombinationFinder::findRandomIceCreamMergeStone(GameStone* iceCreamStone,
                                                                           const Direction* parentDirection) {
  allowedDirections.clear();
  for (const Direction* direction : Direction::NORMAL) {
    if (!parentDirection || Direction::isHorizontal(direction) != Direction::isHorizontal(parentDirection))
      allowedDirections.push_back(direction);
  }
  const int count = static_cast<int>(allowedDirections.size());
  const int start = _random->nextInt(count);
  for (int i = 0; i < count; ++i) {
    // The list is scratch: keep the direction before the call can reuse it.
    const Direction* direction = allowedDirections[static_cast<std::size_t>((start + i) % count)];
    if (auto stone = getIceCreamMergeStoneByDirection(iceCreamStone, direction)) return stone;
  }
  return nullptr;
}

GameStone* CombinationFinder::iceCreamMergeTarget(GameStone* iceCreamStone, const Direction* direction,
                                                  bool& wouldDuplicate) {
  wouldDuplicate = false;
  if (!_field || !direction) return nullptr;
  const int x = iceCreamStone->posX();
  const int y = iceCreamStone->posY();
  const GameStonePtr& near = _field->getStoneNear(x, y, direction, selector::SelectType::ACTIVE_FIELD);
  if (near && !near->isIndestructible()) return near.get();
  const auto& area = _field->activeArea();
  if (!area || (direction->x() == 0 && direction->y() == 0)) return nullptr;
  // A blocked neighbour counts as a stone ahead.
  for (int px = x + direction->x(), py = y + direction->y(); area->contains(px, py);
       px += direction->x(), py += direction->y()) {
    if (_field->getStone(px, py)) {
      wouldDuplicate = true;
      return nullptr;
    }
  }
  return nullptr;
}

std::shared_ptr<GameStone> CombinationFinder::getIceCreamMergeStoneByDirection(GameStone* iceCreamStone,
                                                                               const Direction* direction) {
  bool wouldDuplicate = false;
  if (GameStone* near = iceCreamMergeTarget(iceCreamStone, direction, wouldDuplicate))
    return near->sharedFromThis<GameStone>();
  if (!wouldDuplicate) return nullptr;
  // On the neighbouring cell, not where the stone ahead was found.
  // A kept stone made new: the hints ask this of every ice cream's move.
  auto duplicate = GameStone::madeAgain(StoneType::RANDOM, iceCreamStone->posX() + direction->x(),
                                        iceCreamStone->posY() + direction->y(), nullptr);
  duplicate->duplicate = true;
  return duplicate;
}

bool CombinationFinder::contain(const Combination& combination, const GameStone* stone) {
  return combination.stone() == stone || contains(combination.stones(), stone);
}

// --- findAll over the compact copy's masks ---

namespace {

// One match the mask search found, before any combination is made: its
// central place and its listed places (area indices) in `maskListed` from
// `at`: left, right, top and bottom sides nearest first, then the square's
// diagonal stone.
struct MaskMatch {
  std::uint32_t central;
  std::uint32_t at;
  std::uint8_t sides[4];
  bool square;
  const StoneEffect* bonus;
};
std::vector<MaskMatch> maskMatches;
std::vector<std::uint32_t> maskListed;

// The engine's bonus rules (BonusCollector's own checker list, in its
// order) for a match of these axis and diagonal sizes.
const StoneEffect* plainBonus(const GameStone& central, int h, int v, int d) {
  // No listed stone explodes later (those take the slow path): only the
  // central one can make the match give no bonus.
  if (!StoneType::isRegular(central.getStoneType()) || (central.isDelayedExplosion() && central.isDestroyed()))
    return StoneEffect::NONE;
  if (h > 3 || v > 3) return StoneEffect::SUPER;
  if (h >= 2 && v > 1) return StoneEffect::BOMB;
  if (v > 2) return StoneEffect::HORIZONTAL;
  if (h > 2) return StoneEffect::VERTICAL;
  if (h >= 1 && v >= 1 && d > 0) return StoneEffect::SQUARE;
  return StoneEffect::NONE;
}

}  // namespace

bool CombinationFinder::findAllByMasks(const StoneList& stones, bool filterSame, CombinationList& result) {
  const int w = grid.width;
  const int h = grid.height;
  if (w <= 0 || h <= 0 || w > 64) return false;
  const auto count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  // Only a list of the whole area is answered here: a shorter one is not
  // worth bringing the copy in step for.
  if (stones.size() != count) return false;
  const CompactBoard* compact = compactOf();
  if (!compact) return false;
  const int x0 = grid.x0;
  const int y0 = grid.y0;
  const auto rows = static_cast<std::size_t>(h);
  if (grid.home.size() < rows) {
    grid.sameRight.resize(rows);
    grid.sameBelow.resize(rows);
    grid.home.resize(rows);
  }
  // The copy's masks cut to the area, as readWholeArea cuts them; every
  // place must hold a stone standing on it.
  const std::uint64_t full = w == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << w) - 1;
  std::uint64_t allHome = full;
  for (int y = 0; y < h; ++y) {
    const auto row = static_cast<std::size_t>(y0 + y);
    const auto at = static_cast<std::size_t>(y);
    grid.sameRight[at] = compact->sameRight()[row] >> x0 & full >> 1;
    grid.sameBelow[at] = y + 1 < h ? compact->sameBelow()[row] >> x0 & full : 0;
    allHome &= compact->home()[row] >> x0;
  }
  if ((allHome & full) != full) return false;
  // The list must be the area's stones column by column, as the board
  // selects them: one pass without a dependency from step to step.
  {
    const std::shared_ptr<GameStone>* given = stones.data();
    GameStone* const* board = compact->stones() + x0 + y0 * compact->width();
    const int tw = compact->width();
    std::uintptr_t differ = 0;
    std::size_t i = 0;
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y, ++i)
        differ |= reinterpret_cast<std::uintptr_t>(given[i].get()) ^ reinterpret_cast<std::uintptr_t>(board[x + y * tw]);
    if (differ) return false;
  }
  list.assign(1, stones.front().get());
  const bool lines = getMinLength(false, &list) >= MIN_COMBINATION;
  list.clear();
  if (!allCandidates(lines)) return true;

  // Matches from here on, for this class and the engine's bonus rules only:
  // overrides may list or label otherwise.
  if (typeid(*this) != typeid(CombinationFinder) || !_bonusCollector || !lines) return false;
  if (const BonusCollector& collector = *_bonusCollector; typeid(collector) != typeid(BonusCollector)) return false;
  const std::size_t words = (count + 63) / 64;
  if (words > 8) return false;
  readWholeArea();
  const StoneType* const* types = _view.types;
  const int stride = _view.stride;
  unsigned char* codes = scopeWalkCodes(types, static_cast<std::size_t>(stride) * (rows + 4), _view.epoch);
  GameStone* const* areaStones = grid.areaStones.data();
  maskMatches.clear();
  maskListed.clear();
  // The walks of searchRead, listing places; false at a stone that explodes
  // later (its stand-in is for the plain search to make).
  bool plain = true;
  auto walk = [&](std::ptrdiff_t from, std::uint32_t place, const StoneType* type, int dx, int dy, bool first) {
    const std::ptrdiff_t step = dx + dy * stride;
    const std::ptrdiff_t areaStep = dx + dy * w;
    std::uint8_t listed = 0;
    for (std::ptrdiff_t at = from;;) {
      at += step;
      if (types[at] != type) break;
      place = static_cast<std::uint32_t>(place + areaStep);
      unsigned char code = codes[at];
      if (!code) code = codes[at] = walkCode(place, type);
      if (code == WALK_STOP) break;
      if (code == WALK_PASS) continue;
      if (code == WALK_STAND_IN) {
        plain = false;
        break;
      }
      maskListed.push_back(place);
      ++listed;
      if (first) break;
    }
    return listed;
  };
  // The four sides, in the order searchRead walks them.
  static constexpr int sideX[4] = {-1, 1, 0, 0};
  static constexpr int sideY[4] = {0, 0, -1, 1};
  // The corners as Direction::DIAGONAL lists them, with the sides enclosing
  // each (horizontal, vertical).
  static constexpr int cornerX[4] = {-1, 1, -1, 1};
  static constexpr int cornerY[4] = {-1, -1, 1, 1};
  static constexpr int cornerH[4] = {0, 1, 0, 1};
  static constexpr int cornerV[4] = {2, 2, 3, 3};
  std::uint64_t columns = 0;
  for (int y = 0; y < h; ++y) columns |= grid.candidates[static_cast<std::size_t>(y)];
  for (; columns; columns &= columns - 1) {
    const int x = std::countr_zero(columns);
    for (int y = 0; y < h; ++y) {
      if (!(grid.candidates[static_cast<std::size_t>(y)] >> x & 1)) continue;
      const auto place = static_cast<std::uint32_t>(x + y * w);
      GameStone* stone = areaStones[place];
      const std::ptrdiff_t from = (x + 2) + static_cast<std::ptrdiff_t>(y + 2) * stride;
      const StoneType* type = types[from];
      // The any-rule walks of a craft stone take the plain search.
      if (type == StoneType::CRAFT) return false;
      // A stone that passes the walks' rule is not locked, can match and
      // stops no walk; its code is the one the walks reaching it will use.
      unsigned char& own = codes[from];
      if (!own) own = walkCode(place, type);
      if (own == WALK_STOP && (stone->lockCombination || !stone->canMatch() || stopsCachedWalks(stone))) continue;
      MaskMatch match{place, static_cast<std::uint32_t>(maskListed.size()), {}, false, nullptr};
      int sum = 0;
      for (int side = 0; side < 4; ++side) sum += match.sides[side] = walk(from, place, type, sideX[side], sideY[side], false);
      if (!plain) return false;
      if (sum < 2) {
        maskListed.resize(match.at);
        continue;
      }
      for (int corner = 0; corner < 4 && !match.square; ++corner) {
        if (!match.sides[cornerH[corner]] || !match.sides[cornerV[corner]]) continue;
        match.square = walk(from, place, type, cornerX[corner], cornerY[corner], true) != 0;
        if (!plain) return false;
      }
      const int across = match.sides[0] + match.sides[1];
      const int down = match.sides[2] + match.sides[3];
      if (match.square) {
        match.bonus = plainBonus(*stone, across, down, 1);
      } else {
        if (across < MIN_COMBINATION && down < MIN_COMBINATION) {
          maskListed.resize(match.at);
          continue;
        }
        match.bonus = plainBonus(*stone, across >= MIN_COMBINATION ? across : 0, down >= MIN_COMBINATION ? down : 0, 0);
      }
      maskMatches.push_back(match);
    }
  }

  // The order filterCombinationsWithSameStones sorts them in, from the same
  // keys and the same sort.
  bonusKeys.clear();
  for (std::size_t i = 0; i < maskMatches.size(); ++i) {
    const MaskMatch& match = maskMatches[i];
    const int across = match.sides[0] + match.sides[1];
    const int down = match.sides[2] + match.sides[3];
    const int length = match.square ? across + down + 1
                                    : (across >= MIN_COMBINATION ? across : 0) + (down >= MIN_COMBINATION ? down : 0);
    bonusKeys.push_back({match.bonus->combinationPriority(), length, i});
  }
  if (bonusKeys.size() >= 2) misc::ArrayUtils::sortFunc(bonusKeys, compareBonusKeys);

  // A match survives when it shares no place with any match sorted before
  // it (places stand for stones one to one: every stone is on its place),
  // and when not all its stones are netted.
  std::uint64_t earlier[8] = {};
  for (const BonusKey& key : bonusKeys) {
    const MaskMatch& match = maskMatches[key.index];
    const std::uint32_t* listed = maskListed.data() + match.at;
    const int total = match.sides[0] + match.sides[1] + match.sides[2] + match.sides[3] + (match.square ? 1 : 0);
    const int across = match.sides[0] + match.sides[1];
    const int down = match.sides[2] + match.sides[3];
    // What the combination lists: a line drops an axis short of two.
    auto kept = [&](int k) {
      if (match.square) return true;
      return k < across ? across >= MIN_COMBINATION : k < across + down ? down >= MIN_COMBINATION : true;
    };
    if (filterSame) {
      std::uint64_t mine[8] = {};
      mine[match.central / 64] |= std::uint64_t{1} << (match.central % 64);
      for (int k = 0; k < total; ++k)
        if (kept(k)) mine[listed[k] / 64] |= std::uint64_t{1} << (listed[k] % 64);
      std::uint64_t shared = 0;
      for (std::size_t k = 0; k < words; ++k) {
        shared |= mine[k] & earlier[k];
        earlier[k] |= mine[k];
      }
      if (shared) continue;
    }
    GameStone* stone = areaStones[match.central];
    bool netted = stone->netLevel > 0;
    for (int k = 0; netted && k < total; ++k)
      if (kept(k)) netted = areaStones[listed[k]]->netLevel > 0;
    if (netted) continue;
    // The combination as the plain search makes it.
    auto fillList = [&](SideList& out, int from, int to) {
      out.clear();
      for (int k = from; k < to; ++k) out.push_back(areaStones[listed[k]]);
    };
    std::shared_ptr<Combination> made;
    if (match.square) {
      fillList(hLine, 0, across);
      fillList(vLine, across, across + down);
      fillList(diagonalLine, across + down, total);
      made = takeCombination(stone, stone->lastMove, &hLine, &vLine, &diagonalLine);
    } else {
      const bool hasAcross = across >= MIN_COMBINATION;
      const bool hasDown = down >= MIN_COMBINATION;
      if (hasAcross) fillList(hLine, 0, across);
      if (hasDown) fillList(vLine, across, across + down);
      made = takeCombination(stone, stone->lastMove, hasAcross ? &hLine : nullptr, hasDown ? &vLine : nullptr);
    }
    made->effectTemp = match.bonus;
    roomFor(result);
    result.push_back(std::move(made));
  }
  return true;
}

}  // namespace vantrel::game
