#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vantrel/game/LevelCounterSlot.h"

namespace vantrel::game {
class BonusCollector;
class CellColor;
class Combination;
class Direction;
class FieldTable;
class GameCell;
class GameField;
class GameStone;
class LevelCompleteController;
class LevelCounter;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::game::generators {
class GeneratorContainer;
}
namespace vantrel::game::requirements {
class IRequirementChecker;
class LevelRequirement;
}  // namespace vantrel::game::requirements

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

// Which stones of the headless copy serve the level's current goals, which
// cells lie on the way of goal stones that special drops bring, and what a
// stone or a combination is worth to the move analysis. Goal cells are
// recorded once per analysis (updateGoal), so scoring is a look-up.
class GoalPriorityUtils {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using RequirementList = std::vector<std::shared_ptr<requirements::LevelRequirement>>;
  using CellMarks = std::unordered_map<GameCell*, int>;

  static constexpr int BASE_STONE_PRIORITY = 1;
  static constexpr int SQUARE_STONE_PRIORITY = 20;
  static constexpr int GOAL_STONE_PRIORITY = 30;
  static constexpr int BONUS_BONUS_PRIORITY = 100;
  static constexpr int BONUS_PRIORITY = 50;
  static constexpr int MAX_BARRIER_LEVEL = 20;
  static constexpr int BARRIER_PRIORITY = 10;
  static constexpr int GRAVITY_LENGTH = 10;

  // Unbound: knows no goals (for callers that override checkStone).
  GoalPriorityUtils();
  GoalPriorityUtils(GameField* field, GameField* cloneField, LevelCompleteController* completeController,
                    BonusCollector* bonusCollector, RequirementList requirements);
  virtual ~GoalPriorityUtils();
  GoalPriorityUtils(const GoalPriorityUtils&) = delete;
  GoalPriorityUtils& operator=(const GoalPriorityUtils&) = delete;

  virtual void updateGoal();
  // updateGoal, with the copy not yet aligned to the real board: each
  // stone is asked at its place on the real board and the copy's cell and
  // stone there are recorded, as an alignment would leave them answering.
  // Only for this class's walk of the goals' kinds and the ice; false,
  // with the record to be made again, wherever it needs more of the copy
  // (a hole, colour goals, special drops, cells or stones differing in
  // place). `stonesHeld`: the caller has just found a stone on every cell
  // of the walk on both boards.
  bool updateGoalOnBoard(bool stonesHeld = false);
  // The record of the last walk, as one number.
  std::uint64_t goalPrint() const;
  virtual int getStonesPriority(const StoneList& stones);
  virtual int getPriority(const Combination& combination);
  virtual void selectCellsByGravity(GameCell* start, CellMarks& marks, int length = GRAVITY_LENGTH);
  virtual void selectNeighbor(GameCell* cell, const Direction* entered, CellMarks& marks);
  virtual int stonePriority(GameStone* stone);
  // Whether the stone serves one of the level's goals on the headless board.
  virtual bool checkStone(GameStone* stone);
  virtual int specialDrop(GameStone* stone);
  virtual bool checkGoal(GameStone* stone);
  virtual bool checkGoalSpecialDrop(GameStone* stone);
  virtual bool bonusBonus(Combination& combination);
  virtual int getValue(std::string_view key);
  static int bonusPriority(const Combination& combination);

  // Whether checkStone answers no for every stone now: no goal cell was
  // recorded and, in a walk, every goal is done or unchecked (most
  // classifications). Only this class's own tests count: a derived one may
  // answer otherwise, so it never takes the shortcut.
  bool namesNoStone() const;

  // The copy is built once the level has been; until then none.
  void cloneField(GameField* copy) { _cloneField = copy; }
  // The counter the goals are judged done on: none for the level's own,
  // which holds the player's progress; the opponent's for its goals.
  void progress(std::shared_ptr<LevelCounter> counter) { _progress = std::move(counter); }
  LevelCounter* progress() const { return _progress.get(); }
  const CellMarks& specialDropMarks() const { return _specialDrop; }

  // While a walk over many stones runs, nothing changes the level's
  // counters: the goal tests look each goal's completion and checker up
  // once per walk rather than once per stone. Walks nest; the outermost
  // takes the states.
  class Walk {
   public:
    explicit Walk(GoalPriorityUtils& owner);
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

   private:
    GoalPriorityUtils& _owner;
  };

 private:
  GameField* _field = nullptr;
  GameField* _cloneField = nullptr;
  LevelCompleteController* _completeController = nullptr;
  // The controller is that class itself, its completion test not replaced.
  bool _plainController = false;
  // The goal cells of the last updateGoal and their stones, by cell: open
  // addressing over a kept table (a map's nodes cost an allocation per goal
  // cell and analysis). Its size is a power of two, at least twice the
  // cells the last walk met, or zero.
  struct GoalSlot {
    GameCell* cell = nullptr;
    GameStone* stone = nullptr;
  };
  std::vector<GoalSlot> _goalSlots;
  // Cells it holds; often none (the goals name no stone on the board).
  std::size_t _goalCount = 0;
  // The slots they are in, to clear.
  std::vector<std::size_t> _takenSlots;
  // The places of the area x0..x1, y0..y1, with the slots made room for.
  std::size_t roomGoalSlots(int x0, int x1, int y0, int y1);
  const GoalSlot* findGoal(const GameCell* cell) const;
  void addGoal(GameCell* cell, GameStone* stone);
  // The cells of both grids in the last walk that found each of them at its
  // place on both boards, null or not alike: while neither table has had a
  // cell written and the walk's area stands, they still are (a cell moves,
  // turns null or back only with a write into its table).
  struct PlacedGrids {
    const FieldTable* copy = nullptr;
    const FieldTable* real = nullptr;
    std::uint64_t copyWrites = 0;
    std::uint64_t realWrites = 0;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  };
  PlacedGrids _placed;
  bool _gridsPlaced = false;
  CellMarks _specialDrop;
  // How a live goal is asked: the checkers whose test is a field of the
  // stone or of its cell are asked inline, the rest by their call.
  enum class GoalTest : unsigned char { CHECKER, COLOUR, ICE, STONE_KIND };
  struct GoalState {
    requirements::IRequirementChecker* checker = nullptr;
    bool complete = false;
    GoalTest test = GoalTest::CHECKER;
    const CellColor* colour = nullptr;
  };
  // checkGoal's walk path: whether one of the live goals names the stone.
  bool liveGoalServes(GameField& board, const GameStone& stone);
  // The same where every live goal is asked inline (_inlineGoals): the
  // tests are pure, so they are asked in the cheapest order.
  bool inlineServes(const FieldTable* table, const GameStone& stone);
  bool kindServes(const GameStone& stone);
  bool kindNamed(const GameStone& stone);
  bool stoneGoal(std::size_t index, GameStone& stone);
  bool requirementComplete(std::size_t index);
  // The goal is done on the counter its side's progress is kept in.
  bool completeBy(requirements::LevelRequirement& requirement, requirements::IRequirementChecker* checker);

  RequirementList _requirements;
  std::vector<GoalState> _goalStates;
  // The walk's goals that can still name a stone (not complete, with a
  // checker), in order: most of a level's goals are done or have none.
  std::vector<std::size_t> _liveGoals;
  // The walk's live goals, all asked inline: ice on the stone's cell, the
  // stone kinds named (answers by kind id, filled as the walk meets the
  // kinds) and the cell colours.
  bool _inlineGoals = false;
  bool _iceGoal = false;
  std::vector<std::size_t> _kindGoals;
  std::uint64_t _kindsKnown = 0;
  std::uint64_t _kindsServing = 0;
  // The kind goals those answers were found for: kept from walk to walk
  // while the same goals are live.
  std::vector<std::size_t> _kindsFor;
#ifdef M3_GOAL_PLAN_CHECK
  void checkKindAnswer(const StoneType* type, bool answer) const;
#endif
  std::vector<const CellColor*> _goalColours;
  int _walks = 0;
  LevelCounter* _counter = nullptr;
  std::shared_ptr<LevelCounter> _progress;
  // getValue's places of the two colour counts, asked on every trial.
  LevelCounterSlot _lightSlot;
  LevelCounterSlot _darkSlot;
  requirements::IRequirementChecker* _bonusBonusChecker = nullptr;
  BonusCollector* _bonusCollector = nullptr;
  // Kept for later use; nothing reads it yet.
  generators::GeneratorContainer* _generator = nullptr;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
