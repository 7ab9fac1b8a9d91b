#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/game/Delayed.h"
#include "foundation/Callback.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/controllers/CycleStartEndMechanicBase.h"
#include "vantrel/game/timeline/IGameStartMechanics.h"
#include "vantrel/misc/sort/PrioritedCombinationSorter.h"

namespace foundation::events {
class Event;
class EventDispatcher;
}  // namespace foundation::events
namespace inject {
class Injector;
}
namespace vantrel::domain {
class BehaviorData;
}
namespace vantrel::game {
class BonusCollector;
class Combination;
class GameField;
class FieldTable;
class GameStone;
class LevelCompleteController;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class ShuffleController;
}
namespace vantrel::game::requirements {
class LevelRequirement;
}
namespace vantrel::game::timeline {
class GameTimeline;
}
namespace vantrel::game::timeline::actions {
class AnaliseCombinationAction;
}
namespace vantrel::game::unitTest {
class CloneGameBuilder;
}
namespace vantrel::graphics {
class M3GameEvent;
}
namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {
class GoalPriorityUtils;
class TypeCombinationChecker;
}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers

namespace vantrel::game::unitTest::behaviorPatterns {

class CombinationData;

// Finds the move to suggest: at game start and after every cascade that
// ends on the player's turn it plays each possible move on the headless
// copy of the board, lets the behaviour checkers classify and score it, and
// picks the best by queue or weighted random selection.
// "combination_analize_complete" on `dispatcher` when it has finished.
class HintsManager : public controllers::CycleStartEndMechanicBase, public timeline::IGameStartMechanics {
 public:
  using CombinationList = std::vector<std::shared_ptr<Combination>>;
  using CheckerPtr = std::shared_ptr<typeCheckers::TypeCombinationChecker>;
  using CheckerList = std::vector<CheckerPtr>;
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using WeightList = std::vector<std::shared_ptr<domain::BehaviorData>>;
  using RequirementList = std::vector<std::shared_ptr<requirements::LevelRequirement>>;

  static constexpr int QUEUE_SELECT = 1;
  static constexpr int RANDOM_SELECT = 2;
  static constexpr int MAXIMUM_COMBINATIONS = 25;
  static constexpr const char* COMBINATION_ANALIZE_COMPLETE = "combination_analize_complete";
  // Between two candidates, on the tween clock.
  static constexpr float NEXT_DELAY = 0.05f;
  // Before each candidate, on the level's timeline.
  static constexpr float MOVE_DELAY = 0.01f;

  HintsManager();
  ~HintsManager() override;

  bool doExecuteCycleEnd(const std::string& reason, int levelState) override;
  bool doExecuteCycleStart(int mode, int levelState) override;
  void executeCycleStartMechanic() override;
  std::string internalExecuteCycleEndMechanic() override;
  bool doExecuteGameStart() override;
  void executeGameStartMechanic() override;
  virtual void initilize();
  virtual void destroy();
  virtual void setWeight(const WeightList& weights, int typeSelect, bool prioritySelect);
  virtual void startAnalyzeCombinations();
  virtual void stopAnalyzeCombinations();
  virtual void resetAnalizeCombinations();
  virtual void cloneField();
  virtual bool availableAnalize();
  virtual void analyzeAllCombinations();
  virtual void completeCreateCombinationDataCallback(const std::shared_ptr<CombinationData>& data);
  virtual void analizeNextCombination();
  virtual void finishAnalyzeCombinations();
  virtual std::shared_ptr<Combination> getRandomCombination();
  virtual int sorterQueueSelect(const typeCheckers::TypeCombinationChecker& a,
                                const typeCheckers::TypeCombinationChecker& b) const;
  virtual std::shared_ptr<Combination> getQueueCombination();
  virtual CheckerList getAvailableCheckers() const;
  virtual int getSumPercent(const CheckerList& checkers) const;
  virtual CombinationList filterCombinations(CombinationList combinations);
  virtual void addChecker(const CheckerPtr& checker, int queuePosition);
  // Null for an analysis started on a won level.
  virtual std::shared_ptr<Combination> getBestCombination() const;
  // The candidate list (at most 25); null when none was looked for.
  virtual const CombinationList* getCombinations() const { return _hasCombinations ? &_combinations : nullptr; }
  // Seconds on the display clock: the start while analysing, the duration
  // once finished.
  virtual double getAnalizeTime() const { return _analyzeTime; }
  virtual std::shared_ptr<Combination> getCombinationNext();
  virtual int getRandomCombinationIndex(int max);
  virtual void addAnalyze(int type) { _analyzed.push_back(type); }
  virtual const std::vector<int>& analyzed() const { return _analyzed; }
  virtual RequirementList getRequirements() const;
  // The builder, its copy built (the opponent shares it).
  virtual CloneGameBuilder* getCloneGameBulder() {
    startCopy();
    return _cloneGameBulder.get();
  }
  virtual void changePriority() {}
  virtual void resetPriority() {}
  // Where the cycle end's own search of the board is kept: an analysis of
  // the board it searched takes those moves instead of searching again.
  void moveSource(controllers::ShuffleController* source) { _moveSource = source; }
  // The builder as it is, its copy perhaps not built yet.
  std::shared_ptr<CloneGameBuilder> cloneGameBuilder() const { return _cloneGameBulder; }
  // Before a write of the real board outside the level's timeline.
  void alignPending();

  // Classifies and scores one trial move; files it with the checkers.
  void updateCheckers(CombinationData& data);
  // The index of the first checker that accepts the combination; the last
  // (the random behaviour) when none does.
  int getBehaviorIndex(Combination& combination, const StoneList& stones, LevelCounter* counter);
  int getBehaviorType(Combination& combination, const StoneList& stones, LevelCounter* counter);
  virtual bool isStoneGoal(GameStone* stone);
  // The first checker at which r is at most the running sum of weights; the
  // last when none is reached.
  static CheckerPtr findByRandom(int r, const CheckerList& checkers);

  bool analyzing() const { return _analyzing; }
  int typeSelect() const { return _typeSelect; }
  const CheckerList& checkers() const { return _checkers; }
  typeCheckers::GoalPriorityUtils* goalUtils() const { return _goalUtils.get(); }

  std::shared_ptr<foundation::events::EventDispatcher> dispatcher;

 protected:
  INJECT_DECLARE();

  void onCombinationData(std::shared_ptr<CombinationData> data) { completeCreateCombinationDataCallback(data); }
  void startAnalysisAndShow();
  // The board's moves: the cycle end's, when they are still the board's.
  CombinationList possibleMoves();
  // An emptied list kept from an earlier analysis (with its room), or a new
  // one; and one given back for the next.
  CombinationList takeSpareList();
  void giveSpareList(CombinationList list);
  // Every stone the moves name stands on the board.
  bool onBoard(const CombinationList& moves) const;
  // The clock the analysis is timed on, in seconds.
  virtual double clockSeconds() const;
  // Builds the board copy when it is first needed.
  void startCopy();

  timeline::GameTimeline* _gameTimeline = nullptr;
  GameField* _field = nullptr;
  LevelCompleteController* _LCController = nullptr;
  BonusCollector* _bonusCollector = nullptr;
  inject::Injector* _injector = nullptr;

  std::vector<int> _analyzed;
  CheckerList _checkers;
  CombinationList _combinations;
  bool _hasCombinations = false;
  std::shared_ptr<Combination> _bestCombination;
  int _typeSelect = QUEUE_SELECT;
  std::shared_ptr<typeCheckers::GoalPriorityUtils> _goalUtils;
  bool _analyzing = false;
  double _analyzeTime = 0;
  int _index = 0;
  std::shared_ptr<CloneGameBuilder> _cloneGameBulder;
  // The candidate waiting on the level's timeline, cancelled when the
  // analysis stops.
  std::shared_ptr<timeline::actions::AnaliseCombinationAction> _pending;
  StoneList _candidateStones;
  // Where the table's grid fits: the candidates' stones by the place they
  // stand on (null elsewhere); in three parts of a place each, the analysis
  // that last named each place and two lists of places, the first
  // _heldCount of part _heldList (1 or 2) the places held, the other the
  // next analysis's.
  StoneList _heldAt;
  std::vector<std::uint32_t> _placeMarks;
  std::size_t _heldList = 1;
  std::size_t _heldCount = 0;
  std::uint32_t _stamp = 0;
  void keepCandidateStones();
  // False, with nothing done, when the table's grid has more places.
  bool holdByPlace(const FieldTable& table);
  void releaseHeld();
  // Scratch of the classification: the checker indexes one move has joined
  // (room for every checker, made as they are added).
  std::vector<int> _usedIndexes;
  // Scratch of getQueueCombination: the checkers in queue order.
  std::vector<typeCheckers::TypeCombinationChecker*> _queueOrder;
  // Scratch of filterCombinations: each move's sort keys, in one number
  // that orders as the keys do, and its place.
  struct SortKey {
    std::uint64_t key = 0;
    std::size_t index = 0;
  };
  std::vector<SortKey> _sortKeys;
  // The candidate lists' buffers between analyses: the search's, the kept
  // candidates' and the last analysis's come back here (the first
  // _spareCount of them).
  static constexpr std::size_t SPARE_LISTS = 3;
  // A place's stone moves four ways at most.
  static constexpr std::size_t MOVES_PER_PLACE = 4;
  std::size_t boardPlaces() const;
  std::array<CombinationList, SPARE_LISTS> _spareLists;
  std::size_t _spareCount = 0;
  // The completion event, made with the manager: its name is longer than a
  // string holds in place. Sent again as new; a completion sent from within
  // its own dispatch makes a fresh one.
  std::unique_ptr<graphics::M3GameEvent> _done;
  bool _sendingDone = false;
  void sendDone();
  bool _initialised = false;
  // Added once to the wait before the next candidate.
  float _extraDelay = 0;
  // The pause on the tween clock before the next candidate.
  Delayed::Owned _next{Delayed::Callback0(this, &HintsManager::analyzeAllCombinations)};
  // The copy the goal priorities and the checkers look at: the shared
  // builder may have built it for the other manager.
  GameField* _linkedCopy = nullptr;
  controllers::ShuffleController* _moveSource = nullptr;
  const foundation::Callback<void(std::shared_ptr<CombinationData>)> _onData{this, &HintsManager::onCombinationData};
  // An analysis started on a won level: no one asks it for a move (the
  // bonus play-out follows, and the hints show only in play), so its trials
  // play for their pace alone, unclassified, and it names no best move.
  bool _unread = false;
  bool unreadOnceWon() const;
#ifdef M3_WON_HINT_CHECK
  // The test build classifies them all the same: the move the long way
  // would name, which a reader of the unread analysis must not ask for.
  bool _unreadNamed = false;
#endif
  // Numbers the classifications (updateCheckers), never 0.
  unsigned _classification = 0;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns
