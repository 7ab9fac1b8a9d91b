/*
 * Judges whether a level is still being played, won, lost or out of moves, and ends it through
 * actions put on the timeline. Completions are recorded per counter and goal, and above them the
 * goals' last answers and the last whole judgement are kept for reuse. Change counts and the level
 * counter's values decide whether those still hold, so code that records, drops or freezes a goal
 * must also bump its change count. initialize builds the checker tables the judging relies on.
 * execute notices that a level has ended, and executeCycleEndMechanic acts on it at the end of the
 * cascade.
 */
#include "vantrel/game/LevelCompleteController.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <typeinfo>
#include <utility>

#include "foundation/Value.h"
#include "foundation/memory/InternedText.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "foundation/misc/JsonExtension.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/requirements/BossSettings.h"
#include "vantrel/game/requirements/IRequirementChecker.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementCheckers.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/requirements/checkers/BossAIChecker.h"
#include "vantrel/game/selector/ALL_WITH_EMPTY.h"
#include "vantrel/game/selector/BLOCKERS_BY_TYPE.h"
#include "vantrel/game/selector/BY_STONE_TYPE_EFFECTS.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/GameEndAction.h"
#include "vantrel/game/timeline/actions/UpdateMirrorStonesAction.h"
#include "vantrel/game/timeline/actions/view/BonusGameAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"

namespace vantrel::game {

using requirements::IRequirementChecker;
using requirements::LevelRequirement;
using requirements::RequirementTypes;

// The goal-name table's room, handed from a board's controller to the next
// one's: each board builds the table once.
namespace {
// Used as a template argument alone: it gives these pointer lists a spare store of their own,
// apart from other lists of the same element type.
struct GoalsOfTag;
using SpareGoalsOf = foundation::memory::SpareVectors<const requirements::LevelRequirement*, GoalsOfTag>;
}  // namespace

// The working lists come from spare stores and go back to the same stores in the destructor, so a
// list's element type and tag must match in both places.
LevelCompleteController::LevelCompleteController()
    : _goalsByName(foundation::memory::SpareVectors<NamedGoal, LevelCompleteController>::take()),
      _foundCheckers(foundation::memory::SpareVectors<FoundChecker, FoundChecker>::take()),
      _goalsByNameOf(SpareGoalsOf::take()),
      _judgedGoals(foundation::memory::SpareVectors<JudgedGoal, JudgedGoal>::take()),
      _statusInputs(foundation::memory::SpareVectors<StatusInput, StatusInput>::take()) {
  // Without goals this sets aside the minimum of 4 spare entries.
  keepCompleteRoom();
}

LevelCompleteController::LevelCompleteController(GoalList requirements, GameField* field)
    : _requirements(std::move(requirements)),
      _field(field),
      _goalsByName(foundation::memory::SpareVectors<NamedGoal, LevelCompleteController>::take()),
      _foundCheckers(foundation::memory::SpareVectors<FoundChecker, FoundChecker>::take()),
      _goalsByNameOf(SpareGoalsOf::take()),
      _judgedGoals(foundation::memory::SpareVectors<JudgedGoal, JudgedGoal>::take()),
      _statusInputs(foundation::memory::SpareVectors<StatusInput, StatusInput>::take()) {
  // The goals may have served an earlier board, so what was added to their counts is reset before
  // this controller judges them.
  resetAddCounts();
  // Sized by the goal list, so it has to run after _requirements is filled.
  keepCompleteRoom();
}

// Hands back the five lists taken at construction. A list added to the constructors needs its give
// here, or its room is lost to the next controller.
LevelCompleteController::~LevelCompleteController() {
  foundation::memory::SpareVectors<NamedGoal, LevelCompleteController>::give(_goalsByName);
  SpareGoalsOf::give(_goalsByNameOf);
  foundation::memory::SpareVectors<FoundChecker, FoundChecker>::give(_foundCheckers);
  foundation::memory::SpareVectors<JudgedGoal, JudgedGoal>::give(_judgedGoals);
  foundation::memory::SpareVectors<StatusInput, StatusInput>::give(_statusInputs);
}

// Fills a stock of ready map nodes that recordComplete takes from and dropComplete returns to, so
// that completing a goal in a move need not allocate. With 3 goals the stock is 2 * 3 + 4 = 10
// entries.
void LevelCompleteController::keepCompleteRoom() {
  // A goal completes on the player's counter and on the trials' copies of
  // it: room for a few entries per goal.
  const std::size_t entries = 2 * _requirements.size() + 4;
  _key.reserve(KEY_ROOM);
  CompleteMap made;
  while (_spareComplete.size() < entries) {
    std::string key;
    key.reserve(KEY_ROOM);
    // Each node is pulled out of the helper map at once, leaving it empty, so the next round can
    // insert the same key again. Moving the string in carries its reserved room along.
    _spareComplete.push_back(made.extract(made.emplace(std::move(key), 0).first));
  }
}

namespace {
// The judgement plan's key list and each goal's span of it: the thread's,
// used by one plan at a time.
std::vector<std::string_view>& planKeys() {
  // Holds views, not text, so it is emptied when a plan is done: the strings behind the views need
  // not live longer than that.
  thread_local std::vector<std::string_view> keys;
  return keys;
}
// Two entries for each goal: goal g's keys run from entry 2 * g up to, but not including, entry 2
// * g + 1.
std::vector<std::size_t>& planEnds() {
  thread_local std::vector<std::size_t> ends;
  return ends;
}
// A level's goals and the keys they are judged by, with room to spare.
constexpr std::size_t PLAN_GOALS = 16;
// A starting capacity, not a limit: a level with more goals or keys makes the lists grow.
constexpr std::size_t PLAN_KEYS = 64;
}  // namespace

// Rebuilds what depends on the checkers and the goals, and forgets completions and freezes. It may
// run again on the same controller, so each table is cleared before it is filled, and both change
// counts move so that no judgement kept earlier can match.
void LevelCompleteController::initialize() {
  _checkers.clear();
  ++_checkersMade;
  // These entries hold raw pointers to checkers owned by _checkers, so they must go whenever that
  // map is replaced.
  _foundCheckers.clear();
  if (_requirementCheckers) _checkers = _requirementCheckers->createCheckersMap();
  // Raw pointers again, in the map's order; the checked build's comparison in resetCheckers counts
  // on that order. Checkers whose reset does nothing are left out.
  _checkersToReset.clear();
  for (const auto& [type, checker] : _checkers)
    if (checker && !checker->resetKeepsNothing()) _checkersToReset.push_back(checker.get());
  _stoneCheckers = getStoneCheckers(_requirements);
  _checkerComplete.clear();
  // Needed although the map is empty now: a kept judgement or a remembered goal is recognised by
  // this count, and one from before the clearing must not pass as current.
  ++_completeChanges;
  _checkerFreeze.clear();
  ++_freezeChanges;
  // The checkers may differ now.
  _judgementPlanMade = false;
  // The counter's id text, which the goals' completion keys begin with, is
  // written now rather than by the first goal completed in a move.
  if (_levelCounter) (void)_levelCounter->uniqueID.str();
  // The goals' names table too, else made by the first goal asked for in a
  // move; it is made again whenever the goals differ.
  (void)playerGoalNamed({});
  analytics::CategoryLevels::keepMovesRoom();
  // The judgement plan is made in a move, when first asked or when the goals
  // differ: its lists take their room now.
  if (_foundCheckers.capacity() < FOUND_CHECKERS) _foundCheckers.reserve(FOUND_CHECKERS);
  // The larger of the two is taken: 5 goals still reserve PLAN_GOALS places, while 20 goals
  // reserve 20.
  const std::size_t goals = std::max(_requirements.size(), PLAN_GOALS);
  if (_judgedGoals.capacity() < goals) _judgedGoals.reserve(goals);
  if (_statusInputs.capacity() < PLAN_KEYS) _statusInputs.reserve(PLAN_KEYS);
  if (planKeys().capacity() < PLAN_KEYS) planKeys().reserve(PLAN_KEYS);
  // The plan writes a start and an end for each goal, hence twice the goal count.
  if (planEnds().capacity() < 2 * goals) planEnds().reserve(2 * goals);
}

// Holds the game open for one cascade: getStatus answers PLAYING while the lock is set, and
// doExecuteCycleEnd then asks for the cycle-end mechanic, which lifts the lock and judges afresh.
void LevelCompleteController::lockForOnceCycle() { _lockedForCycle = true; }

bool LevelCompleteController::isBossFight() const { return _bossController && _bossController->isBossLevel(); }

// The exact class is tested, not just the base, because a derived class may answer for its goals
// differently. In a boss fight the active goals come from the boss controller instead.
bool LevelCompleteController::playerGoalsFixed() const {
  return typeid(*this) == typeid(LevelCompleteController) && !isBossFight();
}

// Null means that the caller must take another way to the goals. The pointer is into the boss
// controller's own list, so it should be read at once and not kept.
const LevelCompleteController::GoalList* LevelCompleteController::bossGoalsAnswering() const {
  if (typeid(*this) != typeid(LevelCompleteController) || !isBossFight()) return nullptr;
  return &_bossController->active();
}

// Gives process-wide distinct numbers from 1 up, leaving 0 free to mean none. Relaxed ordering is
// enough because the number alone must be distinct; no other data is published with it.
std::uint64_t LevelCompleteController::nextSerial() {
  static std::atomic<std::uint64_t> serials{0};
  return serials.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The raw pointer owns nothing; the boss controller keeps the counter alive.
LevelCounter* LevelCompleteController::bossCounter() const {
  return _bossController ? _bossController->bossCounter().get() : nullptr;
}

// Builds the completion map's key from the counter's id followed by the goal's: ids "c7" and "g2"
// give "c7g2". The text sits in one shared buffer, so the returned reference shows a new key after
// the next call and must be used before then.
const std::string& LevelCompleteController::scratchKey(const LevelCounter& counter,
                                                       const LevelRequirement& requirement) {
  _key.assign(counter.uniqueID.str()).append(requirement.uniqueID);
  return _key;
}

// Without a timeline the action is dropped silently, so callers need no test of their own.
void LevelCompleteController::schedule(std::shared_ptr<timeline::IGameTimelineAction> action, float delay) {
  if (_timeline) _timeline->addAction(std::move(action), delay);
}

// Looks for an ended level and, when it finds one, turns the field off and asks for the cycle end.
// The _executeCycleEnd flag keeps this from repeating until the mechanic has run, and _executed
// stops it for good after a win.
void LevelCompleteController::execute() {
  if (_executed || _executeCycleEnd || !_timeline) return;
  // Nothing is judged before the first explode action has run, so a board that has just been set
  // up cannot end.
  if (_timeline->explodeActionsExecuted < 1) return;
  if (getStatus() == PLAYING) return;
  schedule(foundation::memory::makeRecycled<timeline::actions::view::DeactivateFieldAction>("DEFAULT"), 0);
  _executeCycleEnd = true;
}

// The mechanic is wanted at the end of a cascade alone, and then for one of three causes: a lock
// to lift, an end found by execute, or a board without available moves.
bool LevelCompleteController::doExecuteCycleEnd(const std::string& reason, int /*levelState*/) {
  if (reason != timeline::ICycleEndController::CASCADE_END) return false;
  return _lockedForCycle || _executeCycleEnd || (_levelCounter && _levelCounter->noAvailableMoves());
}

// Closes the move and schedules what follows from the status. The status is judged again here
// rather than taken from execute, since the rest of the cascade may have changed the goals.
std::string LevelCompleteController::executeCycleEndMechanic() {
  // Must come before getStatus, which answers PLAYING as long as the lock is set.
  _lockedForCycle = false;
  _executeCycleEnd = false;
  // The move is closed first so that the status below is judged on the field after it.
  if (_field) _field->endMove();
  const int status = getStatus();
  const bool headless = _field && _field->unitTest;
  if (status == WON && !headless) {
    // Blocks later calls of execute, so the bonus game's own explosions do not end the level a
    // second time.
    _executed = true;
    if (_generator) _generator->startBonusState();
    schedule(foundation::memory::makeRecycled<timeline::actions::view::BonusGameAction>(), 0);
  } else if (status == WON) {
    // A headless board skips the bonus game and its generator state, and ends without delay.
    schedule(foundation::memory::makeRecycled<timeline::actions::GameEndAction>(), 0);
  } else {
    // Reached by every status other than WON, so PLAYING and NO_MOVES also schedule the end
    // action; what it does with them is not decided here.
    schedule(foundation::memory::makeRecycled<timeline::actions::GameEndAction>(), GAME_END_DELAY);
  }
  return timeline::ICycleEndController::NONE;
}

// Answers from the kept judgement when nothing it read has changed, else judges the goals and
// keeps the result. The outcome is then weighed in a fixed order: waiting chest, out of moves or
// won, opponent's win, no available moves, still playing. Judging can record completions and
// schedule actions, so this is not a pure query.
int LevelCompleteController::getStatus() {
  if (_lockedForCycle || (_timeline && _timeline->tutorial)) return PLAYING;
  if (!_levelCounter) return PLAYING;
  LevelCounter& counter = *_levelCounter;

  GoalsJudged judged;
#ifdef M3_STATUS_CHECK
  // Fractions are compared exactly and the opponent's goal by address: both ways run the same
  // arithmetic on the same inputs, so the slightest difference means that a kept answer was stale.
  const auto sameJudgement = [](const GoalsJudged& a, const GoalsJudged& b) {
    return a.outOfMoves == b.outOfMoves && a.allPrimaryDone == b.allPrimaryDone && a.scoreWaiting == b.scoreWaiting &&
           a.bossFight == b.bossFight && a.bossDone == b.bossDone && a.bossProgress == b.bossProgress &&
           a.progress == b.progress && a.opponentGoal == b.opponentGoal;
  };
#endif
  // Also the place where the judgement plan is made or renewed, so it has to be called before
  // judgeGoals, which uses the plan when there is one.
  if (const GoalsJudged* kept = keptJudgement(counter)) {
    judged = *kept;
#ifdef M3_STATUS_CHECK
    const std::uint64_t changes = _completeChanges;
    const GoalsJudged plain = judgeGoals(counter, false);
    if (changes != _completeChanges || !sameJudgement(plain, judged)) {
      std::fprintf(stderr, "the kept judgement of the goals differs from judging them again\n");
      std::abort();
    }
#endif
  } else {
    // Taken before judging and compared afterwards: a different count means that a completion was
    // recorded or dropped on the way.
    const std::uint64_t changes = _completeChanges;
    judged = judgeGoals(counter, true);
#ifdef M3_STATUS_CHECK
    // The goals taken from their kept answers, against asking every goal.
    if (changes == _completeChanges && _goalsRemembered) {
      const GoalsJudged plain = judgeGoals(counter, false);
      if (changes != _completeChanges || !sameJudgement(plain, judged)) {
        std::fprintf(stderr, "the goals' kept answers differ from judging them again\n");
        std::abort();
      }
    }
#endif
    // A goal completed just now may have started actions of its own: the
    // next call judges again before anything is kept.
    if (changes == _completeChanges) keepJudgement(counter, judged);
  }

  // Written on both paths, kept or judged anew, because another controller may have set these
  // process-wide values since.
  analytics::CategoryLevels::progress = judged.progress;
  const LevelRequirement* opponentGoal = judged.opponentGoal;
  if (opponentGoal) {
    analytics::CategoryLevels::isBossAI = true;
    analytics::CategoryLevels::bossAIProgress = judged.bossProgress;
  }

  const bool outOfMoves = judged.outOfMoves;
  // Comes before winning and losing, so a chest still awaited holds back either end, even when no
  // moves are left.
  if (_chestController && _chestController->isWaitedChest()) return WAITING_CHEST;
  // A score goal that waits for more stars delays the win only while moves remain. With all
  // primary goals done and the score waiting, 5 moves left give PLAYING, while 0 moves left give
  // WON.
  const bool won = (outOfMoves || !judged.scoreWaiting) && (judged.allPrimaryDone || judged.bossDone);
  if (outOfMoves || won) return won ? WON : LOST;
  // The opponent is asked after the player's own win and loss, so when both sides finish together
  // the player's result stands.
  if (opponentGoal && bossAIWin(*judged.opponentGoal))
    return mayContinue(*judged.opponentGoal) ? LOST : OPPONENT_WON;
  if (counter.noAvailableMoves()) return NO_MOVES;
  return PLAYING;
}

// Walks the goals once, gathering progress, completion and the ways a level can run out. With a
// plan it reuses the planned kinds and checkers and, when remembered is true, the answers of goals
// whose inputs did not move. Passing false asks the goals again, which the checked build uses for
// comparison.
LevelCompleteController::GoalsJudged LevelCompleteController::judgeGoals(LevelCounter& counter, bool remembered) {
  GoalsJudged judged;
  // This class's own tests only: a goal whose inputs stand as at the last
  // judgement answers as it did then.
  const bool plain = typeid(*this) == typeid(LevelCompleteController) && &counter == _levelCounter &&
                     _judgementPlanMade && _judgedGoals.size() == _requirements.size();
  // rememberedHold stands before remembered on purpose: it also refreshes the input values that
  // the moves are read from just below, and must run even when no answer may be reused.
  const bool remember = plain && rememberedHold(counter) && remembered;
  // The moves' two counters are the plan's first inputs, just read.
  judged.outOfMoves = plain ? std::int64_t{_statusInputs[0].answered} - _statusInputs[1].answered <= 0
                            : !hasMovesLeft();
#ifdef M3_STATUS_CHECK
  if (plain && judged.outOfMoves != !hasMovesLeft()) {
    std::fprintf(stderr, "the moves left read from the status inputs differ from the counter's\n");
    std::abort();
  }
#endif
  double sum = 0;
  // Primary goals alone are counted here, so the average leaves the opponent's goal out, and the
  // moves goal too in moves mode.
  int count = 0;
  const bool opponentLevel = _bossAIController && _bossAIController->isBossLevel();
  const bool modeMoves = plain && movesMode(counter);
  const std::uint64_t changes = _completeChanges;
  _goalsRemembered = false;
  bool bossDone = false;

  for (std::size_t i = 0; i < _requirements.size(); ++i) {
    LevelRequirement& goal = *_requirements[i];
    JudgedGoal* judgedGoal = plain ? &_judgedGoals[i] : nullptr;
    // The plan's kind of the goal, else its type read again.
    const std::uint8_t kind = judgedGoal ? judgedGoal->kind : goalKind(goal);
    // Must agree with isRequirementPrimary. The planned form reads the moves mode once for the
    // whole pass instead of once for each goal.
    const bool primary =
        judgedGoal ? (kind & KIND_OPPONENT) == 0 && !((kind & KIND_MOVES) != 0 && modeMoves) : isRequirementPrimary(goal);
#ifdef M3_STATUS_CHECK
    if (judgedGoal && (kind != goalKind(goal) || primary != isRequirementPrimary(goal))) {
      std::fprintf(stderr, "the planned kind of the goal \"%s\" differs from its type\n", goal.getType().c_str());
      std::abort();
    }
#endif
    const bool boss = (kind & (KIND_BOSS | KIND_OPPONENT)) != 0;
    bool complete;
    double progress = 0;
    // The stored answer stands in for the checker here, so nothing is recorded and no action is
    // scheduled for this goal.
    if (remember && goalRemembered(*judgedGoal)) {
      complete = judgedGoal->complete;
      progress = judgedGoal->progress;
      _goalsRemembered = true;
    } else if (judgedGoal) {
      // A completion found stays in the map until an entry is made or
      // dropped, and a goal frozen since answers false: neither happened.
      complete = judgedGoal->completeAt == _completeChanges + 1 && judgedGoal->completeFreeze == _freezeChanges &&
                 judgedGoal->completeOn == &counter;
#ifdef M3_STATUS_CHECK
      if (complete) {
        const std::uint64_t before = _completeChanges;
        if (!checkRequirementComplete(goal, &counter, false) || before != _completeChanges) {
          std::fprintf(stderr, "the goal \"%s\" kept as complete is not\n", goal.getType().c_str());
          std::abort();
        }
      }
      if (judgedGoal->checker != findChecker(goal.getType())) {
        std::fprintf(stderr, "the planned checker of the goal \"%s\" differs from the found one\n",
                     goal.getType().c_str());
        std::abort();
      }
#endif
      if (!complete && checkRequirementComplete(goal, &counter, false)) {
        complete = true;
        // Read after the check, because recording a new completion has just raised the count; the
        // value from before would fail to match next time.
        judgedGoal->completeAt = _completeChanges + 1;
        judgedGoal->completeFreeze = _freezeChanges;
        judgedGoal->completeOn = &counter;
      }
      // Other goals keep a progress of 0, which nothing below reads.
      if ((primary || boss) && judgedGoal->checker) progress = judgedGoal->checker->progress(goal, counter);
      judgedGoal->complete = complete;
      judgedGoal->progress = progress;
      judgedGoal->answered = true;
      // The goal's target and fail mark are no keys of the level counter, so they are noted apart
      // and compared by goalRemembered.
      judgedGoal->answeredCount = goal.getCount();
      judgedGoal->answeredFail = goal.isGoalFail();
    } else {
      complete = checkRequirementComplete(goal, &counter, false);
      if (primary || boss) progress = getRequirementProgress(goal, &counter);
      if (judgedGoal) {
        judgedGoal->complete = complete;
        judgedGoal->progress = progress;
        judgedGoal->answered = true;
        judgedGoal->answeredCount = goal.getCount();
        judgedGoal->answeredFail = goal.isGoalFail();
      }
    }
    // One finished boss goal is enough, as in bossComplete, which stops at the first it finds.
    if ((kind & KIND_BOSS) != 0) bossDone = bossDone || complete;
    if (!complete && primary) judged.allPrimaryDone = false;
    if (complete && (kind & KIND_BLOCKING) != 0)
      judged.scoreWaiting = domain::M3Repository::getInstance()->currentLevelStar != 3;
    if ((kind & KIND_BOSS) != 0) {
      judged.bossProgress = progress;
      judged.bossFight = true;
    } else if ((kind & KIND_OPPONENT) != 0) {
      // The goal itself is handed on, since getStatus must still ask its checker whether the
      // opponent has won and whether play may go on.
      judged.bossProgress = progress;
      judged.opponentGoal = &goal;
    }
    // Darkness has taken the board and no light is left to spread.
    if (!judged.outOfMoves) {
      // A darkness count of 3 with a light count of 0 ends the moves, while a light count of 1
      // leaves them. The surrounding test keeps a later goal from overwriting a true already
      // found.
      judged.outOfMoves = (kind & KIND_CELL_COLOR) != 0 &&
                          _darkCells.get(counter, CellColor::DARKNESS->nameColor()) >= 1 && !opponentLevel &&
                          _lightCells.get(counter, CellColor::LIGHT->nameColor()) == 0;
    }
    if (primary) {
      // The level's progress is the plain mean of these values: goals at 1.0 and 0.5 give 0.75. A
      // boss fight replaces the mean with the boss's own progress.
      sum += progress;
      ++count;
    }
  }

  // This class's bossComplete asks the boss goals again on the level's
  // counter, and they answer as they just did.
  judged.bossDone = plain ? bossDone : bossComplete();
  // Without a primary goal the level counts as done.
  judged.progress = judged.bossFight ? judged.bossProgress : (count > 0 ? sum / count : 1.0);
  // A goal completed just now may have started actions that moved other
  // goals' inputs after they were asked: nothing is remembered then.
  if (plain && changes == _completeChanges)
    rememberGoals(counter);
  else
    _goalsAnswered = false;
  return judged;
}

// Packs the type questions into bits so that later passes need no string comparisons. The moves
// bit says what the goal is, not whether it is primary: that depends on the counter's mode, which
// can differ between judgements.
std::uint8_t LevelCompleteController::goalKind(const LevelRequirement& goal) {
  const std::string& type = goal.getType();
  std::uint8_t kind = 0;
  if (type == RequirementTypes::BOSS_FIGHT) kind |= KIND_BOSS;
  if (type == RequirementTypes::BOSS_AI) kind |= KIND_OPPONENT;
  if (type == RequirementTypes::CELL_COLOR) kind |= KIND_CELL_COLOR;
  if (type == RequirementTypes::MOVES) kind |= KIND_MOVES;
  if (isBlocking(goal)) kind |= KIND_BLOCKING;
  return kind;
}

// Tells whether last time's answers may be used at all, and brings the stored input values up to
// date in the same step. Since the old values are overwritten, a second call without a judgement
// in between would report nothing as moved.
bool LevelCompleteController::rememberedHold(LevelCounter& counter) {
  const bool hold = _goalsAnswered && _answeredCounter == &counter && _answeredCompleteChanges == _completeChanges &&
                    _answeredFreezeChanges == _freezeChanges && movesMode(counter) == _answeredMovesMode &&
                    opponentLevel() == _answeredOpponentLevel;
  // One pass: whether each input moved since the last judgement, and its
  // value now for the next (nothing but a completion, which forgets all,
  // moves a counter while the goals are judged).
  const LevelCounter::Data& data = *counter.data();
  // The positions must match the counter's present keys before values are read by index.
  locateInputs(data);
  const std::size_t size = data.size();
  for (StatusInput& input : _statusInputs) {
    const std::int32_t value = input.at < size ? data.begin()[static_cast<std::ptrdiff_t>(input.at)].second : 0;
    // Without a valid earlier judgement each input counts as moved, so no goal can pass
    // goalRemembered by accident.
    input.moved = !hold || value != input.answered;
    input.answered = value;
  }
  return hold;
}

// A goal may keep its answer if it was asked before, depends on listed keys alone, has the same
// target and fail mark, and none of its inputs moved. It relies on rememberedHold having set the
// moved marks in this pass.
bool LevelCompleteController::goalRemembered(const JudgedGoal& goal) const {
  if (!goal.answered || !goal.byKeys || goal.goal->getCount() != goal.answeredCount ||
      goal.goal->isGoalFail() != goal.answeredFail)
    return false;
  for (std::size_t k = 0; k < goal.inputCount; ++k)
    if (_statusInputs[goal.inputs[k]].moved) return false;
  return true;
}

// Stamps the answers just stored with the conditions they were given under. rememberedHold
// compares the same set, so a condition added to one belongs in the other as well.
void LevelCompleteController::rememberGoals(LevelCounter& counter) {
  _answeredCounter = &counter;
  _answeredCompleteChanges = _completeChanges;
  _answeredFreezeChanges = _freezeChanges;
  _answeredMovesMode = movesMode(counter);
  // The spreading goals' checkers judge otherwise when an opponent plays.
  _answeredOpponentLevel = opponentLevel();
  _goalsAnswered = true;
}

// A counter without a mode counts as not in moves mode.
bool LevelCompleteController::movesMode(const LevelCounter& counter) {
  const std::optional<std::string>& mode = counter.mode();
  return mode && *mode == LevelCounter::MODE_MOVES;
}

bool LevelCompleteController::opponentLevel() const {
  return _bossAIController && _bossAIController->isBossLevel();
}

// Works out once which counter values each goal's answer depends on, so that later judgements can
// compare numbers instead of asking checkers. Equal keys share one input, and both kinds of kept
// answer are dropped because their indexes belong to the old plan.
void LevelCompleteController::makeJudgementPlan() {
  _judgedGoals.clear();
  _statusInputs.clear();
  _judgementKept = false;
  _goalsAnswered = false;
  // Starts as true and is cleared by any goal whose answer depends on something beyond the listed
  // keys.
  _judgementKeepable = true;
  _judgementReadsStar = false;
  // The new inputs have no positions yet, so the mark of the last lookup goes with the old ones.
  _inputKeys = 0;
  // Each level's controller makes its plan once: the key list is the
  // thread's, and the plan's lists take their room at once, not by growing.
  std::vector<std::string_view>& keys = planKeys();
  std::vector<std::size_t>& ends = planEnds();
  // These two must stay first and in this order: judgeGoals reads the moves left as input 0 minus
  // input 1.
  keys.assign({LevelCounter::HAS_MOVES, LevelCounter::MOVE_COUNT});
  ends.clear();
  _judgedGoals.reserve(_requirements.size());
  for (const GoalPtr& goal : _requirements) {
    JudgedGoal judged{};
    judged.goal = goal.get();
    judged.kind = goalKind(*goal);
    const std::string& type = goal->getType();
    // The opponent's goal reads the opponent's state; the boss's health is a
    // counter of the level and judged by its key.
    if (type == RequirementTypes::BOSS_AI) _judgementKeepable = false;
    if (type == RequirementTypes::CELL_COLOR) {
      // Pushed before the goal's own span begins, so a change in these counts voids the whole kept
      // judgement but not this goal's remembered answer.
      keys.push_back(CellColor::DARKNESS->nameColor());
      keys.push_back(CellColor::LIGHT->nameColor());
    }
    if (isBlocking(*goal)) _judgementReadsStar = true;
    // A goal type without a checker is never weighed.
    IRequirementChecker* checker = findChecker(type);
    judged.checker = checker;
    // Marks where the checker starts appending its keys, so that they can be cut off again.
    const std::size_t first = keys.size();
    // The checker appends the keys it reads and says whether they are all it depends on. Without a
    // checker the goal stays open whatever the counter holds, so it needs no keys.
    judged.byKeys = !checker || checker->judgedByKeys(*goal, keys);
    if (!judged.byKeys) {
      _judgementKeepable = false;
      // A checker that declines may already have appended some keys, and they must not slip into
      // the next goal's span.
      keys.resize(first);
    }
    // The goal's own keys, and the moves (a goal of no key still reads the mode).
    ends.push_back(first);
    ends.push_back(keys.size());
    _judgedGoals.push_back(judged);
  }
  _statusInputs.reserve(keys.size());
  // Finds a key's input or adds one. The text is interned because the view may point into
  // something that does not outlast the plan. For keys A, B, C, D, C the indexes are 0, 1, 2, 3,
  // 2.
  const auto inputOf = [this](std::string_view key) {
    for (std::size_t i = 0; i < _statusInputs.size(); ++i)
      if (_statusInputs[i].key == key) return i;
    _statusInputs.push_back(StatusInput{foundation::memory::internedText(key), std::string::npos, 0});
    return _statusInputs.size() - 1;
  };
  // A first pass enters the inputs in key order, including those outside a goal's span, which
  // gives the two move counts indexes 0 and 1.
  for (std::string_view key : keys) inputOf(key);
  for (std::size_t g = 0; g < _judgedGoals.size(); ++g) {
    JudgedGoal& judged = _judgedGoals[g];
    const std::size_t first = ends[2 * g];
    // Too many keys stop this goal's own answer from being reused, yet the whole judgement stays
    // keepable, because its inputs still include those keys.
    const std::size_t end = ends[2 * g + 1];
    // A goal of more keys (or inputs past the byte) is asked every time.
    if (end - first > JudgedGoal::INPUTS) judged.byKeys = false;
    for (std::size_t k = first; judged.byKeys && k < end; ++k) {
      const std::size_t input = inputOf(keys[k]);
      // Indexes are stored in one byte, so 255 is the last that fits; 256 would wrap round to
      // input 0.
      if (input > 255) {
        judged.byKeys = false;
        break;
      }
      judged.inputs[judged.inputCount++] = static_cast<std::uint8_t>(input);
    }
  }
  keys.clear();
  ends.clear();
  _judgementPlanMade = true;
}

// Returns the last judgement if everything it was built from is unchanged, else null. The cheap
// stamps are compared first and the counter's values last. The pointer is to a member that
// keepJudgement overwrites, so callers copy the result.
const LevelCompleteController::GoalsJudged* LevelCompleteController::keptJudgement(LevelCounter& counter) {
  bool same = _judgementPlanMade && _judgedGoals.size() == _requirements.size();
  // Goals are compared by address and order: a swapped or replaced goal makes a new plan even when
  // the number of goals is the same.
  for (std::size_t i = 0; same && i < _requirements.size(); ++i) same = _judgedGoals[i].goal == _requirements[i].get();
  if (!same) makeJudgementPlan();
  if (!_judgementKept || _keptCounter != &counter || _keptCompleteChanges != _completeChanges ||
      _keptFreezeChanges != _freezeChanges)
    return nullptr;
  for (const JudgedGoal& judged : _judgedGoals)
    if (judged.goal->getCount() != judged.count || judged.goal->isGoalFail() != judged.fail) return nullptr;
  if (movesMode(counter) != _keptMovesMode || opponentLevel() != _keptOpponentLevel) return nullptr;
  // The stars live in the repository rather than in the counter, so they are compared separately,
  // and only when a score goal makes the judgement depend on them.
  if (_judgementReadsStar && domain::M3Repository::getInstance()->currentLevelStar != _keptStar) return nullptr;
  const LevelCounter::Data& data = *counter.data();
  locateInputs(data);
  const std::size_t size = data.size();
  for (const StatusInput& input : _statusInputs) {
    // A key the counter lacks has the position npos, which fails the size test and reads as 0, the
    // same as a key present with the value 0.
    const std::int32_t value = input.at < size ? data.begin()[static_cast<std::ptrdiff_t>(input.at)].second : 0;
    if (value != input.value) return nullptr;
  }
  return &_keptJudgement;
}

void LevelCompleteController::locateInputs(const LevelCounter::Data& data) {
  // The inputs' places hold while the map's keys do.
  if (data.keys() == _inputKeys) return;
  for (StatusInput& input : _statusInputs) {
    // A key not found is marked npos rather than left alone, since an old position might now
    // belong to another key.
    auto found = data.find(input.key);
    input.at = found == data.end() ? std::string::npos : static_cast<std::size_t>(found - data.begin());
  }
  _inputKeys = data.keys();
}

// Stores the judgement together with each value keptJudgement compares. An input added to the
// judging has to be saved here and tested there, or a stale status would be returned.
void LevelCompleteController::keepJudgement(LevelCounter& counter, const GoalsJudged& judged) {
  if (!_judgementKeepable) return;
  for (JudgedGoal& goal : _judgedGoals) {
    // These copies serve the whole judgement and are separate from answeredCount and answeredFail,
    // which serve the goal's own remembered answer.
    goal.count = goal.goal->getCount();
    goal.fail = goal.goal->isGoalFail();
  }
  _keptCounter = &counter;
  _keptCompleteChanges = _completeChanges;
  _keptFreezeChanges = _freezeChanges;
  _keptMovesMode = movesMode(counter);
  _keptOpponentLevel = opponentLevel();
  if (_judgementReadsStar) _keptStar = domain::M3Repository::getInstance()->currentLevelStar;
  const LevelCounter::Data& data = *counter.data();
  locateInputs(data);
  for (StatusInput& input : _statusInputs)
    input.value = input.at < data.size() ? data.begin()[static_cast<std::ptrdiff_t>(input.at)].second : 0;
  _keptJudgement = judged;
  _judgementKept = true;
}

// Asks through checkRequirementComplete, so a boss goal found complete here is also recorded and
// schedules the mirror update.
bool LevelCompleteController::bossComplete() {
  if (!_levelCounter) return false;
  for (const GoalPtr& goal : _requirements) {
    if (goal->getType() == RequirementTypes::BOSS_FIGHT && checkRequirementComplete(*goal, _levelCounter, false))
      return true;
  }
  return false;
}

// A null counter means the level's own. Without a checker or a counter the progress is 0.
double LevelCompleteController::getRequirementProgress(LevelRequirement& requirement, LevelCounter* counter) {
  if (!counter) counter = _levelCounter;
  IRequirementChecker* checker = findChecker(requirement.getType());
  if (!checker || !counter) return 0;
  return checker->progress(requirement, *counter);
}

// Answers for one goal on one counter and records the first success. From then on the recorded
// entry answers, so a goal stays complete even if its count falls back, until the entry is dropped
// or the goal is frozen.
bool LevelCompleteController::checkRequirementComplete(LevelRequirement& requirement, LevelCounter* levelCounter,
                                                       bool forModeTrigger) {
  if (!levelCounter) levelCounter = _levelCounter;
  // Freezing is tested before the recorded completions, so a frozen goal answers false even when
  // it was completed earlier.
  if (!levelCounter || isRequirementFrozen(requirement)) return false;
  // Until a goal completes the map stays empty: no key to build.
  if (!_checkerComplete.empty() &&
      _checkerComplete.find(scratchKey(*levelCounter, requirement)) != _checkerComplete.end())
    return true;

  // The checker may come back into this controller and record or drop entries; the count shows
  // afterwards whether it did.
  const std::uint64_t changes = _completeChanges;
  IRequirementChecker* checker = findChecker(requirement.getType());
  bool complete = false;
  if (requirement.allOnTheField && forModeTrigger) {
    // For a mode trigger, such a goal is weighed by what is left on the field, not by its counter.
    complete = checkIfLevelRequementAllItemsOnFieldCompelted(requirement);
  } else if (checker) {
    // A goal type without a checker cannot be weighed: it stays open.
    complete = checker->isComplete(requirement, *levelCounter, forModeTrigger);
  }
  if (complete) {
    // Mirror stones follow the goals.
    schedule(foundation::memory::makeRecycled<timeline::actions::UpdateMirrorStonesAction>(), 0);
    // The count at the moment of completion is what getCount later reports for spreading goals.
    const std::int32_t count = checker ? checker->count(requirement, *levelCounter) : requirement.getCount();
    // Whatever ran since may have used the scratch key.
    recordComplete(scratchKey(*levelCounter, requirement), count);
    // Voids the kept judgement and the remembered answers, which were made while this goal was
    // still open.
    ++_completeChanges;
    return true;
  }
  // Not recorded when asked above, and nothing recorded or dropped since.
  if (changes == _completeChanges) return false;
  // The key is built again because the checker may have used the shared buffer in the meantime.
  auto found = _checkerComplete.find(scratchKey(*levelCounter, requirement));
  if (found != _checkerComplete.end()) {
    dropComplete(found);
    ++_completeChanges;
  }
  return false;
}

// Overwrites the count of an existing entry, or inserts at the position already found, so the tree
// is searched once. A spare node is used first, and a new one is allocated when the stock has run
// out.
void LevelCompleteController::recordComplete(const std::string& key, std::int32_t count) {
  const auto at = _checkerComplete.lower_bound(key);
  if (at != _checkerComplete.end() && at->first == key) {
    at->second = count;
  } else if (!_spareComplete.empty()) {
    CompleteMap::node_type entry = std::move(_spareComplete.back());
    _spareComplete.pop_back();
    // Assigning copies the text into the node's own string, which keeps its reserved room, so a
    // key that fits causes no allocation.
    entry.key() = key;
    entry.mapped() = count;
    _checkerComplete.insert(at, std::move(entry));
  } else {
    _checkerComplete.emplace_hint(at, key, count);
  }
}

// The node goes back to the stock instead of being freed. The iterator passed in must not be used
// afterwards, and the caller raises _completeChanges.
void LevelCompleteController::dropComplete(CompleteMap::iterator entry) {
  _spareComplete.push_back(_checkerComplete.extract(entry));
}

// Complete means that a count on the active field comes to zero. Blockers are counted by subtype,
// ink elements by the type name itself, and other goals by stone type and effects.
bool LevelCompleteController::checkIfLevelRequementAllItemsOnFieldCompelted(LevelRequirement& requirement) {
  const std::string& type = requirement.getType();
  if (type == RequirementTypes::BLOCKER) return countBlockers(requirement.getSubType().value_or("")) == 0;
  if (type == RequirementTypes::INK_ELEMENT) return countBlockers(std::string(RequirementTypes::INK_ELEMENT)) == 0;
  return countStoneTypes(requirement) == 0;
}

// Without a field the answer is 0, which the caller above reads as nothing left.
int LevelCompleteController::countStoneTypes(const LevelRequirement& requirement) {
  if (!_field) return 0;
  // Stays unset for a goal with a missing or empty effect list, so the selector gets no effect map
  // rather than an empty one.
  std::optional<std::unordered_map<const StoneEffect*, bool>> effects;
  if (const auto& list = requirement.getEffects(); list && !list->empty()) {
    effects.emplace();
    for (const StoneEffect* effect : *list) (*effects)[effect] = true;
  }
  selector::BY_STONE_TYPE_EFFECTS select(StoneType::getStoneType(requirement.getType()), std::move(effects), false);
  // The member list is shared scratch space for the counting and visibility queries. It is cleared
  // before use, and again afterwards so that it does not hold on to the stones.
  _selectedStones.clear();
  _field->selectStones(&select, selector::SelectType::ACTIVE_FIELD, nullptr, _selectedStones);
  const int found = static_cast<int>(_selectedStones.size());
  _selectedStones.clear();
  return found;
}

int LevelCompleteController::countBlockers(const std::string& type) {
  if (!_field) return 0;
  selector::BLOCKERS_BY_TYPE select(type);
  _selectedStones.clear();
  _field->selectStones(&select, selector::SelectType::ACTIVE_FIELD, nullptr, _selectedStones);
  const int found = static_cast<int>(_selectedStones.size());
  _selectedStones.clear();
  return found;
}

// Keyed by the goal's id alone, so the freeze holds on every counter. The recorded completion is
// left in place and shows again once the goal is unfrozen.
void LevelCompleteController::freezeRequirement(const LevelRequirement& requirement) {
  _checkerFreeze[requirement.uniqueID] = true;
  ++_freezeChanges;
}

void LevelCompleteController::unfreezeRequirement(const LevelRequirement& requirement) {
  // Stores false instead of erasing; isRequirementFrozen treats that the same as a missing entry.
  _checkerFreeze[requirement.uniqueID] = false;
  ++_freezeChanges;
}

bool LevelCompleteController::isRequirementFrozen(const LevelRequirement& requirement) const {
  auto found = _checkerFreeze.find(requirement.uniqueID);
  return found != _checkerFreeze.end() && found->second;
}

// True while the goal mapped to this stone type is still open on the level's counter. It asks the
// checker directly, so freezes and recorded completions play no part and nothing is recorded.
bool LevelCompleteController::stoneActive(std::string_view stoneType, const StoneGoalMap& stoneMap) {
  auto found = stoneMap.find(stoneType);
  if (found == stoneMap.end() || !found->second || !_levelCounter) return false;
  IRequirementChecker* checker = findChecker(found->second->getType());
  return checker && !checker->isComplete(*found->second, *_levelCounter);
}

// Looks in one of three places: the active boss goals in a boss fight, the player's named goals,
// or the inner goals of the opponent's goal. Each returns the first match in list order, or null.
LevelCompleteController::GoalPtr LevelCompleteController::getRequirmentByType(const std::string& type,
                                                                              bool isPlayer) {
  if (isBossFight()) {
    for (const GoalPtr& goal : _bossController->active()) {
      if (goal && isEqualsRequirements(*goal, type)) return goal;
    }
    return nullptr;
  }
  if (isPlayer) {
    // The reference may point into the name table, which a later change of goals rebuilds;
    // returning by value copies it in time.
    const GoalPtr& named = playerGoalNamed(type);
#ifdef M3_GOAL_NAME_CHECK
    GoalPtr scanned;
    for (const GoalPtr& goal : _requirements) {
      if (isEqualsRequirements(*goal, type)) {
        scanned = goal;
        break;
      }
    }
    if (scanned != named) {
      std::fprintf(stderr, "the goal named \"%s\" differs from the scan of the goals\n", type.c_str());
      std::abort();
    }
#endif
    return named;
  }
  for (const GoalPtr& goal : _requirements) {
    if (goal->name() != RequirementTypes::BOSS_AI || !goal->bossSettings()) continue;
    for (const GoalPtr& inner : goal->bossSettings()->requirements) {
      if (inner && isEqualsRequirements(*inner, type)) return inner;
    }
  }
  return nullptr;
}

// Finds the first goal answering to a name through a table rebuilt whenever the goals' addresses
// or order change. Calling it with an empty name, as initialize does, serves to build the table
// ahead of time.
const LevelCompleteController::GoalPtr& LevelCompleteController::playerGoalNamed(std::string_view name) {
  static const GoalPtr none;
  bool same = _goalsByNameMade && _goalsByNameOf.size() == _requirements.size();
  for (std::size_t i = 0; same && i < _requirements.size(); ++i) same = _goalsByNameOf[i] == _requirements[i].get();
  if (!same) {
    _goalsByName.clear();
    _goalsByNameOf.clear();
    _goalNameBits = 0;
    // A name already present is skipped, so the earliest goal keeps it, just as a scan of the
    // goals from the front would find it.
    const auto add = [this](std::string_view key, const GoalPtr& goal) {
      for (const NamedGoal& entry : _goalsByName)
        if (entry.name == key) return;
      _goalsByName.push_back(NamedGoal{nameTag(key), std::string(key), goal});
      _goalNameBits |= nameBit(key);
    };
    for (const GoalPtr& goal : _requirements) {
      _goalsByNameOf.push_back(goal.get());
      add(goal->getType(), goal);
      if (const auto& subType = goal->getSubType()) add(*subType, goal);
      if (const auto& stone = goal->getStone()) add(*stone, goal);
      if (const auto& effects = goal->getEffects()) {
        for (const StoneEffect* effect : *effects)
          if (effect) add(effect->name(), goal);
      }
    }
    _goalsByNameMade = true;
  }
  // A clear bit proves that the name is not in the table. A set bit may come from another name, so
  // the search below still has to decide.
  if ((_goalNameBits & nameBit(name)) == 0) return none;
  const std::uint64_t tag = nameTag(name);
  for (const NamedGoal& entry : _goalsByName)
    if (entry.tag == tag && (name.size() <= 7 || entry.name == name)) return entry.goal;
  return none;
}

// Packs a name's length, capped at 255, and its first 7 bytes into one number: on a little-endian
// machine "ice" gives 0x0300000000656369. Up to 7 bytes the tag identifies the name fully;
// "marbles1" and "marbles2" share a tag, so longer names are compared as text too.
std::uint64_t LevelCompleteController::nameTag(std::string_view name) {
  std::uint64_t tag = 0;
  if (!name.empty()) std::memcpy(&tag, name.data(), std::min<std::size_t>(name.size(), 7));
  return tag | (static_cast<std::uint64_t>(std::min<std::size_t>(name.size(), 255)) << 56);
}

// A goal answers to its type, subtype, stone or one of its effects. playerGoalNamed enters the
// same four kinds of name, so the two must change together.
bool LevelCompleteController::isEqualsRequirements(const LevelRequirement& requirement, std::string_view type) const {
  if (type == requirement.getType()) return true;
  if (requirement.getSubType() && type == *requirement.getSubType()) return true;
  if (requirement.getStone() && type == *requirement.getStone()) return true;
  if (const auto& effects = requirement.getEffects()) {
    for (const StoneEffect* effect : *effects) {
      if (effect && effect->name() == type) return true;
    }
  }
  return false;
}

// A goal already complete wants no more stones, so it answers false before its checker is asked
// about the stone.
bool LevelCompleteController::isStoneGoal(LevelRequirement& requirement, const GameStone& stone, bool unitTest) {
  if (!_field || isRequirementComplete(requirement)) return false;
  IRequirementChecker* checker = findChecker(requirement.getType());
  return checker && checker->isStoneGoal(requirement, *_field, stone, unitTest);
}

bool LevelCompleteController::isRequirementComplete(LevelRequirement& requirement) {
  return requirementCompleteBy(requirement, findChecker(requirement.getType()));
}

bool LevelCompleteController::requirementCompleteBy(LevelRequirement& requirement, IRequirementChecker* checker) {
  // In a boss fight progress is counted on the boss's own counter, so the level's counter would
  // give the wrong answer here.
  LevelCounter* counter = isBossFight() ? bossCounter() : _levelCounter;
  return checker && counter && checker->isComplete(requirement, *counter);
}

// Unlike isStoneGoal, the caller chooses the counter and whether completion matters: with check
// false or no counter, a finished goal still matches its stones.
bool LevelCompleteController::isStoneGoalForCamera(LevelRequirement& requirement, const GameStone& stone,
                                                   LevelCounter* counter, bool check) {
  IRequirementChecker* checker = findChecker(requirement.getType());
  if (!checker || !_field) return false;
  if (check && counter && checker->isComplete(requirement, *counter)) return false;
  return checker->isStoneGoal(requirement, *_field, stone, false);
}

std::string LevelCompleteController::getRequirementSubtype(const LevelRequirement& requirement) {
  IRequirementChecker* checker = findChecker(requirement.getType());
  return checker ? checker->subType(requirement) : std::string();
}

// A short list of types already asked for is searched before the map. Null results are remembered
// too, so a type without a checker does not go back to the map each time.
IRequirementChecker* LevelCompleteController::findChecker(std::string_view type) const {
  for (const FoundChecker& entry : _foundCheckers)
    if (entry.type.size() == type.size() && (type.empty() || (entry.type[0] == type[0] &&
                                                               std::memcmp(entry.type.data(), type.data(), type.size()) == 0)))
      return entry.checker;
  auto found = _checkers.find(type);
  IRequirementChecker* checker = found == _checkers.end() ? nullptr : found->second.get();
  if (_foundCheckers.capacity() == 0) _foundCheckers.reserve(FOUND_CHECKERS);
  // Once the list is full, further types are looked up in the map on each call. The type is
  // interned because the caller's view may not outlive the call.
  if (_foundCheckers.size() < FOUND_CHECKERS)
    _foundCheckers.push_back(FoundChecker{foundation::memory::internedText(type), checker});
  return checker;
}

// The second argument may name either the goal's subtype or its stone. Left out, the type alone
// decides.
bool LevelCompleteController::hasRequirment(const std::string& requirementType,
                                            const std::optional<std::string>& subType) {
  for (const GoalPtr& goal : _requirements) {
    if (goal->getType() != requirementType) continue;
    if (!subType || goal->getSubType() == subType || goal->getStone() == subType) return true;
  }
  return false;
}

// Tests the stones of the active field against the goals of the level's description, not
// _requirements, and stops at the first match. In a boss fight, goals not active at the moment are
// passed over.
bool LevelCompleteController::anyTargetVisible() {
  if (!_field || !_builderDO) return false;
  selector::ALL_WITH_EMPTY all;
  _selectedStones.clear();
  _field->selectStones(&all, selector::SelectType::ACTIVE_FIELD, nullptr, _selectedStones);
  const bool boss = isBossFight();
  bool visible = false;
  for (const GameStonePtr& stone : _selectedStones) {
    for (const GoalPtr& goal : _builderDO->requirements) {
      if (boss && !_bossController->isRequirementActive(*goal)) continue;
      if (isStoneGoal(*goal, *stone)) {
        visible = true;
        break;
      }
    }
    if (visible) break;
  }
  _selectedStones.clear();
  return visible;
}

void LevelCompleteController::resetCheckers() {
#ifdef M3_STATUS_CHECK
  // The map's checkers the long way: each one left out still says its reset
  // does nothing.
  std::size_t kept = 0;
  for (const auto& [type, checker] : _checkers) {
    if (!checker || checker->resetKeepsNothing()) continue;
    if (kept >= _checkersToReset.size() || _checkersToReset[kept] != checker.get()) {
      std::fprintf(stderr, "the goals' reset list leaves out the checker of \"%s\"\n", type.c_str());
      std::abort();
    }
    ++kept;
  }
  if (kept != _checkersToReset.size()) {
    std::fprintf(stderr, "the goals' reset list holds %zu checkers, the map %zu to reset\n", _checkersToReset.size(),
                 kept);
    std::abort();
  }
#endif
  // The raw pointers stay valid because _checkers owns the checkers and initialize refills both
  // together.
  for (IRequirementChecker* checker : _checkersToReset) checker->reset();
}

// Maps the name of a stone, effect or blocker to the goal it serves, for stoneActive. When two
// goals share a name the later one wins, unlike in playerGoalNamed, where the first does.
LevelCompleteController::StoneGoalMap LevelCompleteController::getStoneCheckers(const GoalList& requirements) const {
  StoneGoalMap map;
  for (const GoalPtr& goal : requirements) {
    const std::string& type = goal->getType();
    const std::optional<std::string>& subType = goal->getSubType();
    if (type == RequirementTypes::BLOCKER) {
      // Blocker goals of other subtypes get no entry, so stoneActive answers false for them.
      if (subType && (*subType == "destroyAmber" || *subType == "destroyNet" || *subType == "destroySand"))
        map[*subType] = goal;
    } else if (type == RequirementTypes::BONUS) {
      if (const auto& effects = goal->getEffects()) {
        for (const StoneEffect* effect : *effects) {
          if (effect) map[std::string(effect->name())] = goal;
        }
      }
    } else if (type == RequirementTypes::FLOWER) {
      map[type] = goal;
    } else if (type == RequirementTypes::MILK) {
      // Entered under its type and also under its subtype when it has one, so either name finds
      // the goal.
      map[type] = goal;
      if (subType) map[*subType] = goal;
    } else if (type == RequirementTypes::MOTION_BY_TYPE) {
      if (subType) map[*subType] = goal;
    } else if (type == RequirementTypes::RUNE || type == RequirementTypes::STONE) {
      if (goal->getStone()) map[*goal->getStone()] = goal;
    } else if (type == RequirementTypes::COLUMN || type == RequirementTypes::FISH || type == RequirementTypes::ICE ||
               type == RequirementTypes::INK_ELEMENT || type == RequirementTypes::MARK ||
               type == RequirementTypes::PUDDLE || type == RequirementTypes::WATER) {
      map[type] = goal;
    }
  }
  return map;
}

// Reports, under each goal's key, how much is missing. Goals with a target outside 1 to 998 and
// the moves goal are left out.
std::string LevelCompleteController::getMissedJson() {
  foundation::Value missed = foundation::Value::map();
  for (const GoalPtr& goal : _requirements) {
    const std::int32_t target = goal->getCount();
    if (target < 1 || target > 998 || goal->getType() == RequirementTypes::MOVES) continue;
    const std::int32_t current = getCount(*goal, _levelCounter);
    // A target of 20 with 13 collected reports 7. A spreading goal reports the 13 itself.
    missed.set(goal->getKey(), goal->isSpreading() ? current : target - current);
  }
  return misc::JsonExtension::toJson(missed).value_or("{}");
}

// Allowed moves less moves made: 30 and 29 leave one, so the answer is true, while 30 and 30 give
// false.
bool LevelCompleteController::hasMovesLeft() const {
  if (!_levelCounter) return false;
  return _hasMoves.get(*_levelCounter, LevelCounter::HAS_MOVES) -
             _moveCount.get(*_levelCounter, LevelCounter::MOVE_COUNT) >
         0;
}

bool LevelCompleteController::bossAIWin(LevelRequirement& requirement) {
  IRequirementChecker* checker = findChecker(RequirementTypes::BOSS_AI);
  return checker && _levelCounter && checker->isComplete(requirement, *_levelCounter);
}

bool LevelCompleteController::mayContinue(LevelRequirement& requirement) {
  // The cast gives null for a missing checker or one of another class; the answer is then false,
  // and getStatus reports OPPONENT_WON instead of LOST.
  auto* checker = dynamic_cast<requirements::checkers::BossAIChecker*>(findChecker(RequirementTypes::BOSS_AI));
  return checker && checker->mayContinue(requirement);
}

// Primary goals make up the level's progress and must all be done to win. The moves goal counts as
// one unless the counter is in moves mode. judgeGoals repeats this rule with the planned bits.
bool LevelCompleteController::isRequirementPrimary(const LevelRequirement& requirement) const {
  const std::string& type = requirement.getType();
  if (type == RequirementTypes::BOSS_AI) return false;
  if (type == RequirementTypes::MOVES && _levelCounter && _levelCounter->mode() == LevelCounter::MODE_MOVES)
    return false;
  return true;
}

// A recorded goal reports its target, so with a target of 10 and 12 collected it shows 10. A
// recorded spreading goal reports the count stored at completion, and an open one asks its
// checker.
std::int32_t LevelCompleteController::getCount(LevelRequirement& requirement, LevelCounter* counter) {
  if (!counter) counter = _levelCounter;
  if (!counter) return 0;
  auto found = _checkerComplete.find(scratchKey(*counter, requirement));
  if (found != _checkerComplete.end()) return requirement.isSpreading() ? found->second : requirement.getCount();
  IRequirementChecker* checker = findChecker(requirement.getType());
  return checker ? checker->count(requirement, *counter) : 0;
}

// Adds to the map handed in and returns that same map, or makes a new one for null. Names already
// there stay.
std::shared_ptr<std::map<std::string, bool>> LevelCompleteController::getReqStoneTypes(
    std::shared_ptr<std::map<std::string, bool>> map) {
  if (!map) map = std::make_shared<std::map<std::string, bool>>();
  std::vector<const std::string*> names;
  reqStoneNames(names);
  for (const std::string* name : names) (*map)[*name] = true;
  return map;
}

// The pointers lead into the goals' own strings, so they may be used only while those goals live
// and keep their stones. Names are appended without removing duplicates.
void LevelCompleteController::reqStoneNames(std::vector<const std::string*>& names) const {
  // The current goals read in place: a chest asks at every opening.
  auto note = [&](const GoalPtr& goal) {
    if (goal->getType() == RequirementTypes::STONE && goal->getStone()) names.push_back(&*goal->getStone());
  };
  if (isBossFight()) {
    if (_bossController)
      for (const GoalPtr& goal : _bossController->active()) note(goal);
  } else {
    for (const GoalPtr& goal : _requirements)
      if (goal->getType() != RequirementTypes::MOVES) note(goal);
  }
}

LevelCompleteController::GoalList LevelCompleteController::getCurrentRequirements() const {
  return isBossFight() ? bossRequirements() : simpleRequirements();
}

// The moves goal is left out, so this list can be shorter than _requirements, and its positions do
// not match those of the judgement plan.
LevelCompleteController::GoalList LevelCompleteController::simpleRequirements() const {
  GoalList list;
  for (const GoalPtr& goal : _requirements) {
    if (goal->getType() != RequirementTypes::MOVES) list.push_back(goal);
  }
  return list;
}

LevelCompleteController::GoalList LevelCompleteController::bossRequirements() const {
  return _bossController ? _bossController->active() : GoalList();
}

void LevelCompleteController::resetAddCounts() {
  for (const GoalPtr& goal : _requirements) {
    if (goal) goal->addCountReset();
  }
}

// Makes a recorded goal open to judging again on this counter. The change count moves only if an
// entry was really dropped, so a call without effect leaves the kept answers valid.
void LevelCompleteController::resetChecker(const LevelCounter& counter, const LevelRequirement& requirement) {
  auto found = _checkerComplete.find(scratchKey(counter, requirement));
  if (found != _checkerComplete.end()) {
    dropComplete(found);
    ++_completeChanges;
  }
}

// Gives the same text as scratchKey, but in a string of its own that later calls do not overwrite.
// Both must keep the same order of ids, or lookups in the completion map would miss.
std::string LevelCompleteController::getCheckerKey(const LevelCounter& counter,
                                                   const LevelRequirement& requirement) const {
  return counter.uniqueID.str() + requirement.uniqueID;
}

// A subtype is compared with the goal's subtype alone; unlike hasRequirment, the goal's stone is
// not considered.
LevelCompleteController::GoalPtr LevelCompleteController::findRequirementByType(
    const GoalList& requirements, std::string_view type, const std::optional<std::string>& subType) {
  for (const GoalPtr& goal : requirements) {
    if (goal->getType() != type) continue;
    if (!subType || goal->getSubType() == subType) return goal;
  }
  return nullptr;
}

// A score goal that is complete still holds back the win in judgeGoals until the level has three
// stars or the moves run out.
bool LevelCompleteController::isBlocking(const LevelRequirement& requirement) {
  return requirement.getType() == RequirementTypes::SCORES;
}

// Registers the class for injection. Member names appear both in the description text and in the
// field calls, so renaming or adding an injected member means changing both. initialize reads
// _requirementCheckers and _levelCounter, so it gives full results only after these have been set.
INJECT_CLASS(LevelCompleteController, "com.tramlo.vantrel.game.LevelCompleteController", nullptr,
    R"({"ctor":[],"vars":[)"
    R"({"name":"_levelCounter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_requirementCheckers","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.requirements.RequirementCheckers"},)"
    R"({"name":"_builderDO","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
    R"({"name":"_bossAIController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"},)"
    R"({"name":"_bossController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController"},)"
    R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
    R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
    R"({"name":"_chestController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.ChestController"},)"
    R"({"name":"_generator","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.GeneratorContainer"}],)"
    R"("methods":[{"name":"initialize","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_levelCounter", &LevelCompleteController::_levelCounter)
    .field("_requirementCheckers", &LevelCompleteController::_requirementCheckers)
    .field("_builderDO", &LevelCompleteController::_builderDO)
    .field("_bossAIController", &LevelCompleteController::_bossAIController)
    .field("_bossController", &LevelCompleteController::_bossController)
    .field("_ed", &LevelCompleteController::_ed)
    .field("_timeline", &LevelCompleteController::_timeline)
    .field("_chestController", &LevelCompleteController::_chestController)
    .field("_generator", &LevelCompleteController::_generator)
    .method("initialize", &LevelCompleteController::initialize);

}  // namespace vantrel::game
