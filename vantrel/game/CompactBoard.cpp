#include "vantrel/game/CompactBoard.h"

#include <algorithm>
#include <bit>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stones/PlainRules.h"

namespace vantrel::game {

CompactBoard::~CompactBoard() { unbindAll(); }

void CompactBoard::unbindAll() {
  distrust();
  for (GameCell* cell : _cells) {
    if (cell && cell->_compact == this) {
      cell->_compact = nullptr;
      cell->_compactX = -1;
      cell->_compactY = -1;
    }
  }
}

void CompactBoard::resize(int width, int height) {
  ++_epoch;
  unbindAll();
  _width = width;
  _height = height;
  const auto size = static_cast<std::size_t>(width * height);
  _cells.assign(size, nullptr);
  _stones.assign(size, nullptr);
  _types.assign(static_cast<std::size_t>((width + 4) * (height + 4)), nullptr);
  _home.assign(static_cast<std::size_t>(height), 0);
  _sameRight.assign(static_cast<std::size_t>(height), 0);
  _sameBelow.assign(static_cast<std::size_t>(height), 0);
  _plain.assign(static_cast<std::size_t>(height), 0);
  _cellPlain.assign(static_cast<std::size_t>(height), 0);
  _plainStale.assign(static_cast<std::size_t>(height), 0);
  _plainPending = false;
  _kindsStale = false;
  _kinds.assign(static_cast<std::size_t>((StoneType::COUNT + 1) * height), 0);
  _kindCount.assign(static_cast<std::size_t>(StoneType::COUNT + 1), 0);
  _present = 0;
  const int packedBits = (width + 1) * height;
  const bool packs = width > 0 && height > 0 && packedBits <= 128;
  _packs = packs;
  for (Wide& word : _packed) word = 0;
  _bitX.assign(packs ? 128 : 0, 0);
  _bitY.assign(packs ? 128 : 0, 0);
  for (int bit = 0; packs && bit < packedBits; ++bit) {
    _bitX[static_cast<std::size_t>(bit)] = static_cast<unsigned char>(bit % (width + 1));
    _bitY[static_cast<std::size_t>(bit)] = static_cast<unsigned char>(bit / (width + 1));
  }
  _dirty.assign(static_cast<std::size_t>(height), 0);
  _dirtyRows = 0;
  _written.assign(static_cast<std::size_t>(height), 0);
  _places.resize(size);
  for (std::size_t i = 0; i < size; ++i) {
    Place& place = _places[i];
    place.x = static_cast<int>(i) % width;
    place.y = static_cast<int>(i) / width;
    place.packedBit = packs ? Wide{1} << (place.x + place.y * (width + 1)) : 0;
    place.typeAt = (place.x + 2) + (place.y + 2) * (width + 4);
  }
  for (int& key : _areaKey) key = -1;
  for (int& key : _withinKey) key = 0;
  _withinSome = false;
}

namespace {

void setBit(std::uint64_t& word, int x, bool on) {
  const std::uint64_t bit = std::uint64_t{1} << x;
  word = on ? word | bit : word & ~bit;
}

// The kind mask block of a type, or -1.
static_assert(StoneType::COUNT < 64, "one bit per kind in kindsPresent");
static_assert(CompactBoard::KINDS == StoneType::COUNT + 1, "a packed word per kind");
int kindIndex(const StoneType* type) {
  const int id = type ? type->id() : -1;
  return id >= 0 && id <= StoneType::COUNT ? id : -1;
}

}  // namespace

// A table that does not pack has no packed bits: its words stay zero.
[[gnu::always_inline]] inline void CompactBoard::setKind(const Place& place, const StoneType* was, const StoneType* type) {
  const int y = place.y;
  const std::uint64_t bit = std::uint64_t{1} << place.x;
  const Wide packedBit = place.packedBit;
  if (const int k = kindIndex(was); k >= 0) {
    _kinds[static_cast<std::size_t>(k * _height + y)] &= ~bit;
    _packed[static_cast<std::size_t>(k)] &= ~packedBit;
    if (--_kindCount[static_cast<std::size_t>(k)] == 0) _present &= ~(std::uint64_t{1} << k);
  }
  if (const int k = kindIndex(type); k >= 0) {
    _kinds[static_cast<std::size_t>(k * _height + y)] |= bit;
    _packed[static_cast<std::size_t>(k)] |= packedBit;
    ++_kindCount[static_cast<std::size_t>(k)];
    _present |= std::uint64_t{1} << k;
  }
}

inline void CompactBoard::setType(const Place& place, const StoneType* type) {
  const StoneType** at = _types.data() + place.typeAt;
  const StoneType* const was = *at;
  // The pair bits only ever change with a place's type, so an unchanged
  // type leaves them right (a stone moving home, a put of a like stone).
  if (was != type) changeType(place, at, was, type);
}

inline void CompactBoard::changeType(const Place& place, const StoneType** at, const StoneType* was,
                                     const StoneType* type) {
  // Kinds left for remakeKinds are made from the types alone.
  if (!_kindsStale) setKind(place, was, type);
  *at = type;
  // The pairs the place is part of: with its left, right, upper and lower
  // neighbours (the border is null; a pair needs a stone on both sides).
  const int x = place.x;
  const int s = stride();
  const auto row = static_cast<std::size_t>(place.y);
  const bool some = type != nullptr;
  const std::uint64_t bit = std::uint64_t{1} << x;
  // At x = 0 the left bit is no bit.
  const std::uint64_t left = bit >> 1;
  std::uint64_t right = _sameRight[row] & ~(bit | left);
  if (some && type == at[1]) right |= bit;
  if (some && type == at[-1]) right |= left;
  _sameRight[row] = right;
  setBit(_sameBelow[row], x, some && type == at[s]);
  if (row > 0) setBit(_sameBelow[row - 1], x, some && at[-s] == type);
}

std::uint64_t CompactBoard::kindsAtMost(const FieldTable& table) const {
  if (_unlinked != 0 || &table != _trustedTable || table.cells() != _trustedCells || table.cellWrites() != _trustedWrites)
    return ~std::uint64_t{0};
  if (_kindsEpoch == _epoch) return _kindsKept;
  keepKinds();
  // A slot's kind changes only with a write, which marks it.
  std::uint64_t kinds = _present;
  for (std::uint64_t rows = _dirtyRows; rows; rows &= rows - 1) {
    for (int y = std::countr_zero(rows); y < _height; y += 64) {
      for (std::uint64_t bits = _dirty[static_cast<std::size_t>(y)]; bits; bits &= bits - 1) {
        const GameCell* cell = _cells[static_cast<std::size_t>(std::countr_zero(bits) + y * _width)];
        const GameStone* stone = cell ? cell->getStone().get() : nullptr;
        if (const int k = kindIndex(stone ? stone->stoneType() : nullptr); k >= 0) kinds |= std::uint64_t{1} << k;
      }
    }
  }
  _kindsEpoch = _epoch;
  _kindsKept = kinds;
  return kinds;
}

const CompactBoard::Wide* CompactBoard::packedKind(const StoneType* type) const {
  keepKinds();
  const int k = kindIndex(type);
  return k >= 0 && _packs ? _packed + k : nullptr;
}

CompactBoard::PackedArea CompactBoard::areaBits(int x0, int y0, int width, int height) const {
  const int s = _width + 1;
  Wide row = 0;
  for (int x = 0; x < width; ++x) row |= Wide{1} << (x0 + x);
  const Wide first = Wide{1} << x0;
  const Wide last = Wide{1} << (x0 + width - 1);
  PackedArea area{};
  for (int y = y0; y < y0 + height; ++y) {
    area.all |= row << (y * s);
    area.notFirst |= (row & ~first) << (y * s);
    area.notLast |= (row & ~last) << (y * s);
  }
  return area;
}

const CompactBoard::PackedArea& CompactBoard::makePackedArea(int x0, int y0, int width, int height) {
  _area = areaBits(x0, y0, width, height);
  _areaKey[0] = x0;
  _areaKey[1] = y0;
  _areaKey[2] = width;
  _areaKey[3] = height;
  return _area;
}

const CompactBoard::PackedArea* CompactBoard::makePackedAreaWithin(int x0, int y0, int x1, int y1) {
  const int left = std::max(x0, 0);
  const int top = std::max(y0, 0);
  const int width = std::min(x1, _width) - left;
  const int height = std::min(y1, _height) - top;
  _withinSome = width > 0 && height > 0 && _packs;
  if (_withinSome) _withinArea = areaBits(left, top, width, height);
  _withinKey[0] = x0;
  _withinKey[1] = y0;
  _withinKey[2] = x1;
  _withinKey[3] = y1;
  return _withinSome ? &_withinArea : nullptr;
}

const std::uint64_t* CompactBoard::kindRows(const StoneType* type) const {
  keepKinds();
  const int k = kindIndex(type);
  return k >= 0 && _height > 0 ? _kinds.data() + k * _height : nullptr;
}

void CompactBoard::bind(int index, GameCell* cell) {
  distrust();
  GameCell*& slot = _cells[static_cast<std::size_t>(index)];
  const Place& place = _places[static_cast<std::size_t>(index)];
  if (slot && slot->_compact == this && slot->_compactX == place.x && slot->_compactY == place.y) {
    slot->_compact = nullptr;
    slot->_compactX = -1;
    slot->_compactY = -1;
  }
  // A cell binds to one slot: where it was bound before forgets it.
  if (cell && cell->_compact) cell->_compact->release(cell);
  slot = cell;
  if (cell) {
    cell->_compact = this;
    cell->_compactX = place.x;
    cell->_compactY = place.y;
  }
  setBit(_cellPlain[static_cast<std::size_t>(place.y)], place.x, cell && stones::exactly<GameCell>(*cell));
  readSlot(index);
}

namespace {

bool plainSlot(const GameCell* cell, const GameStone* stone) {
  if (!cell || !stone || !stones::exactly<GameCell>(*cell)) return false;
  const stones::RegularStoneInfo* rules = stones::regularRules(*stone);
  return rules && rules->storedEffect() == StoneEffect::NONE;
}

// plainSlot's stone half: the cell's is told at the binding.
[[gnu::always_inline]] inline bool plainStone(const GameStone& stone) {
  const stones::RegularStoneInfo* rules = stones::regularRules(stone);
  return rules && rules->storedEffect() == StoneEffect::NONE;
}

}  // namespace

void CompactBoard::readSlot(int index) {
  const Place& place = _places[static_cast<std::size_t>(index)];
  _dirty[static_cast<std::size_t>(place.y)] |= std::uint64_t{1} << place.x;
  readRow<true>(place.y);
}

// The marked slots of the row, one after another; what their reads tell
// of home and plain is gathered and merged into the row's words at the end.
template <bool placeByPlace>
[[gnu::always_inline]] inline void CompactBoard::readRow(int y) {
  const auto row = static_cast<std::size_t>(y);
  const std::uint64_t marked = _dirty[row];
  if (!marked) return;
  _dirty[row] = 0;
  _written[row] |= marked;
  ++_epoch;
  const int w = _width;
  GameCell* const* cells = _cells.data() + y * w;
  GameStone** stones = _stones.data() + y * w;
  const StoneType** types = _types.data() + 2 + (y + 2) * (w + 4);
  const Place* places = _places.data() + y * w;
  std::uint64_t home = 0;
  std::uint64_t plain = 0;
  for (std::uint64_t bits = marked; bits; bits &= bits - 1) {
    const int x = std::countr_zero(bits);
    GameCell* cell = cells[x];
    GameStone* stone = cell ? cell->_stone.get() : nullptr;
    stones[x] = stone;
    const StoneType* type = nullptr;
    if (stone) {
      type = stone->stoneType();
      home |= static_cast<std::uint64_t>(stone->posX() == x && stone->posY() == y) << x;
      if constexpr (placeByPlace) plain |= std::uint64_t{plainStone(*stone)} << x;
    }
    if constexpr (placeByPlace) {
      if (const StoneType* was = types[x]; was != type) changeType(places[x], types + x, was, type);
    } else {
      types[x] = type;
    }
  }
  _home[row] = (_home[row] & ~marked) | home;
  if constexpr (placeByPlace) {
    _plain[row] = (_plain[row] & ~marked) | (plain & _cellPlain[row]);
    _plainStale[row] &= ~marked;
  } else {
    // Read when first asked for; only a plain cell's slot can have the bit.
    _plain[row] &= ~marked;
    if (const std::uint64_t stale = marked & _cellPlain[row]) {
      _plainStale[row] |= stale;
      _plainPending = true;
    }
  }
}

void CompactBoard::mendPlain() const {
  bool pending = false;
  for (int y = 0; y < _height; ++y) {
    const auto row = static_cast<std::size_t>(y);
    // A slot marked since its read may hold a stone that is gone: it waits
    // for its sync, which reads the bit.
    const std::uint64_t due = _plainStale[row] & ~_dirty[row];
    GameStone* const* stones = _stones.data() + y * _width;
    std::uint64_t plain = 0;
    for (std::uint64_t bits = due; bits; bits &= bits - 1) {
      const int x = std::countr_zero(bits);
      if (const GameStone* stone = stones[x]) plain |= std::uint64_t{plainStone(*stone)} << x;
    }
    const_cast<CompactBoard*>(this)->_plain[row] |= plain;
    _plainStale[row] &= ~due;
    pending |= _plainStale[row] != 0;
  }
  _plainPending = pending;
}

void CompactBoard::readMarked() {
  const std::uint64_t rows = _dirtyRows;
  _dirtyRows = 0;
  // A board written over for the most part (a shuffle, a level's start):
  // the masks of the kinds and pairs are made anew from the types at once,
  // which costs less than mending them place by place. Half the slots fill
  // at least half the rows, so the marks are counted only then.
  bool whole = false;
  if (_height > 64 || 2 * bitCount(rows) >= _height) {
    long marked = 0;
    for (std::uint64_t r = rows; r; r &= r - 1)
      for (int y = std::countr_zero(r); y < _height; y += 64)
        marked += bitCount(_dirty[static_cast<std::size_t>(y)]);
    whole = 2 * marked >= static_cast<long>(_width) * _height;
  }
  for (std::uint64_t r = rows; r; r &= r - 1) {
    for (int y = std::countr_zero(r); y < _height; y += 64) {
      if (whole)
        readRow<false>(y);
      else
        readRow<true>(y);
    }
  }
  // Only the pairs are the search's; the kinds wait until first asked for.
  if (whole) {
    remakePairs();
    _kindsStale = true;
  }
}

void CompactBoard::remakePairs() {
  const int w = _width;
  const int s = stride();
  for (int y = 0; y < _height; ++y) {
    // The border columns and rows are null: the edge pairs with nothing,
    // and a read past the row's end reads border.
    const StoneType* const* row = _types.data() + 2 + (y + 2) * s;
    std::uint64_t some = 0;
    std::uint64_t right = 0;
    std::uint64_t below = 0;
#ifdef __SSE2__
    // Two places at a time: equal pointers are two equal halves.
    const __m128i none = _mm_setzero_si128();
    std::uint64_t nulls = 0;
    auto equal = [](__m128i a, __m128i b) {
      const __m128i halves = _mm_cmpeq_epi32(a, b);
      return static_cast<std::uint64_t>(
          _mm_movemask_pd(_mm_castsi128_pd(_mm_and_si128(halves, _mm_shuffle_epi32(halves, 0xB1)))));
    };
    for (int x = 0; x < w; x += 2) {
      const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      nulls |= equal(here, none) << x;
      right |= equal(here, _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 1))) << x;
      below |= equal(here, _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + s))) << x;
    }
    // Past the row's end is border.
    some = ~nulls & (w >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << w) - 1);
#else
    for (int x = 0; x < w; ++x) {
      const StoneType* type = row[x];
      some |= std::uint64_t{type != nullptr} << x;
      right |= std::uint64_t{type == row[x + 1]} << x;
      below |= std::uint64_t{type == row[x + s]} << x;
    }
#endif
    _sameRight[static_cast<std::size_t>(y)] = right & some;
    _sameBelow[static_cast<std::size_t>(y)] = below & some;
  }
}

void CompactBoard::remakeKinds() {
  _kindsStale = false;
  const int w = _width;
  const int h = _height;
  const int s = w + 4;
  // Only the kinds present hold bits to clear (no mask changed while they
  // waited).
  for (std::uint64_t kinds = _present; kinds; kinds &= kinds - 1) {
    const int k = std::countr_zero(kinds);
    std::fill_n(_kinds.begin() + k * h, h, 0);
    _packed[k] = 0;
  }
  std::uint64_t present = 0;
  const Place* place = _places.data();
  for (int y = 0; y < h; ++y) {
    const StoneType* const* row = _types.data() + 2 + (y + 2) * s;
    std::uint64_t* kindRow = _kinds.data() + y;
    for (int x = 0; x < w; ++x, ++place) {
      const int k = kindIndex(row[x]);
      if (k < 0) continue;
      kindRow[k * h] |= std::uint64_t{1} << x;
      // Zero where the table does not pack.
      _packed[k] |= place->packedBit;
      present |= std::uint64_t{1} << k;
    }
  }
  _present = present;
  std::fill(_kindCount.begin(), _kindCount.end(), 0);
  for (std::uint64_t kinds = present; kinds; kinds &= kinds - 1) {
    const int k = std::countr_zero(kinds);
    const std::uint64_t* rows = _kinds.data() + k * h;
    int count = 0;
    for (int y = 0; y < h; ++y) count += bitCount(rows[y]);
    _kindCount[static_cast<std::size_t>(k)] = count;
  }
}

bool CompactBoard::bound(const FieldTable& table) const {
  return &table == _trustedTable && table.cells() == _trustedCells && table.cellWrites() == _trustedWrites;
}

void CompactBoard::clearWritten() { std::fill(_written.begin(), _written.end(), 0); }

void CompactBoard::trust(const FieldTable& table) {
  _trustedTable = &table;
  _trustedCells = table.cells();
  _trustedWrites = table.cellWrites();
}

bool CompactBoard::sync(const FieldTable& table) {
  const FieldTable::Cells* cells = table.cells();
  // Double holders: a kind change reaches only the cell the stone links to.
  const bool afresh = _unlinked != 0;
  if (_dirtyRows) readMarked();
  // No cell written since every slot was last seen bound to the table's.
  if (current(&table, cells, table.cellWrites())) return true;
  if (!cells) return false;
  const int w = cells->width();
  const int h = cells->height();
  if (w <= 0 || h <= 0 || w > 64) return false;
  if (w != _width || h != _height) resize(w, h);
  const GameCellPtr* from = &cells->getItemFast(0, 0);
  const int size = w * h;
  // Only the table's own grid counts its writes.
  const bool counted = cells == table.countedCells();
  if (!afresh) {
    // Usually nothing moved: one pass without a branch per cell tells.
    std::uintptr_t differ = 0;
    for (int i = 0; i < size; ++i)
      differ |= reinterpret_cast<std::uintptr_t>(from[i].get()) ^
                reinterpret_cast<std::uintptr_t>(_cells[static_cast<std::size_t>(i)]);
    if (differ == 0) {
      if (counted) trust(table);
      return true;
    }
  }
  bool rebound = false;
  for (int i = 0; i < size; ++i) {
    GameCell* cell = from[i].get();
    if (cell != _cells[static_cast<std::size_t>(i)]) {
      bind(i, cell);
      rebound = true;
    } else if (afresh) {
      readSlot(i);
    }
  }
  if (!rebound) {
    if (counted) trust(table);
    return true;
  }
  // Rebinding a cell that stood twice in the table clears its other slot.
  for (int i = 0; i < size; ++i)
    if (from[i].get() != _cells[static_cast<std::size_t>(i)]) return false;
  if (counted) trust(table);
  return true;
}

void CompactBoard::release(GameCell* cell) {
  if (cell->_compact != this) return;
  distrust();
  const int x = cell->_compactX;
  const int y = cell->_compactY;
  cell->_compact = nullptr;
  cell->_compactX = -1;
  cell->_compactY = -1;
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  const int index = x + y * _width;
  if (_cells[static_cast<std::size_t>(index)] != cell) return;
  _cells[static_cast<std::size_t>(index)] = nullptr;
  _cellPlain[static_cast<std::size_t>(y)] &= ~(std::uint64_t{1} << x);
  readSlot(index);
}

CompactBoard::Slot CompactBoard::read(const FieldTable& table, int x, int y) {
  GameCell* cell = table.cells()->getItem(x, y).get();
  GameStone* stone = cell ? cell->getStone().get() : nullptr;
  return {cell, stone, stone ? stone->stoneType() : nullptr, stone && stone->posX() == x && stone->posY() == y};
}

long CompactBoard::firstStale(const FieldTable& table) const {
  // A sync leaves no slot marked.
  for (int y = 0; y < _height; ++y)
    if (_dirty[static_cast<std::size_t>(y)] != 0) return static_cast<long>(std::countr_zero(_dirty[static_cast<std::size_t>(y)]) + y * _width);
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      const Slot plain = read(table, x, y);
      const auto i = static_cast<std::size_t>(x + y * _width);
      const bool home = (_home[static_cast<std::size_t>(y)] >> x & 1) != 0;
      if (plain.cell != _cells[i] || plain.stone != _stones[i] || plain.type != types()[x + y * stride()] ||
          plain.home != home)
        return static_cast<long>(i);
      // Bound cells mark their own slot: each knows its place.
      if (plain.cell && (plain.cell->_compact != this || plain.cell->_compactX != x || plain.cell->_compactY != y))
        return static_cast<long>(i);
      if (((_cellPlain[static_cast<std::size_t>(y)] >> x & 1) != 0) !=
          (plain.cell && stones::exactly<GameCell>(*plain.cell)))
        return static_cast<long>(i);
      // Set only where the classes and rules allow it (clear may be stale
      // after a delayed explosion ended).
      if ((_plain[static_cast<std::size_t>(y)] >> x & 1) && !plainSlot(plain.cell, plain.stone))
        return static_cast<long>(i);
      // A bit left for mendPlain is clear meanwhile, and only a plain
      // cell's waits.
      if ((_plainStale[static_cast<std::size_t>(y)] >> x & 1) &&
          ((_plain[static_cast<std::size_t>(y)] >> x & 1) || !(_cellPlain[static_cast<std::size_t>(y)] >> x & 1) ||
           !_plainPending))
        return static_cast<long>(i);
      const StoneType* right = x + 1 < _width ? read(table, x + 1, y).type : nullptr;
      const StoneType* below = y + 1 < _height ? read(table, x, y + 1).type : nullptr;
      const bool sameRight = (_sameRight[static_cast<std::size_t>(y)] >> x & 1) != 0;
      const bool sameBelow = (_sameBelow[static_cast<std::size_t>(y)] >> x & 1) != 0;
      if (sameRight != (plain.type && plain.type == right) || sameBelow != (plain.type && plain.type == below))
        return static_cast<long>(i);
      // In the mask of its own kind and in no other (once made).
      for (int k = 0; !_kindsStale && k <= StoneType::COUNT; ++k) {
        const bool in = (_kinds[static_cast<std::size_t>(k * _height + y)] >> x & 1) != 0;
        if (in != (kindIndex(plain.type) == k)) return static_cast<long>(i);
        if (_packs && in != ((_packed[static_cast<std::size_t>(k)] >> (x + y * (_width + 1)) & 1) != 0))
          return static_cast<long>(i);
      }
    }
  }
  // The counts of the kinds follow the masks; the packed words hold no
  // bit between rows or past the table.
  const int packedBits = (_width + 1) * _height;
  const Wide places = !_packs ? 0 : packedBits >= 128 ? ~Wide{0} : (Wide{1} << packedBits) - 1;
  Wide rowEnds = 0;
  for (int y = 0; _packs && y < _height; ++y) rowEnds |= Wide{1} << (_width + y * (_width + 1));
  for (int k = 0; !_kindsStale && k <= StoneType::COUNT; ++k) {
    if ((_packed[static_cast<std::size_t>(k)] & (~places | rowEnds)) != 0) return 0;
    int count = 0;
    for (int y = 0; y < _height; ++y)
      count += __builtin_popcountll(_kinds[static_cast<std::size_t>(k * _height + y)]);
    if (count != _kindCount[static_cast<std::size_t>(k)] || (count > 0) != (_present >> k & 1)) return 0;
  }
  return -1;
}

}  // namespace vantrel::game
