#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/AbstractStonePathfinder.h"

namespace vantrel {
class FieldBuilderDO;
}

namespace vantrel::game {

class ArrayGameCellPool;
class Direction;
class FieldTable;
namespace generators {
class GeneratorContainer;
class RandomGenerator;
}  // namespace generators
namespace selector {
class Area;
class IStoneSelector;
namespace cells {
class ICellSelector;
}
}  // namespace selector

// The level's fall controller. Gravity runs in steps: each step moves every
// free stone by at most one cell, straight along its cell's fall direction
// or, when that way is closed, diagonally (a slide); teleports and gaps
// (null cells and free flowers) are passed within the step, and empty spawn
// cells get a new stone in the same step. The timeline locks each moved
// stone until its step completes, so a stone advances one cell per completed
// step.
//
// A step runs once per timeline frame during a cascade: the working lists
// are members reused every step, stones are visited through raw pointers,
// gap passages use pooled cell arrays and path items come from PathItemPool.
// The random draws (spawn order shuffles, unique-stone chance) are part of
// the replayed game: their number and order must not change.
class StepStonePathFinder : public AbstractStonePathfinder {
 public:
  using CellArray = std::vector<GameCell*>;
  using SecondaryDirections = std::array<const Direction*, 2>;
  using SecondaryMap = std::map<const Direction*, SecondaryDirections>;

  // Stones free to fall now; stones whose step completed; movable stones
  // whatever their locks; teleport ends; empty stones that may be entered;
  // empty or movable stones; stones with a path; every stone but EMPTY.
  static selector::IStoneSelector* const conditionFall;
  static selector::IStoneSelector* const conditionFallFinish;
  static selector::IStoneSelector* const conditionPrimaryUnlock;
  static selector::cells::ICellSelector* const teleporCells;
  static selector::IStoneSelector* const emptyAllowMove;
  static selector::IStoneSelector* const emptyOrMoveable;
  static selector::IStoneSelector* const moved;
  static selector::IStoneSelector* const all;

  // A straight fall direction to its two slide directions, in the order they
  // are tried. Other directions have none.
  static const SecondaryMap& FALL_DIRECTIONS_SECONDARY();
  static SecondaryMap initFallDirectionSecondary();

  StepStonePathFinder();
  ~StepStonePathFinder() override;

  bool doExecuteCycleEnd(const std::string& mode, int levelState) override;
  std::string executeCycleEndMechanic() override;
  void cameraIsChanging() override;
  void cameraWasChanged() override;
  void setField(GameField* field) override;
  void resetPrimaryDirectionsCache() override;
  void buildTeleportsDirections() override;
  // Every setting brings the stones' fall speed back to rest.
  void lock(bool value) override;
  bool lock() const override { return _locked; }
  const StoneList& findStonesPaths() override;
  void findSpawnPoint() override;
  const CellList& getSpawnCells() override { return _spawnCells; }
  GameCell* getTeleportInCell(GameCell* cell) override;
  GameCell* getTeleportOutCell(GameCell* cell) override;

  virtual void findPath();
  virtual void analizePrimaryAvaliableCells();
  virtual void unlockPrimaryCells(GameCell* cell);
  virtual const StoneList& finishPathfinding();
  virtual void moveByPrimaryTrajection();
  // Where a stone falling into the gap comes out, or null; appends the gap
  // cells passed, last passed first.
  virtual GameCell* getExitCell(GameCell* gap, CellArray& fallThruPath);
  virtual void swap(GameStone* stone, GameCell* from, GameCell* to, bool teleport, const CellArray* fallThruPath);
  virtual bool moveNextPrimary(GameCell* cell);
  virtual bool moveNextSecondary(GameCell* cell);
  virtual void addTeleport(GameStone* stone, GameCell* from, GameCell* to);
  virtual void spawnStones();
  virtual void generateStone(GameCell* spawnCell, GameCell* target, const CellArray* fallThruPath);
  virtual void updateUniqueForSpawnedStone(GameStone& stone, int posX, int posY);

  // A flower with no net, amber, sand or ink element.
  bool isFlower(const GameCell* cell) const;
  // A null cell or a free flower.
  bool canFallThru(const GameCell* cell) const;
  bool canFallThruSecondary(const GameCell* cell) const;
  GameCell* getNextCell(GameCell* cell, const Direction* direction);
  // On the board, under the camera and not a null cell.
  bool active(int x, int y) const;
  // Searches left out because the board had not changed since a search that
  // changed nothing.
  int skippedSearches() const { return _skippedSearches; }
  // Steps taken as quiet rest steps without the walk.
  int quietSteps() const { return _quietSteps; }
  // Quiet or unchanged idle steps repeated without a look, the board's
  // change count not having moved since.
  int repeatedSteps() const { return _repeatedSteps; }
  // Rest steps taken from the one walk of restOf, without selectFalling.
  int restOnlySteps() const { return _restOnlySteps; }
  // Steps right after a step with moves taken without the search.
  int afterMovesSteps() const { return _afterMovesSteps; }
  // Stones the search left unvisited because no way from their place leads
  // to a place that takes a stone (they were marked as visited).
  int restingSkipped() const { return _restingSkipped; }
  // Columns whose listed stones the search passed over whole: marked by the
  // search before and resting again.
  int markedColumns() const { return _markedColumns; }
  // Searches left out after a search that found no stone to visit and
  // changed nothing, the walk between them answering as before.
  int quietSearchesLeftOut() const { return _quietSearchesLeftOut; }
  // With the shortcuts off: stones taken as resting that the full search
  // moved all the same (the tests expect none).
  int restingMoved() const { return _restingMoved; }
  // Off: every step walks and searches as if nothing were known of the
  // board before it (the steps' outcome is the same either way).
  void useShortcuts(bool value) { _shortcuts = value; }

 protected:
  // The board the finder works on; null before setField.
  FieldTable* table() const;

  // The work arrays' room, handed from a board's finder to the next one's.
  struct KeptArrays;
  static KeptArrays* keptArrays();
  void takeArrays(KeptArrays& kept);
  void giveArrays(KeptArrays& kept);
  // Room in the work arrays for a board of that size, and in the gap
  // passages' arrays.
  void keepRoomFor(int width, int height);
  void keepGapRoom();
  // The board size the arrays last got room for.
  std::size_t _roomSize = 0;

  std::shared_ptr<generators::RandomGenerator> _random;
  std::shared_ptr<generators::GeneratorContainer> _generator;
  std::shared_ptr<FieldBuilderDO> _fieldBuilderDo;
  std::map<int, std::shared_ptr<const Direction>> _teleportDirections;
  std::map<int, GameCell*> _teleporsIn;
  CellList _spawnCells;
  // Raw: the lists live for one step, during which no stone leaves the board.
  std::vector<GameStone*> _stonesToMove;
  std::vector<GameStone*> _stonesFinished;
  StoneList _movedStones;
  const StoneList _emptyArray;
  std::unique_ptr<ArrayGameCellPool> _fallThruPool;
  GameField* _field = nullptr;
  bool _updatePrimaryDirs = true;
  bool _reverseSearch = false;

 private:
  // The visits' grid, left for the spawn that follows them.
  bool _gridKept = false;
  INJECT_DECLARE();

  // The dead-end gaps of this step and the gaps on the current search path,
  // one stamp per cell (x + y * width), so that emptying them costs nothing.
  bool isDeadEnd(const GameCell* cell) const;
  void markDeadEnd(const GameCell* cell);
  std::size_t cellIndex(const GameCell* cell) const;
  void prepareCellMarks();
  const SecondaryDirections* secondaryOf(const Direction* fallDirection) const;
  // Whether every slide moveNextSecondary would try from the cell is turned
  // away at its first test; the slide after a failed fall, left out then.
  bool slidesClosed(const GameCell* cell) const;
  bool slideAfterFall(GameCell* cell);
  // The step on a board touched since the last one, or not repeated.
  [[gnu::noinline]] const StoneList& changedStep(bool counted);
  // The step right after a search that moved stones, nothing but views
  // having run since: true when its search would move and spawn nothing.
  // Once the moved stones are found locked in place, the primary ways are
  // brought up to date whatever the answer.
  [[gnu::noinline]] bool nothingAfterMoves();
  void afterMovesStep();
  // Every cell and stone where it says it is after that search.
  bool idleAfterMoves() const;
  bool _afterMoves = false;
  bool _movesInPlace = false;
  // Lists the falling and the finished stones; true when nothing can move.
  bool selectFalling();
  // A board at rest whose rest step would change nothing, told mostly from
  // plain flags (the stones' rules are asked only where they leave doubt).
  bool quietRest();
  // QUIET as quietRest; REST: at rest, and the step would only bring the
  // primary ways up to date, count the spawn cells down, mark the stones
  // listed in _stonesToMove and take the landings listed in _stonesFinished.
  enum class Rest : unsigned char { NONE, QUIET, REST };
  Rest restOf();
  // The step on a board where nothing can move, without the search; false
  // when something may.
  bool restStep();
  // Inline (in the source): every move adds its points so, and without
  // views most are dropped before the place is asked.
  void pathItem(GameStone& stone, int x, int y, bool fallThu);

  // What the search reads of one place, and what it may write there.
  struct PlaceMark {
    const GameCell* cell = nullptr;
    const GameStone* stone = nullptr;
    const Direction* direction = nullptr;
    int teleportIn = 0;
    int teleportOut = 0;
    int clinch = 0;
    int spawnInARow = 0;
    unsigned bits = 0;
    bool operator==(const PlaceMark&) const = default;
  };
  // The rules the walks read, as bits of a mark.
  static constexpr unsigned EMPTY_ALLOWS_MOVE = 1u << 8;
  static constexpr unsigned FALLS = 1u << 9;
  static constexpr unsigned MOVABLE = 1u << 10;
  static constexpr unsigned DESTROYED_FINISHED = 1u << 11;
  // Returns the mark's bits; clears _inPlace for a cell or stone off its place.
  unsigned markPlace(PlaceMark& mark, GameCell* cell, int x, int y);
  void markPlaces(std::vector<PlaceMark>& marks);
  // Every place as in _idleMarks (and each where it says it is).
  bool placesAsIdle();
  void forgetIdle() {
    _idle = false;
    _repeat = Repeat::NONE;
    _quietSearch = false;
  }
  // What the quiet rest step and the unchanged idle step leave: the finder's
  // own bookkeeping, nothing on the board.
  void quietStep();
  void idleStep();
  void restOnlyStep();

  // What a search meets, taken in the walk before it (x + y * width): the
  // places of listed stones (the walk's answers, WALK_LISTED_AT), and the
  // moving places (one stamp per walk), first the open ones (they take a
  // stone or pass one on, or hold a stone the search visits though it is
  // not listed), then every listed one with a way into a moving one. A
  // listed stone off the moving places fails however and whenever the
  // search reaches it, and a failing visit changes nothing but visit marks:
  // such stones are only marked.
  unsigned nextPlaceStamp(int width, int height);
  void openPlace(int index, int x, unsigned stamp);
  // False when the walk could not tell them.
  bool spreadMoving();
  std::vector<unsigned> _movingAt;
  // The latest stamp of any moving place in each column (x).
  std::vector<unsigned> _movingColumnAt;
  unsigned _kindStamp = 0;
  int _kindsWidth = 0;
  bool _kindsTaken = false;
  // One slot per place: a place enters once per stamp.
  std::vector<int> _frontier;
  std::size_t _frontierEnd = 0;
  std::vector<GameStone*> _resting;
  int _restingSkipped = 0;
  int _markedColumns = 0;
  // The last search visited no stone (the spread reached no listed place),
  // put no stone into a cell and gave none a path (it may have marked
  // resting stones, taken landings and counted spawn cells down); with the
  // same walk answers, no landing, the same primary marks and no spawn cell
  // that could spawn, the next search would change nothing but the spawn
  // counts.
  bool _quietSearch = false;
  // The last walk was kept and every place it asked answered as kept (the
  // same stone, and the same bits but those of WALK_SAME_IGNORES).
  bool _walkSame = false;
  // The stones the last search's visit list held.
  std::size_t _visitsListed = 0;
  int _quietSearchesLeftOut = 0;
  bool spawnsOnlyCount() const;
  bool countSpawnsDown();
  // Whether a spawn cell not locked still counts down.
  bool spawnsCounting() const;
  // The step after a quiet one that only counted spawn cells down, on a
  // board nothing but that step's report touched since: the walk answers as
  // before, and the search is left out again and counts them down again.
  void countAgain();
  // The step's rest test found the board kept from rest.
  bool _restNone = false;
  int _countsRepeated = 0;

 public:
  // Steps taken as the quiet count-down before them, without the walk.
  int countsRepeated() const { return _countsRepeated; }

 private:
  bool onlyFlagsSinceWalk() const;
  int _restOnlySteps = 0;
  int _afterMovesSteps = 0;
  int _restingMoved = 0;

  std::vector<unsigned> _deadAndCells;
  std::vector<char> _inSearch;
  unsigned _step = 0;
  // Set by a step without the search that found no stone with a path.
  bool _restWithoutPaths = false;
  bool _atRest = false;
  bool _pathsSeen = false;
  int _marksWidth = 0;
  std::vector<GameStone*> _scratch;
  // The places after the last search, when it changed none of them.
  std::vector<PlaceMark> _idleMarks;
  // What the last search wrote: set by any change it made.
  bool _searchChanged = false;
  std::size_t _visits = 0;
  std::vector<char> _processedBefore;
  bool _idle = false;
  bool _inPlace = true;
  int _skippedSearches = 0;
  int _quietSteps = 0;
  bool _shortcuts = true;
  // The last step wrote nothing and may be repeated as it was while the
  // caller's change count stays at _repeatAt.
  // SEARCHED: after a search that changed nothing and marked the places.
  // RESTED: after a rest step, while the count stands where the caller's
  // report of that step put it (see restAgain).
  // COUNTING: after a step whose search was left out as quiet and only
  // counted spawn cells down, the same way (see countAgain).
  enum class Repeat : unsigned char { NONE, QUIET, IDLE, SEARCHED, RESTED, COUNTING };
  Repeat _repeat = Repeat::NONE;
  std::uint64_t _repeatAt = 0;
  int _repeatedSteps = 0;
  // A repeat stands also when the caller's count moved, if every model
  // change since the last walk was told for (views move the count, not the
  // model), no place was written at since that walk, and none of its
  // answers is asked again at every walk: the board reads as it did then.
  [[gnu::noinline]] bool repeatStandsUncounted() const;
  // The test build's long way for such a step: steps and compares.
  [[gnu::noinline]] const StoneList& checkedUncountedRepeat(bool counted);
  int _uncountedRepeats = 0;
  // Every answer the last walk met (WALK_...), kept and asked alike.
  unsigned _walkSeen = 0;

 public:
  // Repeated steps taken though the caller's count had moved (only views
  // and changes named at no place ran since).
  int uncountedRepeats() const { return _uncountedRepeats; }

 private:

  // ---- the search's and the primary ways' own look-ups ----
  // The board's grid as it stands for one search (no cell is replaced
  // during one), so that a look-up is a range test and an index.
  void takeGrid();
  GameCell* cellAt(int x, int y) const {
    if (x < 0 || x >= _gridWidth || y < 0 || y >= _gridHeight) return nullptr;
    return _gridCells[static_cast<std::size_t>(x + y * _gridWidth)].get();
  }
  // getNextCell and active on the kept grid.
  GameCell* nextCell(GameCell* cell, const Direction* direction);
  bool activeAt(int x, int y) const;
  // What a primary way passes: an empty place, a movable stone, a free flower.
  static bool passesPrimary(const GameCell* cell);
  // unlockPrimaryCells on a grid taken once for every walk.
  template <class Grid>
  void walkPrimary(GameCell* cell, const Grid& grid);
  const std::shared_ptr<GameCell>* _gridCells = nullptr;
  int _gridWidth = 0;
  int _gridHeight = 0;
  const selector::Area* _gridActive = nullptr;
  // The listed stones the search visits, in list order (resting ones left
  // out while the shortcuts are on), at the front of room that only grows.
  std::vector<GameStone*> _toVisit;
  // --- What a search moved (the cells' placement log) ---
 public:
  // Steps whose moved stones were listed from the placement log.
  int placedListings() const { return _placedListings; }

 private:
  int _placedListings = 0;
  // On a board where no stone held a path before the search, only stones
  // the search put into a cell hold one after it: the moved stones are
  // listed from those cells instead of the whole board.
  const StoneList& movedFromPlacements();
  std::vector<const GameCell*> _placed;
  std::vector<int> _placedAt;
  bool _placedKnown = false;

  // --- Idle marks only where no change count stands in for them ---
  // After a search that changed nothing: the places' marks (for a step the
  // caller's change count does not cover), or only whether they are all in
  // place (a counted step).
  void takeIdleMarks();
  bool idleMarked() const { return _idle && !_idleWithoutMarks; }
  bool _stepCounted = false;
  bool _idleWithoutMarks = false;
  // Whether the listing walk of this step found every cell and stone where
  // it says it is; UNKNOWN outside the step.
  enum class WalkInPlace : unsigned char { UNKNOWN, NO, YES };
  WalkInPlace _walkInPlace = WalkInPlace::UNKNOWN;

  // --- The place that kept the board from rest last (x + y * width) ---
  // A place whose stone holds a path, takes a stone, or may move unmarked.
  bool notAtRest(const GameCell* cell, const GameStone* stone, int x, int y) const;
  int _notAtRest = -1;

  // --- A rest step followed by nothing but its own report ---
 public:
  // Steps taken after a rest step without the walk of restOf.
  int restsRepeated() const { return _restsRepeated; }

 private:
  // The step after a rest step on a board nothing else touched since.
  void restAgain();
  // The last walk of restOf met destroyed stones whose landing it left.
  bool _finishedLeft = false;
  int _restsRepeated = 0;

  // --- The listing walk's answers kept between walks ---
 public:
  // Listing walks that took the answers of places nothing wrote at since
  // the walk before from that walk.
  int keptWalks() const { return _keptWalks; }
  // Listing walks, kept or not.
  int walks() const { return _walks; }
  // Every move of the model count since the last step (modelNow now) was
  // told for, and no place written at was lost: the next step keeps the
  // answers.
  bool changesTold(std::uint64_t modelNow) const {
    return _modelAfterGiven && !_touchLost && modelNow == _modelAfter + _namedChanges;
  }
  // The moves told since the last step, and the count after it.
  std::uint64_t movesTold() const { return _namedChanges; }
  std::uint64_t modelAfterStep() const { return _modelAfter; }

 private:
  // One place's answer to the listing walk, as bits (WALK_...).
  struct Walked {
    GameStone* stone = nullptr;
    unsigned bits = 0;
  };
  unsigned walkPlace(const GameCell* cell, const GameStone* stone, int x, int y) const;
  void dropWalked() {
    _walkedKept = false;
    _restKept = false;
    _quietSearch = false;
  }
  std::vector<Walked> _walked;
  // The places written at since the last walk (_touchedAt): one stamp per
  // walk. A volatile answer (WALK_VOLATILE) is asked again whatever the stamp.
  std::vector<unsigned> _touchMarks;
  std::vector<unsigned> _touchColumns;
  // The same for the writes that may change the primary ways (_waysTouchedAt).
  std::vector<unsigned> _waysTouchMarks;
  std::vector<unsigned> _waysTouchColumns;
  // The rows written at per column since the rest test's and the primary
  // ways' last look (_restRowsAt, _waysRowsAt): on boards of up to 32 rows
  // a look asks again only those rows and the ones that answered.
  std::vector<RowsWritten> _restRows;
  std::vector<std::uint32_t> _waysRows;
  // The answers stand for every place not stamped: only the step itself
  // and the counted actions wrote since the walk.
  bool _walkedKept = false;
  const std::shared_ptr<GameCell>* _walkedGrid = nullptr;
  int _keptWalks = 0;
  int _walks = 0;

  // --- Whole columns of the listing walk taken again ---
 public:
  // Columns whose part of the lists was taken from the walk before.
  int keptColumns() const { return _keptColumns; }

 private:
  // A column's part of a walk's lists, and every answer it met.
  struct WalkedColumn {
    unsigned from = 0;
    unsigned count = 0;
    unsigned seen = 0;
    // Every stone the column lists was marked as visited when the search
    // after this walk left no moving place in the column (only the searches
    // unmark, and only stones on moving places).
    bool marked = false;
    // The rows of its open places (WALK_OPEN) and of its answers asked
    // again at every walk (WALK_VOLATILE), on boards of 32 rows at most.
    std::uint32_t open = 0;
    std::uint32_t again = 0;
  };
  // The walk's listed stones, their places (x + y * width) and the columns'
  // parts, each part at its column's own place (x * height): a column taken
  // whole from the walk before keeps its part where it is. One set is used
  // (_listedNow).
  std::array<std::vector<GameStone*>, 2> _listedOf;
  std::array<std::vector<int>, 2> _listedAtOf;
  std::array<std::vector<WalkedColumn>, 2> _columnsOf;
  unsigned char _listedNow = 0;
  unsigned _listedCount = 0;
  // _stonesToMove is this walk's list as it made it.
  bool _listedFromWalk = false;
  // ... held in the columns' parts only, not yet put into _stonesToMove.
  bool _walkListed = false;
  // Puts the walk's list into _stonesToMove, in the columns' order.
  void gatherListed();
  // The fall codes asked since the last walk that asked every place, one
  // bit each (spreadMoving).
  unsigned _fallsSeen = 0;
  int _keptColumns = 0;

  // The places the search put a stone into, one bit each (movedFromPlacements).
  std::vector<std::uint64_t> _placedBits;
  // The end of a step that may have moved stones: their list, and what a
  // step with moves changes for the next one.
  [[gnu::noinline]] const StoneList& listMoved();

  // --- The primary ways' places kept between walks ---
 public:
  // Primary ways told from the places' bits of the walk before, asked
  // again only where the listing walk's answers were.
  int keptPrimaryWays() const { return _keptPrimaryWays; }
  // Primary ways whose marks were brought up to date from the places that
  // changed, without the walks.
  int updatedPrimaryWays() const { return _updatedPrimaryWays; }

 private:
  // The walks over the cells themselves (the reference, and the way when
  // nothing is kept).
  void walkPrimaryFromEveryCell();
  // Each place's bits for the walks (PRIMARY_...) and its way on, taken
  // again only at the places written at since the image; false when the
  // ways cannot be told on the grid's places. Fresh: right after this
  // step's walk, whose plain answers (WALK_PLAIN) tell the stones' part.
  bool takePrimaryPlaces(bool kept, bool fresh);
  // Set by a step's walk until its search starts.
  bool _walkFresh = false;
  struct PrimaryWay {
    const GameCell* cell = nullptr;
    const Direction* direction = nullptr;
    int teleportIn = 0;
    int clinch = 0;
  };
  std::vector<PrimaryWay> _primaryWays;
  std::vector<std::uint16_t> _primaryPlace;
  // The place each primary way leads to (x + y * width), or -1.
  std::vector<int> _primaryNext;
  // Whether any place of a column has PRIMARY_ASK (x).
  std::vector<unsigned char> _primaryAskColumn;
  // The rows of each column with PRIMARY_ASK (x), on boards of up to 32 rows.
  std::vector<std::uint32_t> _primaryAskRows;
  const std::shared_ptr<GameCell>* _primaryGrid = nullptr;
  int _primaryWidth = 0;
  int _primaryHeight = 0;
  // The image stands as taken after the walk that left _primaryStamp, of
  // which _primaryKept walks had been kept.
  bool _primaryKnown = false;
  // The last takePrimaryPlaces found every way as before.
  bool _primaryWaysStood = false;
  // The ways' graph: the places leading into each place (_primaryFrom from
  // _primaryFromAt[i] to _primaryFromAt[i + 1]), and whether the ways hold
  // no loop and lead into no drop cell.
  void takePrimaryGraph();
  std::vector<int> _primaryFromAt;
  std::vector<int> _primaryFrom;
  bool _primaryPlain = false;
  // The places whose bits changed at the last takePrimaryPlaces.
  std::vector<int> _primaryChanged;
  // The kept marks brought up to date on a plain graph from the changed
  // places, listing the places whose mark changed; false when that is left
  // to the walks.
  bool updatePrimaryMarks();
  std::vector<int> _primaryWritten;
  std::vector<int> _scratchAt;
  int _updatedPrimaryWays = 0;
  unsigned _primaryStamp = 0;
  int _primaryKept = 0;
  int _keptPrimaryWays = 0;

  // --- The rest test's answers kept between rest tests ---
 public:
  // Rest tests that took the answers of places nothing wrote at since the
  // rest test before.
  int keptRestTests() const { return _keptRestTests; }

 private:
  // One place's answer to the rest test, as bits (REST_...).
  struct RestAnswer {
    GameStone* stone = nullptr;
    unsigned bits = 0;
  };
  static RestAnswer restPlace(const GameCell* cell, int x, int y);
  // Whether each place answered anything at the last rest test that walked
  // the whole board. They stand while no walk ran since (the touch stamp is
  // the one they were taken at) and nothing but counted actions wrote: a
  // place that answered nothing and was not written at answers nothing.
  std::vector<unsigned char> _restAsk;
  // Whether any place of a column answered anything then (x), and the
  // touch stamp its answers stand at (its places written at since are
  // stamped with it or a later one).
  std::vector<unsigned char> _restAskColumn;
  // The rows of each column that answered anything (x), as _restAsk.
  std::vector<std::uint32_t> _restAskRows;
  std::vector<unsigned> _restColumnAt;
  const std::shared_ptr<GameCell>* _restGrid = nullptr;
  unsigned _restStamp = 0;
  bool _restKept = false;
  int _keptRestTests = 0;

  // --- the moving part's own helpers ---
  // movedFromPlacements' selection of one logged cell as it stands.
  static bool placedMoved(const GameCell& cell);

  // --- the places the search's own writes filled ---
  // The search's exchanges and spawns set the bits of the places they wrote
  // in _placedBits (x * height + y; read and cleared by movedFromPlacements)
  // and count the entries they made in the placement log. While every entry
  // of the log is theirs, movedFromPlacements reads the bits alone.
  void startOwnPlaced();
  void layOutOwnPlaced();
  // A place on the grid taken (x, y inside it).
  void ownPlaced(int x, int y) {
    const auto at = static_cast<std::size_t>(x * _ownBitsHeight + y);
    if ((at >> 6) < _placedBits.size()) _placedBits[at >> 6] |= std::uint64_t{1} << (at & 63u);
  }
  std::size_t _ownLogged = 0;
  // GameCell::placementLogs() when the search started with the log given.
  unsigned _ownLogAt = 0;
  bool _ownLogOn = false;
  // The table's size the bits are laid out for.
  int _ownBitsWidth = 0;
  int _ownBitsHeight = 0;

  // --- a written column's part of the lists from its written rows ---
  // The rows each column listed at its last look (WALK_LISTED, x): a
  // written column asks only the rows written at since the last walk (the
  // walk half of _restRowsAt) and its volatile ones, and takes the rest of
  // its part from the walk before without visiting the places.
  std::vector<std::uint32_t> _listedRows;
 public:
  // Written columns taken from their written and volatile rows alone.
  int rowsColumns() const { return _rowsColumns; }

 private:
  int _rowsColumns = 0;

  // --- the search on a board found all in place ---
  // Set for the visits when the step's walk found every cell and stone at
  // its own place (the swap then needs no look-up to tell it).
  bool _searchInPlace = false;
  // ... and a listed stone's own visit leaves the name of its place to the
  // end of the visits, which name it only where the stone's mark changed.
  bool _visitsNamedLater = false;
  bool listedHere(const GameCell* cell, const GameStone* stone) const;

  // --- a visit's way through a gap ---
  bool moveThroughGap(GameStone* stone, GameCell* cell, GameCell* gap);
  // A null gap the search would find no exit through, told without it.
  bool gapLeadsOff(const GameCell* gap) const;
  // spawnStones' spawn through a gap; whether it asked the generator.
  bool spawnThroughGap(GameCell* cell);

  // --- the fall's set-up searches and lock, asked what they change ---
  // (Out of line, in their own source: the steps' build stays as it is.)
  // The spawn cells just found (_spawnCells, in the scan's order) are the
  // last search's at the same places; records them for the next.
  [[gnu::noinline]] bool spawnCellsStand(int width, int height);
  struct SpawnPlace {
    const GameCell* cell = nullptr;
    int at = 0;
    bool operator==(const SpawnPlace&) const = default;
  };
  std::vector<SpawnPlace> _spawnPlaces;
  // A step while the fall is locked (or without a board): it writes
  // nothing, and the answers stand on a board.
  [[gnu::noinline]] const StoneList& lockedStep(bool onBoard);
  // The teleports found are the ones the maps were built from, at the same
  // places.
  [[gnu::noinline]] bool teleportsStand(const std::vector<GameCell*>& found) const;
};

}  // namespace vantrel::game
