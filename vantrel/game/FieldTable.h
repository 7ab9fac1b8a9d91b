#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "foundation/geom/Rectangle.h"
#include "foundation/matrix/Table.h"
#include "foundation/memory/Recycler.h"
#include "foundation/misc/sort/ISorter.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/ICellTable.h"

namespace vantrel::dataSourcesObjs {
class FieldCellDataSource;
}

namespace vantrel::game {

class CompactBoard;
class StoneEffect;
class StoneType;
class StoneCounter;
namespace camera {
class CameraItem;
}
namespace generators {
class IGeneratorContainer;
class RandomGenerator;
}  // namespace generators
namespace selector {
class Area;
class ICellStoneSelector;
class IColumnSelector;
class IStoneSelector;
class SelectType;
namespace cells {
class ICellSelector;
}
}  // namespace selector
namespace tableParsers {
class ITableParser;
}

// The cells of one level's board: a width x height table, flat index
// x + y * width, x to the right and y downwards. Keeps the whole-table,
// playable and active areas, applies the level's cell records and offers
// the selections every mechanic picks its stones and cells with.
//
// Every walk goes column by column (x outer) and top to bottom (y inner):
// callers that take the first results or stop at a maximum rely on it.
// Selections append to a list the caller may hand in, so that callers that
// select every cycle clear and reuse one list instead of making new ones.
//
// Ownership: the table owns its cells (and through them the stones). The
// stone counter and the random generator are shared with the level context;
// the generator container is a back reference set by setLevel.
// Final: no class derives from it, so its callers' calls (cells, putStone, the
// sizes) are direct.
class FieldTable final : public foundation::Object, public ICellTable {
 public:
  using StoneList = std::vector<GameStonePtr>;
  using CellList = std::vector<GameCellPtr>;
  // Non-owning lists for searches that finish before the board changes:
  // they spare the reference counting of the lists above.
  using StoneRefs = std::vector<GameStone*>;
  using CellRefs = std::vector<GameCell*>;
  using Cells = vantrel::matrix::Table<GameCellPtr>;
  // Membership only, never walked: hash order cannot leak into results.
  // Its nodes are recycled: every square's explosion fills one anew.
  using StoneSet = std::unordered_set<const GameStone*, std::hash<const GameStone*>, std::equal_to<const GameStone*>,
                                      foundation::memory::RecyclingAllocator<const GameStone*>>;
  // The cells a ranked selection has taken: membership only, never walked.
  // Every ranked selection fills it anew, up to a board's cells: an open
  // table of the addresses with room for them all, so that no mark makes a
  // node. Cells change places, so the address is the key, not the place.
  class CellSet {
   public:
    // Room for `cells` marks without growing.
    void reserve(std::size_t cells);
    void clear() noexcept;
    std::size_t count(const GameCell* cell) const noexcept;
    void insert(const GameCell* cell);
    std::size_t size() const noexcept { return _marked.size(); }
    bool empty() const noexcept { return _marked.empty(); }
    // The same cells, in any order.
    bool operator==(const CellSet& other) const noexcept;

   private:
    std::size_t homeOf(const GameCell* cell) const noexcept;
    // Null where free; a power of two long, at least twice the marks.
    std::vector<const GameCell*> _slots;
    std::vector<const GameCell*> _marked;
  };
  using SelectorList = std::vector<selector::ICellStoneSelector*>;
  using RecordList = std::vector<std::shared_ptr<dataSourcesObjs::FieldCellDataSource>>;
  using ParserMap = std::map<std::string, std::shared_ptr<tableParsers::ITableParser>, std::less<>>;

  static constexpr int DEFAULT_WIDHT = 9;
  static constexpr int DEFAULT_HEIGHT = 9;

  // Level cell keys.
  static constexpr const char* ICE = "ice";
  static constexpr const char* PUDDLE = "puddle";
  static constexpr const char* CELL_COLOR = "cellColor";
  static constexpr const char* POSTER = "poster";
  static constexpr const char* MARK = "mark";
  static constexpr const char* NET_LEVEL = "netLevel";
  static constexpr const char* AMBER_LEVEL = "amberLevel";
  static constexpr const char* UNUSED = "unused";
  static constexpr const char* RUNE_ESCAPE = "runeEscape";
  static constexpr const char* DROP_ARROW = "dropArrow";
  static constexpr const char* SUPER = "super";
  static constexpr const char* BOMB = "bomb";
  static constexpr const char* HORIZONTAL = "horizontal";
  static constexpr const char* VERTICAL = "vertical";
  static constexpr const char* TELEPORT_IN = "teleportIn";
  static constexpr const char* TELEPORT_OUT = "teleportOut";
  static constexpr const char* CLINCH_ID = "clinchId";
  static constexpr const char* CHEST_DATA = "chestData";
  static constexpr const char* MOTION_DATA = "motionData";
  static constexpr const char* CLIMB_DATA = "climbData";
  static constexpr const char* FLOWER_COLORS_DATA = "flowerColorsData";
  static constexpr const char* WITHOUT_STONE = "withoutStone";
  static constexpr const char* DIRECTION = "direction";
  static constexpr const char* PATTERN = "pattern";
  static constexpr const char* SAND_LEVEL = "sandLevel";
  static constexpr const char* INK = "ink";
  static constexpr const char* INK_ELEMENT_LEVEL = "inkElementLevel";
  static constexpr const char* ROAD_TYPE = "roadType";
  static constexpr const char* ALLOWED_MOVE = "allowedMove";
  static constexpr const char* PLATFORM_DATA = "platformData";
  static constexpr const char* CONVEYOR_DATA = "conveyorData";
  static constexpr const char* COLUMN_DATA = "columnData";
  static constexpr const char* SWAPBLOCKS_DATA = "swapblocksData";
  static constexpr const char* CONVEYOR_EMPTY = "conveyorEmpty";
  static constexpr const char* PLATFORM_EMPTY = "platformEmpty";
  static constexpr const char* PLATFORM_TRIGGER = "platformTriggerData";
  static constexpr const char* GHOST_SPAWN = "ghostSpawn";
  static constexpr const char* MIRROR = "mirror";
  static constexpr const char* BLOCK_EMPTY_FALL = "blockEmptyFall";
  static constexpr const char* BORDER_TYPE = "borderType";
  static constexpr const char* IS_NULL_CELL = "isNull";

  // Level cell key -> its parser. The parsers register themselves here at
  // start-up; a key without one is logged and skipped by configureCell.
  static ParserMap& configParsers();
  // The order of a ranked selection: ascending antiPriority.
  static vantrel::misc::sort::ISorter<GameStonePtr>& checkerPrioritySorter();
  // Accepts the empty placeholders that setPriorityStones keeps.
  static selector::IStoneSelector* BLOCKERS_CELLS_CHECKER();

  // A 9 x 9 table of cells, each with a RANDOM stone.
  FieldTable();
  ~FieldTable() override;

  virtual void resize(int width, int height, bool reset = true);
  virtual void setActiveSize(int activeWidth, int activeHeight);
  virtual void setCamera(std::shared_ptr<camera::CameraItem> camera);
  virtual void updateActiveArea();
  virtual void dispose();
  virtual void fillCells();
  int width() const override { return _cells->width(); }
  int height() const override { return _cells->height(); }
  virtual Cells* cells() const { return _cells.get(); }
  virtual const std::shared_ptr<camera::CameraItem>& currentCamera() const { return _camera; }
  // Returns the cell it replaced; nothing happens outside the table.
  virtual GameCellPtr putCell(int x, int y, GameCellPtr cell);
  // Returns the stone it replaced; null and no change outside the table, on a
  // missing cell or on a null cell.
  virtual GameStonePtr putStone(int x, int y, GameStonePtr stone);
  virtual void swapStones(const GameStonePtr& one, const GameStonePtr& two);
  // Exchanges the positions only; each stone's lastMove points back to where
  // it was. The cells are not touched.
  virtual void swapStonePositions(GameStone& one, GameStone& two);
  // The level a stone gets when it takes over a kind: regular kinds 2 with a
  // delayed effect, else 1; other kinds keep `level`.
  virtual int getLevel(const StoneType* kind, const StoneEffect* effect, int level);
  // `records` may be null. The generator is kept as a back reference.
  virtual void setLevel(const RecordList* records, generators::IGeneratorContainer* generator, bool saveColor,
                        bool isEditor = false);
  // Applies each key of the record map in the map's order.
  virtual void configureCell(GameCell* cell, const foundation::Value& cfg, bool isEditor = false);
  virtual const CellList& runeEscapeCells() const { return _runeEscapeCells; }

  // Appends the live stones of the walk that the condition accepts (every
  // live stone without one); returns `stones`. Stops as soon as the list
  // holds the condition's maximum, counting what it held on entry. Null
  // select type walks like ALL_FIELD; null area is the whole table.
  virtual StoneList& selectStones(selector::IStoneSelector* condition, const selector::SelectType* selectType,
                                  const selector::Area* area, StoneList& stones);
  StoneList selectStones(selector::IStoneSelector* condition, const selector::SelectType* selectType,
                         const selector::Area* area = nullptr);
  StoneRefs& selectStones(selector::IStoneSelector* condition, const selector::SelectType* selectType,
                          const selector::Area* area, StoneRefs& stones);
  // Whether selectStones would select anything, told without the list and
  // ending at the first stone taken: for a final selector whose check asks
  // only the stone's own fields (ownFlagsOnly), read inline with the walk
  // (instantiated in the .cpp for the ones used).
  template <class Selector>
  bool anyTaken(const selector::SelectType* selectType, const selector::Area* area = nullptr) const;
  // Brings the fall speed (spawnIteration) of every stone an ALL selection
  // over the range would take back to rest, reading the rule only for the
  // stones not at rest already (a lock does it twice a belt move).
  void restSpawnIterations(const selector::SelectType* selectType);
  // The stones that moved in the last step and are not locked in a match:
  // what selectStones with LAST_STEP_FINISH_MOVE appends, in its order,
  // with the flags read in the walk (it runs every frame).
  StoneList& selectLanded(const selector::SelectType* selectType, StoneList& stones);
  // The same as the cells that hold those stones (no owner taken per stone:
  // the landing look keeps only the few that may match).
  CellRefs& selectLanded(const selector::SelectType* selectType, CellRefs& cells);
  // The landing look's pass over the flags where selectLanded would take
  // them from the flags: each stone it would list is handed to
  // take(context, cell) and its flag cleared, in no particular order, with
  // no list. How many were taken; -1 when selectLanded would walk the table
  // instead (nothing is taken then).
  long takeLanded(const selector::SelectType* selectType, void (*take)(void* context, GameCell& cell), void* context);
  // The same pass with the cells appended to `cells` (in no particular
  // order): no call per stone.
  long takeLanded(const selector::SelectType* selectType, CellRefs& cells);
  // The same from a walk of every place, which selectLanded leaves out
  // while few flags are set anywhere (the tests' reference).
  StoneList& selectLandedByWalk(const selector::SelectType* selectType, StoneList& stones) const;
  // Looks selectLanded answered from the flagged stones, over the process.
  static long landedFromFlags() { return _landedFromFlags; }
  // Ranked selection: each selector's index is its priority. Stones come as
  // they are, cells as RANDOM stand-in stones with a SQUARE effect. Once the
  // result holds `count`, it is shuffled with the level's generator, sorted
  // by priority and cut to `count`. The common rule is required.
  virtual StoneList& prioritySelector(const SelectorList& selectors, selector::IStoneSelector* commonRule, int count,
                                      const StoneSet* skip, StoneList& result);
  StoneList prioritySelector(const SelectorList& selectors, selector::IStoneSelector* commonRule, int count,
                             const StoneSet* skip = nullptr);
  // Keep the entries whose cell (with the stone on it) the rule accepts;
  // entries without a cell on the table are dropped.
  virtual void filterByRuleStones(StoneList& selected, selector::IStoneSelector* commonRule);
  virtual void filterByRuleCells(CellList& selected, selector::IStoneSelector* commonRule);
  virtual void setPriorityStones(StoneList& result, const StoneList& selected, const StoneSet* skip, int priority);
  virtual void setPriorityCells(StoneList& result, const CellList& selected, const StoneSet* skip, int priority);
  // Bounding box of the board cells under the active area; empty (all 0)
  // when it holds none.
  virtual foundation::geom::Rectangle getAreaRect();
  virtual generators::IGeneratorContainer* generator() const { return _generator; }
  virtual bool saveColor() const { return _saveColor; }

  const std::shared_ptr<selector::Area>& activeArea() const { return _activeArea; }
  const std::shared_ptr<selector::Area>& playableArea() const { return _playableArea; }
  const CellSet& priorityCells() const { return _priorityCells; }
  // Injected in the level context; set directly where there is none.
  const std::shared_ptr<StoneCounter>& stoneCounter() const { return _stoneCounter; }
  void stoneCounter(std::shared_ptr<StoneCounter> value) { _stoneCounter = std::move(value); }
  const std::shared_ptr<generators::RandomGenerator>& random() const { return _random; }
  void random(std::shared_ptr<generators::RandomGenerator> value) { _random = std::move(value); }

  // Null for a negative position or one outside the table.
  GameCell* getCell(int x, int y) const final { return _cells->getItem(x, y).get(); }
  // The stone on (x, y); empty outside the table, on a missing cell and on
  // a null cell. Refers into the cell: copy it before changing the board.
  const GameStonePtr& getStone(int x, int y) const {
    static const GameStonePtr none;
    GameCell* cell = getCell(x, y);
    return cell && !cell->isNull ? cell->getStone() : none;
  }
  void stoneSetPosition(GameStone& stone, int x, int y) { stone.setPosition(x, y); }
  // Every cell of the walk the condition accepts, null cells included; without
  // a condition every cell that is not null. Returns `cells`.
  CellList& selectCells(selector::cells::ICellSelector* condition, const selector::SelectType* selectType,
                        const selector::Area* area, CellList& cells);
  CellRefs& selectCells(selector::cells::ICellSelector* condition, const selector::SelectType* selectType,
                        const selector::Area* area, CellRefs& cells);
  // The places selectCells walks for `selectType` over the table's own
  // area: columns x0 to x1, each from row y0 to y1, those in `hole` (when
  // set) left out. Throws as selectCells does.
  struct CellRange {
    int x0, x1, y0, y1;
    const selector::Area* hole;
  };
  CellRange cellRange(const selector::SelectType* selectType) const {
    const Walk w = walkOf(selectType, nullptr);
    return {w.x0, w.x1, w.y0, w.y1, w.hole};
  }
  // The cells the condition accepts, at most its maximum per column record.
  // The condition is required.
  CellList& selectColumn(selector::IColumnSelector* condition, const selector::SelectType* selectType,
                         const selector::Area* area, CellList& cells);
  // Deals the kinds, effects, marks and levels of the given stones out among
  // them in random order; positions stay. The caller's list is not changed.
  void shuffle(const StoneList& stones);
  // The shuffle's kept lists, given their room at a board's set-up rather
  // than at its first shuffle.
  static void keepShuffleRoom();

 private:
  INJECT_DECLARE();

  struct Walk {
    int x0, x1, y0, y1;
    const selector::Area* hole;
  };
  // The clipped range of a walk; throws when ACTIVE_FIELD is asked before
  // the active area exists.
  Walk walkOf(const selector::SelectType* selectType, const selector::Area* area) const;
  // walkOf's range of `area`, within `active` when given (no test of it).
  Walk walkWithin(const selector::Area& area, const selector::Area* active) const;
  GameCell* cellFast(int x, int y) const { return _cells->getItemFast(x, y).get(); }
  template <class List>
  List& collectStones(selector::IStoneSelector* condition, const Walk& w, List& stones);
  template <class List>
  List& collectCells(selector::cells::ICellSelector* condition, const Walk& w, List& cells);
  StoneList& landedByWalk(const Walk& w, StoneList& stones) const;
  CellRefs& landedByWalk(const Walk& w, CellRefs& cells) const;
  template <class List>
  List& selectLandedInto(const selector::SelectType* selectType, List& list);
  template <class Take>
  long takeLandedBy(const selector::SelectType* selectType, Take&& take);
  static inline long _landedFromFlags = 0;
  // A selection: with no walk when the selector rules out every board, over
  // the selector's box when it gives one.
  template <class List>
  List& selectInto(selector::IStoneSelector* condition, const selector::SelectType* selectType,
                   const selector::Area* area, List& stones);

  CellSet _priorityCells;
  std::shared_ptr<StoneCounter> _stoneCounter;
  std::shared_ptr<generators::RandomGenerator> _random;
  std::unique_ptr<Cells> _cells;
  CellList _runeEscapeCells;
  std::shared_ptr<selector::Area> _area;
  generators::IGeneratorContainer* _generator = nullptr;
  bool _saveColor = false;
  int _activeWidth = 0;
  int _activeHeight = 0;
  std::shared_ptr<camera::CameraItem> _camera;
  std::shared_ptr<selector::Area> _activeArea;
  std::shared_ptr<selector::Area> _playableArea;
  // Scratch lists of prioritySelector, kept between calls.
  StoneList _scratchStones;
  CellList _scratchCells;

  // --- The ranked selection's one board read ---
  // The active field's places that hold a stone, in the walk's order, read
  // once per ranked selection for all of its stone selectors.
  struct RankPlace {
    GameCell* cell;
    GameStone* stone;
    // What the stone shows selectors (selector::traits), read with the place.
    std::uint64_t traits;
    int x, y;
    bool destroyed;
  };
  // Also gives what all of them show together.
  void readRankPlaces(std::vector<RankPlace>& places, std::uint64_t& shown) const;
  // What selectStones over the active field, filterByRuleStones and
  // setPriorityStones in turn would append to `taken`, in one pass over the
  // places, with the same marks set; with `needed` set, the check is asked
  // only of places showing one of them.
  void takeRanked(selector::IStoneSelector* condition, const std::vector<RankPlace>& places, std::uint64_t needed,
                  selector::IStoneSelector* commonRule, const StoneSet* skip, int priority, StoneList& taken);
  // Kept between calls; taken out while in use, like the scratch lists.
  std::vector<RankPlace> _rankPlaces;
  // The active field's cells that show a cell selector's trait, in the
  // walk's order, read once per ranked selection; `at` is the table's own
  // pointer to the cell.
  struct RankCell {
    const GameCellPtr* at;
    std::uint64_t traits;
  };
  // What selectCells over the active field appends for a check whose
  // accepted cells show one of `needed`, from those cells.
  CellList& selectRankedCells(selector::cells::ICellSelector* condition, const std::vector<RankCell>& places,
                              std::uint64_t needed, CellList& cells) const;
  std::vector<RankCell> _rankCells;
  // Room for a ranked selection over the whole board, made with its size.
  void keepRankRoom();

  // --- Compact board copy ---
 public:
  // What the whole-board searches read, kept by the cells and stones; bring
  // it in step with `sync` before reading it.
  CompactBoard& compactBoard() const { return *_compactBoard; }

 private:
  std::unique_ptr<CompactBoard> _compactBoard;

  // --- Selections over known places (the fall step) ---
 public:
  // What selectStones gives, asked only at the given places (x * height + y,
  // ascending, no repeats): for a caller that knows no other place can
  // qualify.
  StoneList& selectStonesAt(selector::IStoneSelector* condition, const selector::SelectType* selectType,
                            const std::vector<int>& places, StoneList& stones);
  // --- Cell-writer count ---
 public:
  // Moves on whenever a cell object is written into the table (put,
  // replaced, removed, swapped, cleared, the table refilled, resized or
  // remade) and never returns to a value any table had before: while it
  // stands still, the table `cells()` returned keeps the same cells in the
  // same places. Lets the compact copy trust itself without a compare.
  std::uint64_t cellWrites() const { return _cellWrites; }
  // The table the count follows.
  const Cells* countedCells() const { return _cells.get(); }

 private:
  class CountedCells;
  std::unique_ptr<Cells> makeCells(int width, int height);
  void cellWritten();
  std::uint64_t _cellWrites = 0;
};

using FieldTablePtr = std::shared_ptr<FieldTable>;

}  // namespace vantrel::game
