#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/LevelCounterSlot.h"
#include "vantrel/game/selector/IStoneGoalCheckers.h"
#include "vantrel/game/timeline/ICycleEndController.h"
#include "vantrel/game/timeline/IGameTimelineAction.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::game {
class GameField;
class GameStone;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class ChestController;
}
namespace vantrel::game::core::controllers::bossFight {
class BossAIController;
class BossFightController;
}  // namespace vantrel::game::core::controllers::bossFight
namespace vantrel::game::generators {
class GeneratorContainer;
}
namespace vantrel::game::requirements {
class IRequirementChecker;
class LevelRequirement;
class RequirementCheckers;
}  // namespace vantrel::game::requirements
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game {

// Decides when and how the level ends: weighs the goals through one checker
// per goal type, remembers completions per counter, and turns goals, moves
// left, the opponent and a waiting chest into the level status. It watches
// every frame with explosions (an each-frame action of the timeline) and
// ends the level at the next cascade end (a mechanic of the finish list).
class LevelCompleteController : public foundation::Object,
                                public timeline::IGameTimelineAction,
                                public timeline::ICycleEndController,
                                public selector::IStoneGoalCheckers {
 public:
  using GoalPtr = std::shared_ptr<requirements::LevelRequirement>;
  using GoalList = std::vector<GoalPtr>;
  using StoneGoalMap = std::map<std::string, GoalPtr, std::less<>>;
  using CheckerPtr = std::shared_ptr<requirements::IRequirementChecker>;
  using CheckersMap = std::map<std::string, CheckerPtr, std::less<>>;

  static constexpr int PLAYING = 0;
  static constexpr int WON = 1;
  static constexpr int LOST = -1;
  static constexpr int NO_MOVES = -2;
  static constexpr int OPPONENT_WON = -3;
  static constexpr int WAITING_CHEST = 3;
  // Game time between the cascade end and the game-end action of a lost level.
  static constexpr float GAME_END_DELAY = 0.3f;

  LevelCompleteController();
  // The level's goals and its board (a back reference).
  LevelCompleteController(GoalList requirements, GameField* field);
  ~LevelCompleteController() override;

  // As a timeline action: the each-frame check.
  void added() override {}
  void execute() override;
  float offset() const override { return 0; }
  bool isView() const override { return false; }
  bool lockCycle() const override { return true; }
  bool allowExecuteImmidiately() const override { return false; }

  // As a mechanic of the finish list.
  bool doExecuteCycleEnd(const std::string& reason, int levelState) override;
  std::string executeCycleEndMechanic() override;
  void cameraIsChanging() override {}
  void cameraWasChanged() override {}

  virtual void initialize();
  // Holds the status at 0 until the next cycle end.
  virtual void lockForOnceCycle();
  // 0 playing (also while locked for the cycle or in the tutorial), 1 won,
  // -1 lost (also when the opponent won and the player may go on), -2 no
  // moves left, -3 the opponent won for good, 3 a chest is still awaited.
  virtual int getStatus();
  virtual bool bossComplete();
  // Null counter: the level's own.
  virtual double getRequirementProgress(requirements::LevelRequirement& requirement, LevelCounter* counter);
  // The goal judged against the given counter (null: the level's own). A
  // completion is remembered until resetChecker; a frozen goal never
  // completes.
  virtual bool checkRequirementComplete(requirements::LevelRequirement& requirement, LevelCounter* levelCounter,
                                        bool forModeTrigger);
  virtual bool checkIfLevelRequementAllItemsOnFieldCompelted(requirements::LevelRequirement& requirement);
  virtual int countStoneTypes(const requirements::LevelRequirement& requirement);
  virtual int countBlockers(const std::string& type);
  virtual void freezeRequirement(const requirements::LevelRequirement& requirement);
  virtual void unfreezeRequirement(const requirements::LevelRequirement& requirement);
  virtual bool isRequirementFrozen(const requirements::LevelRequirement& requirement) const;
  // The map holds an unfinished goal for the stone kind.
  virtual bool stoneActive(std::string_view stoneType, const StoneGoalMap& stoneMap);
  bool stoneActive(std::string_view stoneType) override { return stoneActive(stoneType, _stoneCheckers); }
  // The goal of that type for the player (true) or the opponent; null when none.
  virtual GoalPtr getRequirmentByType(const std::string& type, bool isPlayer);
  // True while getRequirmentByType(name, true) answers alike for a name every
  // time: this class itself (a subclass may answer otherwise), its goals set
  // once at construction, outside a boss fight. The answers may then be kept
  // per name by whoever asks, together with the serial.
  bool playerGoalsFixed() const;
  // In a boss fight of this class itself, the goals getRequirmentByType
  // answers from, first match first: an answer kept with the list's goals
  // holds while the list shows the same goals. Null otherwise.
  const GoalList* bossGoalsAnswering() const;
  // Tells this controller from any other of the process, ever (a copy,
  // which holds the same goals, shares it).
  std::uint64_t serial() const { return _serial; }
  // Moves whenever the checkers are made anew (initialize): answers of the
  // checkers kept elsewhere hold while it does.
  std::uint64_t checkersMade() const { return _checkersMade; }
  virtual bool isEqualsRequirements(const requirements::LevelRequirement& requirement, std::string_view type) const;
  virtual bool isStoneGoal(requirements::LevelRequirement& requirement, const GameStone& stone, bool unitTest = false);
  virtual bool isRequirementComplete(requirements::LevelRequirement& requirement);
  // This class's isRequirementComplete with the goal's checker already found
  // (findChecker's answer for its type).
  bool requirementCompleteBy(requirements::LevelRequirement& requirement, requirements::IRequirementChecker* checker);
  virtual bool isStoneGoalForCamera(requirements::LevelRequirement& requirement, const GameStone& stone,
                                    LevelCounter* counter, bool check);
  virtual std::string getRequirementSubtype(const requirements::LevelRequirement& requirement);
  // Null for a goal type without a checker.
  virtual requirements::IRequirementChecker* findChecker(std::string_view type) const;
  // The board the goal tests of isStoneGoal read.
  GameField* field() const { return _field; }
  // A goal of that type (and of that subtype or stone, when one is given).
  virtual bool hasRequirment(const std::string& requirementType,
                             const std::optional<std::string>& subType = std::nullopt);
  virtual bool anyTargetVisible();
  virtual void resetCheckers();
  virtual StoneGoalMap getStoneCheckers(const GoalList& requirements) const;
  // The goals still missing as a JSON object: goal key -> count.
  virtual std::string getMissedJson();
  virtual bool hasMovesLeft() const;
  virtual bool bossAIWin(requirements::LevelRequirement& requirement);
  virtual bool mayContinue(requirements::LevelRequirement& requirement);
  virtual bool isRequirementPrimary(const requirements::LevelRequirement& requirement) const;
  const GoalList& requirements() const { return _requirements; }
  virtual std::int32_t getCount(requirements::LevelRequirement& requirement, LevelCounter* counter);
  // Stone kind -> true for every "stone" goal in play; fills `map` when given.
  virtual std::shared_ptr<std::map<std::string, bool>> getReqStoneTypes(
      std::shared_ptr<std::map<std::string, bool>> map = nullptr);
  // Appends the stone name of every "stone" goal in play, in the goals'
  // order (repeats kept): the names getReqStoneTypes maps.
  void reqStoneNames(std::vector<const std::string*>& names) const;
  virtual GoalList getCurrentRequirements() const;
  virtual GoalList simpleRequirements() const;
  virtual GoalList bossRequirements() const;
  virtual void resetAddCounts();
  // Forgets the goal's completion on that counter.
  virtual void resetChecker(const LevelCounter& counter, const requirements::LevelRequirement& requirement);
  virtual std::string getCheckerKey(const LevelCounter& counter, const requirements::LevelRequirement& requirement) const;
  const StoneGoalMap& stoneCheckers() const { return _stoneCheckers; }

  // The first goal of the type (and of the subtype, when one is given).
  static GoalPtr findRequirementByType(const GoalList& requirements, std::string_view type,
                                       const std::optional<std::string>& subType = std::nullopt);
  static bool isBlocking(const requirements::LevelRequirement& requirement);

  bool executed() const { return _executed; }
  // The timeline whose explosions the each-frame check watches.
  timeline::GameTimeline* watched() const { return _timeline; }
  bool cycleEndArmed() const { return _executeCycleEnd; }

 protected:
  GoalList _requirements;
  GameField* _field = nullptr;

 private:
  INJECT_DECLARE();

  bool isBossFight() const;
  LevelCounter* bossCounter() const;
  // The key of the goal on the counter, built in a reused buffer.
  const std::string& scratchKey(const LevelCounter& counter, const requirements::LevelRequirement& requirement);
  void schedule(std::shared_ptr<timeline::IGameTimelineAction> action, float delay);

  static std::uint64_t nextSerial();
  const std::uint64_t _serial = nextSerial();

  LevelCounter* _levelCounter = nullptr;
  requirements::RequirementCheckers* _requirementCheckers = nullptr;
  FieldBuilderDO* _builderDO = nullptr;
  core::controllers::bossFight::BossAIController* _bossAIController = nullptr;
  core::controllers::bossFight::BossFightController* _bossController = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
  controllers::ChestController* _chestController = nullptr;
  generators::GeneratorContainer* _generator = nullptr;

  CheckersMap _checkers;
  std::uint64_t _checkersMade = 1;
  // The map's checkers in its order whose reset does something: every frame
  // with explosions resets them (the others' resets are empty).
  std::vector<requirements::IRequirementChecker*> _checkersToReset;
  StoneGoalMap _stoneCheckers;
  using CompleteMap = std::map<std::string, std::int32_t, std::less<>>;
  CompleteMap _checkerComplete;
  // Moves with every entry made or dropped in _checkerComplete.
  std::uint64_t _completeChanges = 0;
  // Entries dropped from _checkerComplete, kept with their key's room: a
  // goal the trials find complete and then open again makes none anew.
  std::vector<CompleteMap::node_type> _spareComplete;
  void recordComplete(const std::string& key, std::int32_t count);
  // Spare entries made with the controller, with room for a whole key, so
  // that goals completing in a move make none; and the scratch key's room.
  void keepCompleteRoom();
  static constexpr std::size_t KEY_ROOM = 64;
  // The plan's and the found checkers' lists come from the board before
  // (SpareVectors, by their element type).
  void dropComplete(CompleteMap::iterator entry);
  std::map<std::string, bool, std::less<>> _checkerFreeze;
  bool _lockedForCycle = false;
  std::vector<std::shared_ptr<GameStone>> _selectedStones;
  bool _executeCycleEnd = false;
  bool _executed = false;
  std::string _key;

  // --- The player's goals by name ---
  // Every name a goal answers to (type, subtype, stone, effect names), each
  // with the first goal of the list that has it: a look-up per exploded
  // stone instead of a scan of every goal's names. Remade whenever the list
  // holds other goals than when it was made.
  struct NamedGoal {
    std::uint64_t tag;  // see nameTag
    std::string name;
    GoalPtr goal;
  };
  // The length and the first seven bytes: equal tags of names up to seven
  // bytes long are equal names.
  static std::uint64_t nameTag(std::string_view name);
  // One of 64 bits by the length and the first byte: most names asked for
  // (the kinds of exploded stones) are no goal's, and their bit tells so.
  static std::uint64_t nameBit(std::string_view name) {
    const std::size_t first = name.empty() ? 0 : static_cast<unsigned char>(name[0]);
    return std::uint64_t{1} << ((name.size() * 7 + first) & 63);
  }
  const GoalPtr& playerGoalNamed(std::string_view name);
  std::vector<NamedGoal> _goalsByName;
  // The nameBit of every name in _goalsByName.
  std::uint64_t _goalNameBits = 0;
  // Checkers found by goal type (null for a type without one): the status
  // asks for the checker of every goal several times per frame, and the
  // map's look-up compares whole names. Emptied when the map is remade.
  struct FoundChecker {
    // The process's copy of the type's text.
    std::string_view type;
    requirements::IRequirementChecker* checker;
  };
  static constexpr std::size_t FOUND_CHECKERS = 8;
  mutable std::vector<FoundChecker> _foundCheckers;
  std::vector<const requirements::LevelRequirement*> _goalsByNameOf;
  bool _goalsByNameMade = false;

  // The status is asked several times per frame: the counters it reads
  // every time are found again without the map's look-up.
  // --- The goals' judgement kept while nothing it reads changes ---
  // Every frame with explosions and every spawned stone ask for the status;
  // most often no counter a goal reads has moved since the last time.
  struct GoalsJudged {
    bool outOfMoves = false;
    bool allPrimaryDone = true;
    bool scoreWaiting = false;
    bool bossFight = false;
    bool bossDone = false;
    double bossProgress = 0;
    double progress = 1;
    requirements::LevelRequirement* opponentGoal = nullptr;
  };
  // The walk over the goals that the status weighs.
  // `remembered`: goals whose inputs have not moved since the last
  // judgement answer as they did then.
  GoalsJudged judgeGoals(LevelCounter& counter, bool remembered);
  // The judgement kept for the counter while it still holds, else null.
  const GoalsJudged* keptJudgement(LevelCounter& counter);
  void keepJudgement(LevelCounter& counter, const GoalsJudged& judged);
  // Which counter keys the goals' checkers read; a judgement is kept only
  // when every checker reads no more than its keys.
  void makeJudgementPlan();
  static bool movesMode(const LevelCounter& counter);
  bool opponentLevel() const;
  // What a goal's type makes of it in the judgement (its type is read once,
  // when the plan is made).
  static constexpr std::uint8_t KIND_BOSS = 1;
  static constexpr std::uint8_t KIND_OPPONENT = 2;
  static constexpr std::uint8_t KIND_CELL_COLOR = 4;
  static constexpr std::uint8_t KIND_MOVES = 8;
  static constexpr std::uint8_t KIND_BLOCKING = 16;
  static std::uint8_t goalKind(const requirements::LevelRequirement& goal);
  struct JudgedGoal {
    const requirements::LevelRequirement* goal;
    std::uint8_t kind;
    // findChecker's answer for its type (the plan is made anew with the checkers).
    requirements::IRequirementChecker* checker;
    // Found complete at _completeChanges == completeAt - 1 (0: not found), with
    // the freezes at completeFreeze, on that counter.
    std::uint64_t completeAt;
    std::uint64_t completeFreeze;
    const LevelCounter* completeOn;
    // As the goal stood when the judgement was kept.
    std::int32_t count;
    bool fail;
    // Its checker judges by at most INPUTS counter keys (or it has none):
    // its inputs are _statusInputs[inputs[0, inputCount)].
    bool byKeys;
    static constexpr std::size_t INPUTS = 4;
    std::uint8_t inputCount;
    std::uint8_t inputs[INPUTS];
    // Its answers at the last judgement, and the goal as it stood then.
    bool answered;
    bool complete;
    double progress;
    std::int32_t answeredCount;
    bool answeredFail;
  };
  struct StatusInput {
    // The process's copy of the key's text.
    std::string_view key;
    // The entry's place in the map of key sequence _inputKeys; npos: absent.
    std::size_t at;
    std::int32_t value;
    // The value at the last judgement, and whether it moved since.
    std::int32_t answered = 0;
    bool moved = true;
  };
  // Finds the inputs' places again when the map's keys changed.
  void locateInputs(const LevelCounter::Data& data);
  // The last judgement's conditions still hold (each input's `moved` set).
  bool rememberedHold(LevelCounter& counter);
  bool goalRemembered(const JudgedGoal& goal) const;
  void rememberGoals(LevelCounter& counter);
  std::vector<JudgedGoal> _judgedGoals;
  std::vector<StatusInput> _statusInputs;
  bool _goalsAnswered = false;
  // Some goal answered from the last judgement in the latest judgeGoals.
  bool _goalsRemembered = false;
  const LevelCounter* _answeredCounter = nullptr;
  std::uint64_t _answeredCompleteChanges = 0;
  std::uint64_t _answeredFreezeChanges = 0;
  bool _answeredMovesMode = false;
  bool _answeredOpponentLevel = false;
  bool _judgementPlanMade = false;
  bool _judgementKeepable = false;
  bool _judgementReadsStar = false;
  bool _judgementKept = false;
  GoalsJudged _keptJudgement;
  const LevelCounter* _keptCounter = nullptr;
  std::uint64_t _keptCompleteChanges = 0;
  std::uint64_t _keptFreezeChanges = 0;
  bool _keptMovesMode = false;
  bool _keptOpponentLevel = false;
  int _keptStar = 0;
  std::uint64_t _inputKeys = 0;
  // Moves with every freeze or unfreeze.
  std::uint64_t _freezeChanges = 0;

  mutable LevelCounterSlot _hasMoves;
  mutable LevelCounterSlot _moveCount;
  LevelCounterSlot _lightCells;
  LevelCounterSlot _darkCells;
};

}  // namespace vantrel::game
