#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {

class BonusProcessor;
class Combination;
class CombinationFinder;
class CompactBoard;
class Direction;
class GameCell;
class GameField;
class GameStone;
class StoneType;
namespace directionRules {
class IDirectionRule;
}

// Lists the moves the player could make: swaps that make a match, swaps of
// two bonus stones and ice-cream moves. It only lists; ranking is the move
// analysis' job.
//
// A trial swap is searched as if the stones had changed places (the match
// finder walks from the partner's cell, skipping the side the stone came
// from), so the board is never touched; each tried stone is left with the
// tried direction as its last move and its partner with the opposite one,
// as a real swap and swap back would leave them. Expects the match finder
// to be bound to the same board.
//
// Ice-cream moves may need a new RANDOM duplicate as partner; the finder
// keeps those for its lifetime, as combinations hold raw pointers.
class CombinationHintFinder : public foundation::Object {
 public:
  using CombinationList = std::vector<std::shared_ptr<Combination>>;
  using StoneList = std::vector<GameStone*>;

  CombinationHintFinder();
  ~CombinationHintFinder() override;

  // The moves that make matches among RANDOM placeholder stones.
  virtual CombinationList findPossibleCombinationForRandomStones(GameField* field);
  // Every possible move, stones in the board's selection order and for each
  // the directions TOP, BOTTOM, LEFT, RIGHT. checkRule is the match test.
  virtual CombinationList findPossibleCombination(GameField* field, directionRules::IDirectionRule* checkRule);
  // The same moves into the caller's list, which is cleared first: a list
  // kept from one search to the next makes a warm search allocate nothing.
  void findPossibleCombination(GameField* field, directionRules::IDirectionRule* checkRule, CombinationList& result);
  // The moves of one stone, appended to `result`.
  virtual void findCombinations(GameField* field, GameStone* stone, directionRules::IDirectionRule* checkRule,
                                CombinationList& result);
  virtual bool isIceCreamSuper(const GameStone* one, const GameStone* two);
  virtual bool isIceCreamBonus(const GameStone* one, const GameStone* two);
  virtual void findCombinationsRandomStones(GameField* field, GameStone* stone, CombinationList& result);
  virtual void addBonus(GameStone* stone, GameStone* near, CombinationList& result);

  // Whether findPossibleCombination would list anything; stops at the first
  // move and changes nothing, not even last moves.
  bool hasPossibleCombination(GameField* field, directionRules::IDirectionRule* checkRule);

  static bool nearAvailable(const GameCell* near, const Direction* direction);
  static bool isBonus(const GameStone* stone, const GameStone* near);
  static bool iceCreamAvailable(const GameStone* stone, const GameCell* near, const Direction* direction);
  static bool isSuper(const GameStone* stone);
  static bool isIceCream(const GameStone* stone);
  static bool isBomb(const GameStone* stone);
  static bool isLine(const GameStone* stone);
  static bool isSquare(const GameStone* stone);
  static bool isDiagonal(const GameStone* stone);
  static bool isBonusStone(const GameStone* stone);

  // Injected in the level context; set directly where there is none.
  const std::shared_ptr<CombinationFinder>& combinationFinder() const { return _combinationFinder; }
  void combinationFinder(std::shared_ptr<CombinationFinder> value) { _combinationFinder = std::move(value); }
  const std::shared_ptr<BonusProcessor>& bonusProcessor() const { return _bonusProcessor; }
  void bonusProcessor(std::shared_ptr<BonusProcessor> value) { _bonusProcessor = std::move(value); }

 private:
  INJECT_DECLARE();

  // findPossibleCombination into `result`, which is cleared first.
  void listMoves(GameField* field, directionRules::IDirectionRule* checkRule, CombinationList& result);
  // The test build (M3_MOVE_LIST_CHECK): the moves listed stone by stone,
  // then by the masks into the same combinations; stops unless the moves
  // and the last moves left are the same.
  void checkByStones(GameField* field, directionRules::IDirectionRule* checkRule, CombinationList& result);
  // The movable live stones of the active area in the board's selection
  // order, into _stonesSelectCache.
  void selectMovable(GameField* field);
  // The moves of the movable stones, one stone at a time, into `result`.
  void movesByStones(GameField* field, directionRules::IDirectionRule* checkRule, CombinationList& result);
  // One stone's moves into `result`, or with a null result whether it has
  // any.
  bool movesOf(GameField* field, GameStone* stone, directionRules::IDirectionRule* checkRule,
               CombinationList* result);
  // The live movable stone at (x, y) inside the active area, or null.
  GameStone* movableAt(GameField* field, int x, int y) const;
  // The cell at (x, y) inside the active area of the board, or null.
  GameCell* cellIn(GameField* field, int x, int y) const;
  // movesOf over the match finder's move table (bits, stones and types at
  // the area's top-left place), for a stone on the place `at` of the area.
  bool movesInTable(const unsigned char* bits, GameStone* const* stones, const StoneType* const* types, int at,
                    int stride, GameStone* stone, directionRules::IDirectionRule* checkRule, CombinationList* result);
  bool movesOnOtherBoard(GameField* field, GameStone* stone, directionRules::IDirectionRule* checkRule,
                         CombinationList* result);
  // The ice-cream move in `direction`, appended to `result`; with a null
  // result whether there is one.
  bool iceCreamMove(GameStone* stone, GameStone* nearStone, const Direction* direction, CombinationList* result);
  // A trial swap of the stone with its partner in `direction` (`back` is
  // its opposite). canMatch caches the stone's answer: -1 until asked.
  // kindsAllow: the kinds around are already known to allow a match.
  bool trySwap(GameStone* stone, const StoneType* type, signed char& canMatch, GameStone* partner,
               const Direction* direction, const Direction* back, int x, int y,
               directionRules::IDirectionRule* checkRule, CombinationList* result, bool onlySimpleCombinations,
               bool kindsAllow = false);
  // Bit i: the cell blocks swaps towards Direction::NORMAL[i].
  static unsigned blockedTowards(const GameCell* cell);
  // The any-move search stone by stone, as confirmed moves are looked for.
  bool anyMoveByStones(GameField* field, directionRules::IDirectionRule* checkRule);
  // Inside a scope on the bound board, equal-type rule: true when the kind
  // masks of the board's compact copy show a plain line move whose stones
  // all pass; false when they show none (which proves nothing).
  bool lineMoveByMasks(GameField* field);
  // Inside a scope with the move table read, equal-type rule: for every
  // row of the area and each Direction::NORMAL[i], bit x (table column) of
  // _moveRows[4 * row + i] set when a stone of the kind at x moved that way
  // would have two of its kind in the runs ahead and across there (the
  // kinds test of a trial swap); false when the kind masks cannot serve the
  // area. With `squares`, a stone ahead and one across count only with the
  // one between them on the diagonal (a square).
  bool kindMovesByMasks(GameField* field, bool squares = false);
  // kindMovesByMasks' rows out of the board's packed kind words, all rows
  // at once (tables the packed words hold, under 64 wide), or row by row.
  void packedKindMoves(CompactBoard& board, bool squares);
  void rowKindMoves(const CompactBoard& board, bool squares);
  // movesInTable for a plain stone (the table's own, of a regular kind, no
  // bonus effect) with the equal-type rule and the engine's own per-stone
  // search, given its bits of _moveRows (bit i: Direction::NORMAL[i]): only
  // the directions the masks leave open get a trial search.
  // With `walks` (the stone's kind's walkable rows of plainBoardMoves, the
  // stone among them) the trial searches read their walks off them.
  void plainMovesInTable(const unsigned char* bits, GameStone* const* stones, int at, int stride, GameStone* stone,
                         const StoneType* type, unsigned kindMoves, CombinationList& result,
                         const std::uint64_t* walks = nullptr);
  // Inside plainBoardMoves: the trial search of the stone moved from its
  // place towards Direction::NORMAL[i] onto the area's place (x, y), its
  // walks read off its kind's walkable rows (bit x of walks[1 + y] for the
  // area's place (x, y), three empty rows above and below). False, with
  // nothing done, when a walk ends on a stone of the kind the rows leave
  // out: only the walks can tell what that one does. `sure`: the rows leave
  // out no stone of the kind in the area, so no walk can end on one.
  bool swapByMasks(GameStone* stone, const StoneType* type, int x, int y, std::size_t i, const std::uint64_t* walks,
                   bool sure, CombinationList& result);
  // Whether a stone next to the new place on one axis and one on the other
  // (no diagonal one) never make a match for the match finder.
  bool crossingPairFails();
  // The move list after kindMovesByMasks: the stones selectMovable would
  // list, the plain ones by plainMovesInTable, the others stone by stone.
  void movesByMasks(GameField* field, directionRules::IDirectionRule* checkRule, CombinationList& result);
  // movesByMasks in one pass over the move table. When every stone listed
  // is plain and on its own place: the trial searches the masks leave
  // open, then every last move written once, as the swaps would have left
  // them; otherwise the stones in the list's order, the plain ones by
  // plainMovesInTable and the rest by stoneMovesByMasks. False, with
  // nothing done, for an area too large for its row masks.
  bool plainBoardMoves(GameField* field, directionRules::IDirectionRule* checkRule, CombinationList& result);
  // --- The move list's per-stone passes ---
  // One listed stone of movesByMasks: by plainMovesInTable when the table
  // holds it on its own place with a kind of the masks and no bonus, else
  // stone by stone. Bit k of `kinds`: the kind with id k is one of the
  // masks', known once bit k of `asked` is set; both are filled as asked.
  void stoneMovesByMasks(GameField* field, directionRules::IDirectionRule* checkRule, GameStone* stone,
                         std::uint64_t& asked, std::uint64_t& kinds, CombinationList& result);
  // The kindMoves bits of _moveRows for the area's place (dx, dy).
  unsigned kindMovesAt(unsigned dx, unsigned dy) const;
  // --- end of the move list's per-stone passes ---

  // Whether a line of two neighbours on one axis is a match whatever the
  // other axis holds (the finder's arm rules may ask for more).
  bool twoMakeALine(int longest);

  std::shared_ptr<CombinationFinder> _combinationFinder;
  std::shared_ptr<BonusProcessor> _bonusProcessor;
  StoneList _stonesSelectCache;
  std::vector<std::shared_ptr<GameStone>> _duplicates;
  // The one partner of a pair move, kept for its room: the combination
  // copies it.
  std::vector<GameStone*> _partners;
  std::size_t _lastListed = 0;
  // Lines for the finder's arm rules to judge.
  StoneList _probe;
  // The axis lists of a trial swap whose walks the masks tell.
  StoneList _hLine;
  StoneList _vLine;
  std::vector<std::uint64_t> _moveRows;
  // While the any-move search reads columns from the left: the first column
  // not read yet; -1 otherwise.
  int _readTo = -1;
  // Reads the columns up to toX (exclusive) that are not read yet; true.
  bool readAhead(int toX);
};

using CombinationHintFinderPtr = std::shared_ptr<CombinationHintFinder>;

}  // namespace vantrel::game
