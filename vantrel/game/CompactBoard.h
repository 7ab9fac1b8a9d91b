#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "vantrel/game/GameCell.h"

namespace vantrel::game {

class FieldTable;
class GameStone;
class StoneType;

// What the whole-board searches read of every table position, kept in flat
// arrays by the board as it changes, so a search need not visit each cell,
// stone and rules object (each on its own cache lines, the kind behind a
// virtual call).
//
// Kept by: GameCell::putStone and the cell's clearing (the stone of a slot),
// GameStone::updateStoneInfo (its relative type), GameStone::setPosition
// (whether it stands where it says). Each bound cell knows its slot's column
// and row; each stone standing in a cell links back to it. Those writers
// only mark the slot: one bit in its row's dirty word and the row's bit in
// a word of dirty rows (a fall writes a slot many times between two
// searches, and marking it again costs the same few instructions). `sync`
// reads the marked slots row by row, so the copy is in step after a sync,
// not before, and no unmarked slot is looked at. Cells the table swaps or
// replaces are found by `sync`, which rebinds the slots that differ. The
// table counts its cell writes (`FieldTable::cellWrites`): while the count
// and the table are the ones of the last sync that left every slot bound to
// the table's cell, nothing can differ and `sync` returns at once; else it
// compares the table's cells with the bound ones (one flat compare). The
// test build still compares every slot with the plain read at every search.
//
// A stone put into a second cell while the first still holds it (a swap
// does this for a moment) leaves one holder the stone does not link back to;
// `unlinkedHolders` counts those over all boards, and while any exist `sync`
// reads every slot afresh.
class CompactBoard {
 public:
  CompactBoard() = default;
  ~CompactBoard();
  CompactBoard(const CompactBoard&) = delete;
  CompactBoard& operator=(const CompactBoard&) = delete;

  // Brings every slot in step with the table's cells (rebinding the ones
  // that changed); false when the copy cannot serve (no table, or a table
  // wider than 64 columns).
  bool sync(const FieldTable& table);
  // Whether sync would return at once for the table with these cells and
  // cell-write count, told without its call.
  bool current(const FieldTable* table, const void* cells, std::uint64_t writes) const {
    return _unlinked == 0 && _dirtyRows == 0 && table == _trustedTable && cells == _trustedCells &&
           writes == _trustedWrites;
  }

  int width() const { return _width; }
  int height() const { return _height; }
  // Row by row, x + y * width: the bound cell, its stone (a null cell's
  // too) or null.
  GameCell* const* cells() const { return _cells.data(); }
  GameStone* const* stones() const { return _stones.data(); }
  // The stones' relative types with a border of two null places on every
  // side, stride width + 4; null without a stone.
  const StoneType* const* types() const { return _types.data() + 2 + 2 * stride(); }
  int stride() const { return _width + 4; }
  // One word per row, bit x for column x: the stone there says it stands
  // on (x, y).
  const std::uint64_t* home() const { return _home.data(); }
  // Likewise: the stone there has the same relative type as the one to its
  // right (sameRight) or below (sameBelow); a place without a stone, and the
  // table's edge, match nothing.
  const std::uint64_t* sameRight() const { return _sameRight.data(); }
  const std::uint64_t* sameBelow() const { return _sameBelow.data(); }
  // Likewise: the cell is a plain GameCell holding a plain GameStone with the
  // regular rules, no effect and no delayed explosion, so that what the
  // searches ask of them can be read from their fields. Those classes and
  // rules change only with a new stone, cell or rules object (the hooks
  // below); a delayed explosion only ever ends, which leaves the bit clear
  // where it could be set (the plain path is then merely not taken).
  //
  // After a whole rewrite the bits of the rewritten slots are clear until
  // first asked for here: the match search does not read them.
  const std::uint64_t* plain() const {
    if (_plainPending) mendPlain();
    return _plain.data();
  }

  // --- Kind masks, for the possible-move search ---
  // One word per row for each kind, bit x for column x: the stone there has
  // that relative type. Kinds are indexed by StoneType::id(); a type outside
  // 0..StoneType::COUNT is in no mask. Null for such a type.
  //
  // A sync that reads most of the board leaves all of them (masks, packed
  // words, counts, kinds present) to be made from the types when first
  // asked for: the match search reads none of them.
  const std::uint64_t* kindRows(const StoneType* type) const;
  // Bit k: some slot holds a stone of the kind with id k.
  std::uint64_t kindsPresent() const {
    keepKinds();
    return _present;
  }
  // Every kind kindsPresent could show after a sync of the table, perhaps
  // more, told without one: the kinds of the last reads and of the stones
  // now in the marked slots. All kinds while only a sync can tell (the
  // table's cells changed, or a stone has two holders). Kept until the
  // next write or read of a slot.
  std::uint64_t kindsAtMost(const FieldTable& table) const;
  // Kinds 0..StoneType::COUNT.
  static constexpr int KINDS = 39;
  // --- end of kind masks ---

  // --- Written slots, for a reader keeping its own copy of the board ---
  // Every slot a writer's hook marked since the last clearWritten, read by a
  // sync since or not, and every slot whose cell or stone had a value written
  // through valuesWritten (layers, levels, paint): one word per
  // row, bit x for column x. Complete only while every slot stays bound to
  // the table's cell (see `current`; a cell write moves the table's count).
  std::uint64_t writtenRow(int y) const {
    return _written[static_cast<std::size_t>(y)] | _dirty[static_cast<std::size_t>(y)];
  }
  void clearWritten();
  // The set bits of a row word. std::popcount without a popcnt instruction
  // in the target is a library call; this is a dozen inline instructions.
  static int bitCount(std::uint64_t v) {
    v -= (v >> 1) & 0x5555555555555555ULL;
    v = (v & 0x3333333333333333ULL) + ((v >> 2) & 0x3333333333333333ULL);
    v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((v * 0x0101010101010101ULL) >> 56);
  }
  // A value of the cell or of its stone that the searches do not read was
  // written (a layer, a level, the paint): the slot the cell is bound to
  // joins the written ones, with no read of it at the next sync. Nothing
  // for a cell bound to no board.
  static void valuesWritten(const GameCell& cell) {
    CompactBoard* board = cell._compact;
    if (board == nullptr) return;
    ++board->_epoch;
    board->_written[static_cast<std::size_t>(cell._compactY)] |= std::uint64_t{1} << cell._compactX;
  }
  // Moves on with every writer's hook (and a sync's read of marked slots):
  // while it stands and every slot stays bound (`bound`), no cell's stone,
  // no stone's kind, effect or position, and no hooked value was written.
  std::uint64_t epoch() const { return _epoch; }
  // Every slot is bound to the table's cell as the last sync left them, the
  // table's cell-write count unchanged since (marks may wait for a sync).
  bool bound(const FieldTable& table) const;

  // The cell goes away or leaves the table.
  void release(GameCell* cell);

  // Holders of a stone that links back to another cell, over every board.
  static long unlinkedHolders() { return _unlinked; }

  // The plain read of one slot as the searches would make it, for checks.
  struct Slot {
    GameCell* cell;
    GameStone* stone;
    const StoneType* type;
    bool home;
  };
  static Slot read(const FieldTable& table, int x, int y);
  // Every slot compared with the plain read after a sync; the first slot
  // that differs as its index, or -1.
  long firstStale(const FieldTable& table) const;

 private:
  friend class GameCell;
  // The board writers' hook (GameCell's): the slot at (x, y) is to be read
  // at the next sync. A cell marks only the slot it is bound to; marking a
  // slot twice is marking it once.
  void mark(int x, int y) {
    ++_epoch;
    _dirty[static_cast<std::size_t>(y)] |= std::uint64_t{1} << x;
    _dirtyRows |= std::uint64_t{1} << (y & 63);
  }
  void resize(int width, int height);
  void bind(int index, GameCell* cell);
  void readSlot(int index);
  // Reads the marked slots of a row (the kinds and pairs mended place by
  // place, or left for remakeKinds), of every row.
  template <bool placeByPlace>
  void readRow(int y);
  void readMarked();
  // The kind masks and counts made anew from the types.
  void remakeKinds();
  // The pairs of every row made anew from the types.
  void remakePairs();
  // The kinds brought in step with the types when a whole read left them;
  // the readers' copy is the one board, so the const is theirs only.
  void keepKinds() const {
    if (_kindsStale) const_cast<CompactBoard*>(this)->remakeKinds();
  }
  // The plain bits of the slots a whole read left, read now (those marked
  // since wait for their sync).
  void mendPlain() const;
  // The kind masks, packed words, counts and kinds present wait for
  // remakeKinds.
  bool _kindsStale = false;
  // Per row, bit x: the slot's plain bit waits for mendPlain (and is clear
  // meanwhile); _plainPending while any does.
  mutable std::vector<std::uint64_t> _plainStale;
  mutable bool _plainPending = false;
  // Per row, bit x: the slot is marked. Bit (y mod 64) of _dirtyRows: some
  // row y' = y mod 64 may hold marks.
  std::vector<std::uint64_t> _dirty;
  std::uint64_t _dirtyRows = 0;
  // Per row, bit x: the slot was marked and read since clearWritten.
  std::vector<std::uint64_t> _written;
  void unbindAll();

  int _width = 0;
  int _height = 0;
  std::vector<GameCell*> _cells;
  std::vector<GameStone*> _stones;
  std::vector<const StoneType*> _types;
  std::vector<std::uint64_t> _home;
  std::vector<std::uint64_t> _sameRight;
  std::vector<std::uint64_t> _sameBelow;
  std::vector<std::uint64_t> _plain;
  // Per row, bit x: the bound cell is a plain GameCell (a cell's class is
  // its own for life, so this is told at the binding).
  std::vector<std::uint64_t> _cellPlain;
  // Each slot's column, row and bit in the packed words (zero without
  // them), so that the writers' hooks need no division.
  struct Place {
    unsigned __int128 packedBit;
    int x;
    int y;
    // Its place in _types.
    int typeAt;
  };
  std::vector<Place> _places;
  // Kind masks: (StoneType::COUNT + 1) blocks of `_height` rows.
  std::vector<std::uint64_t> _kinds;
  // Stones of each kind; bit k of _present while kind k has any.
  std::vector<int> _kindCount;
  void setType(const Place& place, const StoneType* type);
  void changeType(const Place& place, const StoneType** at, const StoneType* was, const StoneType* type);
  void setKind(const Place& place, const StoneType* was, const StoneType* type);

  static inline long _unlinked = 0;

  // Moves on with every writer's hook and every slot read: kindsAtMost's
  // kept answer holds while it stands.
  std::uint64_t _epoch = 1;
  mutable std::uint64_t _kindsEpoch = 0;
  mutable std::uint64_t _kindsKept = 0;

  // --- Trust and packed kind masks ---
 public:
  // Kind masks of the whole table in one wide word per kind: bit
  // x + y * (width + 1) for (x, y), each row followed by one bit that is
  // never set, so that a shift by one or two places along a row brings in
  // nothing of the next. Only for tables of at most 128 such bits; null
  // otherwise, or for a type outside the kinds.
  using Wide = unsigned __int128;
  const Wide* packedKind(const StoneType* type) const;
  // The same by kind id (0..StoneType::COUNT), null without packed words.
  const Wide* packedKind(int id) const {
    keepKinds();
    return _packs ? _packed + id : nullptr;
  }
  int packedStride() const { return _width + 1; }
  // The bits of an area's places, and of those not in its first (last)
  // column; the area must lie inside a packed table.
  struct PackedArea {
    Wide all;
    Wide notFirst;
    Wide notLast;
  };
  const PackedArea& packedArea(int x0, int y0, int width, int height) {
    // Areas rarely change: the last one is kept.
    if (_areaKey[0] == x0 && _areaKey[1] == y0 && _areaKey[2] == width && _areaKey[3] == height) return _area;
    return makePackedArea(x0, y0, width, height);
  }
  // packedArea of the places of [x0, x1) x [y0, y1) inside the table, the
  // bounds as an area keeps them (unclamped); null when it holds none. The
  // any-move search asks this at every call with the same area.
  const PackedArea* packedAreaWithin(int x0, int y0, int x1, int y1) {
    // The kept bits' place, not a pointer read back: the search's next
    // reads need not wait for one.
    if (_withinKey[0] == x0 && _withinKey[1] == y0 && _withinKey[2] == x1 && _withinKey[3] == y1)
      return _withinSome ? &_withinArea : nullptr;
    return makePackedAreaWithin(x0, y0, x1, y1);
  }
  // The place of a packed bit.
  int packedX(int bit) const { return _bitX[static_cast<std::size_t>(bit)]; }
  int packedY(int bit) const { return _bitY[static_cast<std::size_t>(bit)]; }

 private:
  const PackedArea& makePackedArea(int x0, int y0, int width, int height);
  const PackedArea* makePackedAreaWithin(int x0, int y0, int x1, int y1);
  PackedArea areaBits(int x0, int y0, int width, int height) const;
  void distrust() { _trustedTable = nullptr; }
  void trust(const FieldTable& table);
  // What the last sync that left every slot bound to the table's cell saw.
  const FieldTable* _trustedTable = nullptr;
  const void* _trustedCells = nullptr;
  std::uint64_t _trustedWrites = 0;
  std::vector<unsigned char> _bitX;
  std::vector<unsigned char> _bitY;
  PackedArea _area{};
  int _areaKey[4] = {-1, -1, -1, -1};
  // packedAreaWithin's last answer; the empty key's null is always right.
  PackedArea _withinArea{};
  bool _withinSome = false;
  int _withinKey[4] = {0, 0, 0, 0};
  // The packed words of each kind, held here rather than behind a pointer
  // of their own, which every any-move search would wait for first; the
  // kinds present beside them. All zero while the table does not pack.
  bool _packs = false;
  std::uint64_t _present = 0;
  Wide _packed[KINDS] = {};
};

}  // namespace vantrel::game
