#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/LevelCounterSlot.h"
#include "vantrel/game/controllers/CycleEndMechanicBase.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::game {
class GameField;
class LevelCompleteController;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::generators {
class RandomGenerator;
}
namespace vantrel::game::requirements {
class BossSettings;
class IRequirementChecker;
class LevelRequirement;
}  // namespace vantrel::game::requirements
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::core::controllers::bossFight {

class BossFightData;
class BossFightSpawnBlockers;

// Boss-fight levels: progress on the active tasks damages the boss, whose
// stage follows the damage; finished tasks retire and the next ones in
// queue order come in; in "cycle" and "random" mode one task at a time takes
// damage, in turn. Runs at every pass of the cycle-end list.
class BossFightController : public vantrel::game::controllers::CycleEndMechanicBase {
 public:
  using GoalPtr = std::shared_ptr<requirements::LevelRequirement>;
  using GoalList = std::vector<GoalPtr>;
  using DataPtr = std::shared_ptr<BossFightData>;
  using DataList = std::vector<DataPtr>;

  static constexpr int STAGE_1 = 1;
  static constexpr int STAGE_2 = 2;
  static constexpr int STAGE_3 = 3;

  BossFightController();
  ~BossFightController() override;

  // Never marked executed: a camera change does not skip the step.
  void markExecuted() override {}

  virtual void init();
  // Moves the progress of the current tasks onto the boss counter and
  // damages the boss.
  virtual void updateDamage();
  virtual void cycleEnded();
  virtual void resetCounter(const requirements::LevelRequirement& goal);
  virtual void changeBossState();
  virtual void addToDictionary(DataList& map, GoalList list, int n);
  virtual GoalList activeList();
  virtual bool useNow(const requirements::LevelRequirement& goal) const;
  virtual bool equalsRequirement(const requirements::LevelRequirement* a, const requirements::LevelRequirement* b) const;
  virtual void updateActive();
  virtual void updateRandom();
  virtual void updateCycle();
  virtual BossFightData* findCurrentActive() const;
  virtual BossFightData* findDecrementComplete() const;
  virtual BossFightData* findMinMovesToActive() const;
  virtual bool isComplete(requirements::LevelRequirement& goal) const;
  virtual bool isSpreadingElements(std::string_view key) const;
  virtual bool isRequirementActive(const requirements::LevelRequirement& goal) const;
  // True when the level has boss settings.
  virtual bool isBossLevel() const { return _bossSettings != nullptr; }
  virtual requirements::LevelRequirement* goalCounterKey(std::string_view key) const;
  // The active tasks in the order they came in.
  virtual const GoalList& active() const { return _activeGoals; }
  // Their countdowns, in the same order.
  const DataList& activeData() const { return _active; }
  virtual std::shared_ptr<LevelCounter> bossCounter() const { return _bossCounter; }
  virtual requirements::LevelRequirement* boss() const { return _boss.get(); }
  int bossStage() const { return _bossStage; }

  static void fillLinearVec(const GoalList& from, GoalList& to, int n);

 protected:
  std::string internalExecuteCycleEndMechanic() override;

  foundation::events::IEventDispatcher* _ed = nullptr;
  LevelCompleteController* _lCController = nullptr;
  LevelCounter* _counter = nullptr;
  BossFightSpawnBlockers* _spawner = nullptr;
  GameField* _field = nullptr;
  generators::RandomGenerator* _random = nullptr;
  timeline::GameTimeline* _timeLine = nullptr;

 private:
  INJECT_DECLARE();

  void rotate(bool random);
  void start();
  BossFightData* dataOf(const requirements::LevelRequirement* goal) const;
  void syncGoals();
  // goalCounterKey and isSpreadingElements of a moved counter, kept by its
  // key's interned text (LevelCounter::Data::keyId): the answers stand while
  // the goals, the finished ones and the checkers do.
  struct KeyGoal {
    const std::string* id;
    requirements::LevelRequirement* goal;
    bool spreading;
  };
  const KeyGoal& keyGoal(const std::string* id, const std::string& key);
  // Some goal's checker counts the key (finished goals too), or it spreads.
  bool counted(const std::string& key);
#ifdef M3_BOSS_KEY_CHECK
  // The same asked of goalCounterKey and of every goal's checker found anew.
  bool countedLongWay(const std::string& key) const;
#endif
  // Each goal with its type's checker (goals without one left out), for
  // counted(): made anew when the checkers are (checkersMade).
  struct GoalChecker {
    requirements::LevelRequirement* goal;
    requirements::IRequirementChecker* checker;
  };
  // The counted entries of the level's counter, with their values when the
  // damage was last counted; made anew when the counter's keys change.
  void watchCounters();
  // After counting: the watched values become the counter's.
  void keepWatched();
#ifdef M3_BOSS_KEY_CHECK
  void checkMoving(std::size_t moved);
#endif

  GoalList _requirements;
  GoalPtr _boss;
  std::shared_ptr<requirements::BossSettings> _bossSettings;
  std::shared_ptr<LevelCounter> _bossCounter;
  std::shared_ptr<LevelCounter> _copyCounter;
  // The counters that moved since the copy (scratch of updateDamage).
  std::vector<std::pair<std::string, std::int32_t>> _moved;
  std::vector<const std::string*> _movedIds;
  struct Watched {
    std::size_t at;
    const std::string* id;
    std::int32_t value;
  };
  std::vector<Watched> _watched;
  std::vector<Watched> _rewatched;
  // counted() of the key at each place of the counter, while that place
  // holds the key.
  struct CountedAt {
    const std::string* id;
    bool counted;
  };
  std::vector<CountedAt> _countedAt;
  const void* _watchedData = nullptr;
  std::uint64_t _watchedKeys = 0;
  std::uint64_t _watchedCheckers = 0;
  bool _watchedMade = false;
  // The watched counters that moved (scratch of updateDamage).
  struct Moving {
    const std::string* id;
    std::int32_t n;
  };
  std::vector<Moving> _moving;
  // The boss's damage on the level's counter, read after every explosion.
  LevelCounterSlot _bossHealth;
  std::vector<KeyGoal> _keyGoals;
  // The goal controller's checkers the kept answers were asked with.
  std::uint64_t _keyGoalsCheckers = 0;
  std::vector<GoalChecker> _goalCheckers;
  std::uint64_t _goalCheckersMade = 0;
  static constexpr std::size_t KEY_GOALS = 64;
  DataList _active;
  // The goals a cycle end keeps, filled in place of a new list.
  DataList _kept;
  GoalList _activeGoals;
  // activeList's list, kept between cycle ends.
  GoalList _activeScratch;
  // addToDictionary's and rotate's lists, kept for their room (empty between calls).
  GoalList _taken;
  DataList _rotated;
  bool _activeBuilt = false;
  bool _startPending = false;
  // The goals finished, few: a list searched in order, its room taken at set-up.
  std::vector<const requirements::LevelRequirement*> _complete;
  bool finished(const requirements::LevelRequirement* goal) const {
    return std::find(_complete.begin(), _complete.end(), goal) != _complete.end();
  }
  int _bossStage = STAGE_1;
};

}  // namespace vantrel::game::core::controllers::bossFight
