#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::misc::sort {
class CombinationBonusesSort;
}

namespace vantrel::game {

class BonusCollector;
class Combination;
class Direction;
class ExplosionEffect;
class GameCell;
class GameField;
class GameStone;
class StoneType;
namespace directionRules {
class IDirectionRule;
}
namespace generators {
class RandomGenerator;
}

// Finds the matches on the board: around each given stone the equal
// neighbours on both axes and on the diagonals make one combination, which
// is labelled with the bonus its shape creates; the strongest come first
// and combinations that share stones are dropped. Also finds the stone an
// ice cream rolls into.
//
// This runs at every cycle end and many times per board build, so the
// searches work on raw stone and cell pointers and on static scratch lists
// shared by every finder: searches must not run nested or in parallel. A
// board without matches costs no allocation.
//
// Stand-ins the walks make for stones that explode later belong to the
// finder: combinations hold raw pointers to them, so they are kept while a
// result the finder made and someone still holds lists them (or someone
// holds the stand-in itself); the others are dropped when the next search
// starts, their memory recycled.
class CombinationFinder : public foundation::Object {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using CombinationList = std::vector<std::shared_ptr<Combination>>;
  // From this many stones findAll reads the whole area at once.
  static constexpr std::size_t WHOLE_AREA_FROM = 16;
  // The room of the finder's own move list from the start, which the move
  // lists of its callers trade buffers with: theirs get as much when they
  // are made, so that no short one goes round to be outgrown in a move.
  static constexpr std::size_t MOVE_LIST_ROOM = 128;
  // The room of the list of every combination a finder made (a busy
  // board's hints hold nearly three hundred at a time), kept from one
  // board's finder to the next.
  static constexpr std::size_t MADE_LIST_ROOM = 512;
  // A side or axis list: board stones, nearest first.
  using SideList = std::vector<GameStone*>;
  using DirectionList = std::vector<const Direction*>;

  // Equal neighbours one axis needs for a line of three.
  static constexpr int MIN_COMBINATION = 2;

  static misc::sort::CombinationBonusesSort& combinationSorter();
  // An empty combination, as new, from the idle ones (which keep their
  // lists' room) or else made; its last holder's drop keeps it idle again.
  // For makers outside the finder: bonus pairs make several a move.
  static std::shared_ptr<Combination> keptCombination();
  // Scratch of the ice-cream search.
  static DirectionList allowedDirections;
  // The neighbours on each side of the current central stone, nearest first.
  static SideList leftHelper;
  static SideList rightHelper;
  static SideList topHelper;
  static SideList bottomHelper;
  // The two sides enclosing each corner, indexed like Direction::DIAGONAL.
  static const std::array<SideList*, 4> horizontal;
  static const std::array<SideList*, 4> vertical;
  // Scratch of the diagonal search.
  static SideList list;

  CombinationFinder();
  ~CombinationFinder() override;

  virtual void setField(GameField* field);
  // Appends every match around the stones (stones locked for combinations
  // are skipped), labels each combination in `result` with its bonus, then
  // sorts and filters `result`. Returns it.
  virtual CombinationList& findAll(const StoneList& stones, bool filterSame, CombinationList& result);
  // Sorts by bonus priority, then drops overlapping combinations (when
  // filterSame) and those whose every stone is netted.
  virtual void filterCombinationsWithSameStones(CombinationList& combinations, bool filterSame);
  virtual bool isAllStonesBlocked(const Combination& combination);
  virtual bool isUsedInCombination(const Combination& combination, const CombinationList& combinations);
  // Fills `side` with the equal neighbours of the stone in `direction`;
  // left empty when invert equals that direction. A stand-in listed there
  // lasts until the next search starts.
  virtual void selectStones(GameStone* stone, const Direction* invert, directionRules::IDirectionRule* checkRule,
                            bool onlySimpleCombinations, const Direction* direction, SideList& side);
  // Appends at most one combination around the stone to `output`. `invert`
  // is the side not to look at (the swap partner's), or null.
  virtual void find(GameStone* stone, const Direction* invert, directionRules::IDirectionRule* checkRule,
                    CombinationList& output, bool onlySimpleCombinations = false);
  virtual int getSum();
  // A square around the stone at (x, y) from the filled side lists, or null.
  virtual std::shared_ptr<Combination> findSquare(GameStone* stone, const StoneType* type, int x, int y,
                                                  directionRules::IDirectionRule* checkRule,
                                                  bool onlySimpleCombinations);
  // The list itself when it holds at least `min` stones, else null.
  virtual SideList* checkedLineList(SideList* stones, int min);
  // Neighbours one axis needs, given the other axis.
  virtual int getMinLength(bool onlySimpleCombinations, const SideList* otherLine);
  // Called by a subclass whose getMinLength is: one beside a crossing line
  // of at least `length` stones unless only simple ones are asked, else
  // MIN_COMBINATION, and which keeps checkedLineList. The swap search then
  // applies that rule itself for `owner` (the subclass's own class: one
  // below it could change the rule).
  void minLengthRule(const std::type_info& owner, std::size_t length) {
    _minLengthOwner = &owner;
    _singleBeside = length;
  }
  virtual void findSwipeCombination(CombinationList& result, GameStone* swipeStone);
  // Tries the straight directions from a random start; null when none gives
  // a stone.
  virtual std::shared_ptr<GameStone> findRandomIceCreamMergeStone(GameStone* iceCreamStone,
                                                                  const Direction* parentDirection);
  // The free neighbour; else a RANDOM duplicate on the neighbouring cell
  // when any stone lies further that way in the active area; else null.
  virtual std::shared_ptr<GameStone> getIceCreamMergeStoneByDirection(GameStone* iceCreamStone,
                                                                      const Direction* direction);

  // The stone is the combination's central stone or one of its stones.
  static bool contain(const Combination& combination, const GameStone* stone);

  CombinationList findAll(const StoneList& stones, bool filterSame = true);
  // The next findAll over this very list may leave out each stone's first
  // test (two of its kind along the sides, two deep): the caller made it
  // over the whole table. Taken only while the active area is the table.
  void sidesTested(const StoneList* stones) { _sidesTested = stones; }

  // The search of find as if `stone` stood on (x, y) with `previous` as the
  // first stone of each walk (find passes the stone in the cell there). The
  // possible-move search uses it to try a swap without making it. With a
  // null output nothing is built: the answer tells whether a combination
  // would be appended (a simple search then draws no random number).
  bool findAt(GameStone* stone, int x, int y, GameStone* previous, const Direction* invert,
              directionRules::IDirectionRule* checkRule, CombinationList* output, bool onlySimpleCombinations);
  // Inside a scope: false when the sides of (x, y) but `invert` cannot give
  // a stone of relative type `type` two neighbours under the rule.
  bool mayMatchAround(const StoneType* type, int x, int y, const Direction* invert,
                      directionRules::IDirectionRule* checkRule);
  // findAt for a stone known to be able to match, of relative type `type`.
  bool searchAround(GameStone* stone, const StoneType* type, int x, int y, GameStone* previous,
                    const Direction* invert, directionRules::IDirectionRule* checkRule, CombinationList* output,
                    bool onlySimpleCombinations);
  // searchAround for the move list's plain trial swaps, inside a scope after
  // readWholeArea with (x, y) in the area, equal-type rule: the stone (able
  // to match, its last move set to the swap's direction) as if on (x, y),
  // coming from the `invert` side. The walks fill the axis lists directly;
  // the move, if any, goes to `output`.
  bool searchSwapRead(GameStone* stone, const StoneType* type, int x, int y, const Direction* invert,
                      CombinationList& output);
  // The move searchSwapRead lists for walks the caller made itself: the
  // axis lists as its walks fill them (taken: they are left holding what
  // the combination held), with at least two stones in all, and the first
  // stone of a square's diagonal or null. False when they make no move.
  bool takeSwapLists(GameStone* stone, SideList& horizontal, SideList& vertical, GameStone* diagonal,
                     CombinationList& output);
  // For checks: whether searchSwapRead's walks give these lists (found: 0
  // for fewer than two stones, 1 for a line, 2 for a square).
  bool walksGive(const StoneType* type, int x, int y, const Direction* invert, const SideList& horizontal,
                 const SideList& vertical, GameStone* diagonal, int found);
  // A combination as its constructor makes it, reusing one of this finder's
  // earlier results that nobody holds any more.
  std::shared_ptr<Combination> makeCombination(GameStone* stone, const Direction* direction, const SideList* horizontal,
                                               const SideList* vertical, const ExplosionEffect* effect = nullptr,
                                               const SideList* diagonal = nullptr);
  // Stand-ins kept now (for checks).
  std::size_t standInCount() const { return _standIns.size(); }
  // Empties a list of earlier results before a search refills it: the
  // combinations in it that this finder made and nobody else holds go out
  // again first, their counts untouched, until endReuse (a search's result
  // list is refilled with the same objects by moves, not copies). With
  // stand-ins kept they are simply dropped, so that the next search sees
  // them unheld.
  void reuseHeld(CombinationList& list);
  // The set-aside ones not given out go back; `list` is the refilled one,
  // whose capacity the next reuseHeld may need.
  void endReuse(const CombinationList& list);
  // Starts the reuse over at the first of the earlier results; stand-ins
  // that no held result lists any more go back for reuse.
  void recycleCombinations() {
    _recycled = 0;
    if (!_standIns.empty()) releaseStandIns();
  }
  // How getIceCreamMergeStoneByDirection would answer, without making the
  // duplicate: the free neighbour, or null with `wouldDuplicate` telling
  // whether a duplicate would be made.
  GameStone* iceCreamMergeTarget(GameStone* iceCreamStone, const Direction* direction, bool& wouldDuplicate);

  // What the searches read of one board position, looked up once per scope.
  struct Place {
    GameCell* cell = nullptr;
    // The cell's stone as it is (a null cell's too) and its relative type.
    GameStone* stone = nullptr;
    const StoneType* type = nullptr;
    // The scope the place was read in.
    unsigned epoch = 0;
    // What a search works out about the place, all unknown when it is read.
    struct Known {
      // 1 when the equal-type sides around may hold two stones, 0 when not,
      // -1 while not worked out for the whole board.
      signed char mayMatch = -1;
      // 1 when the stone passes the equal-type rule as a walk's next stone
      // after any stone that passed it, 0 when not, -1 until asked.
      signed char equalNext = -1;
      // 1 when the stone explodes later (walks list a stand-in), 0 when
      // not, -1 until asked.
      signed char delayed = -1;
      // The possible-move search's part below is read.
      bool extended = false;
    };
    Known known;
    // Read by the possible-move search, on first use.
    bool movable = false;
    // Bit i: the cell blocks swaps towards Direction::NORMAL[i].
    unsigned char swapBlocked = 0;
  };
  // The place at (x, y) when it lies in the active area and in the table and
  // has a cell; null otherwise. Valid until the scope closes (outside a
  // scope, until the next call).
  const Place* placeAt(int x, int y) const;
  // placeAt inside a scope open on this finder's board, without asking
  // whether one is.
  static const Place* scopedPlace(int x, int y) { return placeInScope(x, y); }
  static const Place* scopedExtendedPlace(int x, int y) {
    Place* place = placeInScope(x, y);
    if (place && !place->known.extended) extend(*place);
    return place;
  }
  // Inside a scope: reads the cell, stone and type of every place of the
  // active area now, in one pass, with the same-type bit masks of each row
  // (areas up to 64 wide), which lets the searches that visit them all use
  // quicker tests. Places are filled from what was read on first use.
  static void readWholeArea();
  // Inside a scope: whether the reads come out of the board's compact copy
  // (then a whole-area read costs little more than a few columns).
  static bool readsCopy();
  // After readWholeArea, for a place (x, y) of the area: whether its sides
  // but the one at `skipX`, `skipY` can give a stone of `type` two
  // equal-type neighbours. -1 when it cannot tell (no whole-area read).
  static int mayMatchInArea(const StoneType* type, int x, int y, int skipX, int skipY) {
    return mayMatchIn(_view.types, type, x, y, skipX, skipY);
  }
  // mayMatchInArea once readColumns has read the columns x - 2 to x + 2.
  static int mayMatchInColumns(const StoneType* type, int x, int y, int skipX, int skipY) {
    return mayMatchIn(_view.readTypes, type, x, y, skipX, skipY);
  }
  // Inside a scope: reads the cells, stones and types of the area's columns
  // [fromX, toX) that are not read yet (types for mayMatchInColumns).
  static void readColumns(int fromX, int toX);
  // The open scope's area and the stride of its bordered tables (two empty
  // places on every side).
  struct Area {
    int x0;
    int y0;
    int width;
    int height;
    int stride;
  };
  static Area scopeArea() {
    return {_view.x0, _view.y0, static_cast<int>(_view.width), static_cast<int>(_view.height), _view.stride};
  }
  // The types readColumns or readWholeArea read, at the area's top-left
  // place (a stone's relative type, null without a stone and on the
  // border); null before the first read.
  static const StoneType* const* readTypesAt() {
    return _view.readTypes ? _view.readTypes + 2 + 2 * _view.stride : nullptr;
  }
  // mayMatchInColumns for the place `at` of a types table, which must lie
  // in the area: whether the runs of `type` from there towards the offsets
  // a, b and c (all sides but the skipped one) hold two stones.
  static bool twoInRuns(const StoneType* const* at, const StoneType* type, int a, int b, int c) {
    // Without branches: on random boards these answers are coin flips.
    auto near = [at, type](int step) { return static_cast<unsigned>(at[step] == type); };
    auto both = [at, type, near](int step) { return near(step) & static_cast<unsigned>(at[2 * step] == type); };
    const unsigned na = near(a);
    const unsigned nb = near(b);
    const unsigned nc = near(c);
    return (both(a) | both(b) | both(c) | (na & nb) | (na & nc) | (nb & nc)) != 0;
  }
  // What the possible-move search reads of every place, on the bordered
  // grid: bits, the stone unless the cell is null, and the types.
  static constexpr unsigned char PLACE_CELL = 1;
  static constexpr unsigned char PLACE_STONE = 2;
  static constexpr unsigned char PLACE_MOVABLE = 4;
  static constexpr unsigned char PLACE_ICE_CREAM = 8;
  // The high four bits: the cell blocks swaps towards Direction::NORMAL[i].
  static constexpr int PLACE_BLOCKED_SHIFT = 4;
  struct MoveTable {
    // At the area's top-left place.
    const unsigned char* bits;
    GameStone* const* stones;
    const StoneType* const* types;
  };
  // Inside a scope: reads the whole area with the possible-move search's
  // part of every place.
  static const MoveTable& readMoveArea();
  // For a caller that reads every place of the area anyway: the table to
  // write place by place (plainMovePlace or readMovePlace into bits and
  // stones, at x + y * stride), out of readWholeArea's cells and stones
  // (at x + y * width), then moveAreaFilled. Places are written again when
  // the table is read already: the same values, as the scope's board stays.
  struct MoveFill {
    unsigned char* bits;
    GameStone** stones;
    GameCell* const* cells;
    GameStone* const* read;
  };
  static MoveFill fillMoveArea();
  static const MoveTable& moveAreaFilled();
  // A place's bits (and its stone for the table), but for the board copy's
  // plain places (MovePlace.h).
  static unsigned readMovePlace(GameCell* cell, GameStone* stone, const StoneType* type, GameStone*& out);
  // The swap block bits of a cell.
  static unsigned swapBlockBits(const GameCell& cell);
  // Null until readMoveArea in the open scope.
  static const MoveTable* moveTable() { return _view.move; }
  // placeAt with the possible-move search's part filled in.
  const Place* extendedPlaceAt(int x, int y) const;
  // The cell at (x, y) when it lies in the active area and in the table;
  // null otherwise.
  GameCell* cellAt(int x, int y) const;

  GameField* field() const { return _field; }
  // Injected in the level context; set directly where there is none.
  const std::shared_ptr<BonusCollector>& bonusCollector() const { return _bonusCollector; }
  void bonusCollector(std::shared_ptr<BonusCollector> value) { _bonusCollector = std::move(value); }
  const std::shared_ptr<generators::RandomGenerator>& random() const { return _random; }
  void random(std::shared_ptr<generators::RandomGenerator> value) { _random = std::move(value); }

  // Keeps the places of the active area at hand for the searches inside
  // it; nested scopes share the outermost one. Stones and cells of the
  // board must not change while a scope is open.
  class Scope {
   public:
    explicit Scope(const CombinationFinder& finder) {
      if (_scopeDepth > 0 && _scopeField == finder._field)
        ++_scopeDepth;
      else
        open(finder);
    }
    ~Scope() {
      if (--_scopeDepth == 0) close();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    void open(const CombinationFinder& finder);
    void close();
    static void showGrid();

    // Opened for another board than the open one: that one waits.
    bool _other = false;
  };

 private:
  INJECT_DECLARE();

  // The innermost open scope: its depth and its board.
  static inline int _scopeDepth = 0;
  static inline GameField* _scopeField = nullptr;
  // Its places: the active area's, row by row from (x0, y0).
  struct View {
    int x0;
    int y0;
    unsigned width;
    unsigned height;
    Place* places;
    unsigned epoch;
    // After readWholeArea: the stone types of the area with a border of two
    // empty rows and columns, `stride` wide.
    const StoneType* const* types;
    // The same table while only some of its columns are read.
    const StoneType* const* readTypes;
    int stride;
    const MoveTable* move;
    // The area's columns [0, readTo) are read, places and types.
    int readTo;
  };
  static inline View _view{};
  static void fillPlace(Place& place, int x, int y);
  static void startTypes();
  static int mayMatchIn(const StoneType* const* types, const StoneType* type, int x, int y, int skipX, int skipY) {
    const auto dx = static_cast<unsigned>(x - _view.x0);
    const auto dy = static_cast<unsigned>(y - _view.y0);
    if (!types || dx >= _view.width || dy >= _view.height) return -1;
    const int stride = _view.stride;
    const StoneType* const* t = types + (dx + 2) + (dy + 2) * static_cast<unsigned>(stride);
    const int skip = skipX + skipY * stride;
    auto run = [t, type, skip](int step) { return step == skip || t[step] != type ? 0 : t[2 * step] == type ? 2 : 1; };
    return run(-1) + run(1) + run(-stride) + run(stride) >= 2 ? 1 : 0;
  }
  static void extend(Place& place);
  [[gnu::always_inline]] static Place* placeInScope(int x, int y) {
    const auto dx = static_cast<unsigned>(x - _view.x0);
    const auto dy = static_cast<unsigned>(y - _view.y0);
    if (dx >= _view.width || dy >= _view.height) return nullptr;
    Place& place = _view.places[dx + dy * _view.width];
    if (place.epoch != _view.epoch) [[unlikely]]
      fillPlace(place, x, y);
    return place.cell ? &place : nullptr;
  }
  // The type of the stone at (x, y) inside the scope, or null.
  static const StoneType* typeInScope(int x, int y) {
    const Place* place = placeInScope(x, y);
    return place && place->stone ? place->type : nullptr;
  }

  // findAt without opening a scope; `own` is the place at (x, y).
  bool searchFrom(GameStone* stone, const Place* own, int x, int y, GameStone* previous, const Direction* invert,
                  directionRules::IDirectionRule* checkRule, CombinationList* output, bool onlySimpleCombinations);
  // The search once the stone is known to match.
  bool search(GameStone* stone, const StoneType* type, int x, int y, GameStone* previous, const Direction* invert,
              directionRules::IDirectionRule* checkRule, CombinationList* output, bool onlySimpleCombinations);
  // search over the whole-area read, for a cached equal-type walk that the
  // stone itself does not stop; `known` is its place in the type table.
  bool searchRead(GameStone* stone, const StoneType* type, int x, int y, const StoneType* const* known,
                  const Direction* invert, CombinationList* output, bool onlySimpleCombinations);
  // What both searches do once the four sides are walked: a square (from
  // `corner`, the first corner index or -1) beats a line; without `output`
  // only whether there is a match.
  template <class Corner>
  bool endSearch(GameStone* stone, CombinationList* output, bool onlySimpleCombinations, Corner&& corner);
  // The four sides walked with `walk(dx, dy, side, corner)`, then endSearch
  // with the first corner whose diagonal walk lists a stone.
  template <class Walk>
  bool sidesThenSquare(GameStone* stone, const Direction* invert, CombinationList* output, bool onlySimpleCombinations,
                       Walk&& walk);
  // False when the sides cannot hold two stones of the type.
  bool mayFill(const StoneType* type, int x, int y, const Direction* invert);

  GameStone* stoneAnywhere(int x, int y) const;
  static Place* lookUp(const CombinationFinder& finder, int x, int y);
  void walk(const Direction* direction, const StoneType* type, int x, int y, GameStone* previous, int maximum,
            directionRules::IDirectionRule* checkRule, SideList& side);
  // How the walks of one search read the places: only stones of the type
  // (equal-type rule), and the rule's answer read once per place.
  struct WalkMode {
    bool sameTypeOnly;
    bool cached;
  };
  static WalkMode walkMode(const StoneType* type, directionRules::IDirectionRule* checkRule);
  // For cached walks from (x, y): the place's entry in the type table when
  // it and its neighbours are read (walks to the right may still leave the
  // columns read); null otherwise.
  static const StoneType* const* knownTypes(WalkMode mode, const StoneType* type, int x, int y);
  // A walk once the first previous stone is known not to stop it.
  void steps(const Direction* direction, WalkMode mode, const StoneType* type, int x, int y, GameStone* previous,
             int maximum, directionRules::IDirectionRule* checkRule, SideList& side);
  // squareCorner once the first previous stone is known not to stop it.
  int corner(WalkMode mode, const StoneType* type, int x, int y, GameStone* previous,
             directionRules::IDirectionRule* checkRule);
  void fillSide(const StoneType* type, int x, int y, GameStone* previous, const Direction* invert,
                directionRules::IDirectionRule* checkRule, bool onlySimpleCombinations, const Direction* direction,
                SideList& side);
  // The first corner whose walk yields a stone, or -1; fills `list`.
  int squareCorner(const StoneType* type, int x, int y, GameStone* previous,
                   directionRules::IDirectionRule* checkRule);
  std::shared_ptr<Combination> makeSquare(GameStone* stone, int corner, bool onlySimpleCombinations);
  GameStone* standIn(const GameStone& stone);
  void releaseStandIns();
  // For findAll over three stones with filterSame, inside its scope: the
  // three make a line of three with no other stone of their kind beside it,
  // so each one's search gives that line, the three tie in the bonus sort
  // and the sort leaves the last one's in front, which the filter keeps
  // alone. True when that holds: only the last stone needs a search.
  bool tiedLineOfThree(const StoneList& stones);
  // After tiedLineOfThree: the last stone's combination put together off the
  // places, without its walks; false (nothing done) where its search would
  // not get to the walks the usual way.
  bool takeTiedLine(const StoneList& stones, CombinationList& result);
  // The sanitizer build's look at the long way (M3_TIED_LINE_CHECK,
  // M3_STRAIGHT_LINE_CHECK).
  void checkTiedLine(const StoneList& stones, const CombinationList& result, bool filterSame, bool straight);
  // For findAll over a few stones, inside its scope: they make one straight
  // line with no stone of their kind past its ends and too few across it
  // for a line or a square, so each one's search gives the others along
  // the line alone. Each
  // stone's combination is then put together off the places, in list order
  // (a stone whose search would not get to the walks the usual way is
  // searched); the bonuses, the sort and the filter run as after the
  // searches.
  bool straightLine(const StoneList& stones);
  void takeStraightLine(const StoneList& stones, CombinationList& result);
  // findAll over the board's compact copy, when the list is the area's
  // stones in the board's order: the answer from the copy's masks when
  // nothing can match, else (for this class with the engine's own bonus
  // rules) the matches found on the masks' candidates with combinations
  // made for the survivors only. False when it cannot answer; `result` is
  // then untouched.
  bool findAllByMasks(const StoneList& stones, bool filterSame, CombinationList& result);
  // searchSwapRead's walks from the area's place (ax, ay) into the axis
  // lists and, for a square, the diagonal one: -1 when they cannot be read
  // off the whole-area read, else 0 (no match), 1 (a line) or 2 (a square).
  int swapWalks(const StoneType* type, unsigned ax, unsigned ay, const Direction* invert);
  // The sanitizer build's look at the combination reusable() would hand out
  // next, the long way (M3_SWAP_TAKE_CHECK): aborts unless it is `taken`.
  void checkNextReusable(const Combination* taken) const;
  // takeSwapLists for the moves its quick paths leave.
  bool takeOtherSwapLists(GameStone* stone, SideList& horizontal, SideList& vertical, GameStone* diagonal,
                          CombinationList& output);
  // makeCombination taking the lists' contents (Combination::resetTaking).
  std::shared_ptr<Combination> takeCombination(GameStone* stone, const Direction* direction, SideList* horizontal,
                                               SideList* vertical, SideList* diagonal = nullptr);
  // Moves a combination a finder left behind onto _made; false when there
  // is none.
  bool adoptSpare();
  // The next combination to reuse: one reuseHeld set aside (moved out),
  // else one of _made held by nobody else; null when there is none.
  std::shared_ptr<Combination> reusable();

  std::shared_ptr<BonusCollector> _bonusCollector;
  std::shared_ptr<generators::RandomGenerator> _random;
  GameField* _field = nullptr;
  std::vector<std::shared_ptr<GameStone>> _standIns;
  // Every combination this finder made; those only held here are reused.
  std::vector<std::shared_ptr<Combination>> _made;
  std::size_t _recycled = 0;
  // Set aside by reuseHeld; from _heldAt on not given out yet.
  std::vector<std::shared_ptr<Combination>> _held;
  std::size_t _heldAt = 0;
  // The horizontal list takeSwapLists last gave room (with its vertical).
  const SideList* _roomyHorizontal = nullptr;
  // getMinLength(false, &other) by the rule minLengthRule declared.
  std::size_t minLengthBeside(const SideList& other) const {
    return other.size() >= _singleBeside ? 1 : MIN_COMBINATION;
  }
  // The swap's lines long enough by that rule (for its owner class only),
  // as checkedLineList with getMinLength would give them.
  void declaredLines(SideList& horizontal, SideList& vertical, SideList*& h, SideList*& v);
  // The class whose getMinLength minLengthRule describes; the base's never
  // lets a single stone match.
  const std::type_info* _minLengthOwner = &typeid(CombinationFinder);
  const StoneList* _sidesTested = nullptr;
  // Inside findAll over such a list: searchFrom skips the side test.
  bool _sidesKnown = false;
  std::size_t _singleBeside = SIZE_MAX;
};

using CombinationFinderPtr = std::shared_ptr<CombinationFinder>;

}  // namespace vantrel::game
