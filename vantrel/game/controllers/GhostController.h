#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/controllers/CycleStartEndMechanicBase.h"

namespace foundation::events {
class Event;
class IEventDispatcher;
}
namespace inject {
class Injector;
}
namespace vantrel {
class FieldBuilderDO;
}  // namespace vantrel
namespace vantrel::game {
class Exploder;
class GameCell;
class GameField;
class GameStone;
class GhostTargetConfig;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::camera {
class CameraController;
}
namespace vantrel::game::core::controllers::motion {
class MotionController;
}
namespace vantrel::game::core::controllers::bossFight {
class BossFightController;
}
namespace vantrel::game::generators {
class RandomGenerator;
}
namespace vantrel::game::selector {
class GHOST_STONES;
namespace cells {
class GHOST_SPAWNS;
}
}  // namespace vantrel::game::selector
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

// Ghosts: the level keeps a set number of them on the active area, moves
// them to new ghost-spawn cells every period of moves (preferring cells that
// match the level's ghost targets, least of all a cell a ghost has just
// left) and fills a newly shown board section after a camera move. Every
// destroyed ghost counts against the level's limit.
class GhostController : public CycleStartEndMechanicBase {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using CellList = std::vector<std::shared_ptr<GameCell>>;

  static constexpr const char* COUNTER_KEY_LEVEL_COUNT = "ghosts_level_count";
  static constexpr const char* COUNTER_KEY_PERIOD = "ghosts_period";
  static constexpr int PRIOR_SAME_PLACE = 1;
  static constexpr int PRIOR_SIMPLE_PLACE = 100;
  static constexpr int PRIOR_TARGET_PLACE = 10000;
  static constexpr float HIDE_OLD_DELAY = 0.5f;
  static constexpr bool DO_FORCE_CREATE_GHOSTS_ON_EMPTY_FIELD = true;
  static constexpr bool USE_DEATH_ANIMATION_FOR_REQUIRED_GHOST = false;
  static constexpr const char* CHEST_SPAWNING_GHOST = "chestSpawningGhost";
  static constexpr const char* BOSS_FIGHT_UPDATE = "bossFightUpdate";
  // Read by the ghost's view: a destroyed ghost plays its death animation
  // only while it is set. Each level sets it when it starts and puts back the
  // value it found when it ends, so no level, headless copy or test leaves
  // its value to the next.
  static inline bool IS_DEATH_ANIMATION_ENABLED = true;

  GhostController();
  ~GhostController() override;

  bool doExecuteCycleEnd(const std::string& reason, int levelState) override;
  void cameraIsChanging() override;
  void cameraWasChanged() override;

  virtual void initialise();
  virtual void destroy();
  virtual void bossFight_changedHandler(foundation::events::Event& event);
  // Turns the stone at (x, y) into a ghost of level 1 in place.
  virtual std::shared_ptr<GameStone> spawnGhostAt(int x, int y);
  // Places the level's first ghosts (the builder calls it once, before its
  // last fill of random stones).
  virtual void startLevelPlaceGhosts();
  virtual void getSettingsFromCurrentCamera();
  virtual void getAvaliableCells();
  virtual bool relocateGhostsHideOld();
  virtual void relocateGhostsAfterCameraMoved();
  virtual bool relocateGhostsShowNew(int maximumGhostsToAdd, float spawnDelay);
  virtual void relocateCompleted();
  virtual CellList filterAllowedCells(const CellList& cells, bool excludeCellsWithGhosts, bool doShuffle);
  virtual void sortGhostCellsWithPriorities(CellList& cells);
  virtual StoneList getOutsidersGhosts();
  virtual int getFutureCamerasGhostsCount();
  virtual bool isPeriodCompleted();
  virtual bool isNoGhostsOnField();
  virtual CellList getMotionForwardCells();
  virtual bool isNeedCheckAfterBossAIMove();
  virtual void chestController_ghostSpawningHandler(foundation::events::Event& event);

  bool isNewGhostAllowed(int onFieldCount);
  void periodCounterReset();

  // Puts items in a weighted random order in place: comparing two entries of
  // different weights draws d from random, and a goes first when
  // d * (wa + wb) <= wa, so with probability wa / (wa + wb). The comparisons
  // are those of the foundation's quicksort, so the draws replay.
  // Kept scratch of sortRandomlyWithPriority, per thread: the spawn cells
  // are sorted at every cycle end. Given a board's room at set-up.
  template <class T>
  struct SortScratch {
    std::vector<int> order;
    std::vector<T> sorted;
  };
  template <class T>
  static SortScratch<T>& sortScratch() {
    thread_local SortScratch<T> scratch;
    return scratch;
  }
  template <class T>
  static void sortRandomlyWithPriority(std::vector<T>& items, const std::vector<int>& priorities,
                                       vantrel::misc::IRandomSource* random) {
    SortScratch<T>& scratch = sortScratch<T>();
    std::vector<int>& order = scratch.order;
    std::vector<T>& sorted = scratch.sorted;
    order.resize(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    vantrel::misc::ArrayUtils::sortFunc(order, [&](int a, int b) {
      if (a == b) return 0;
      const int wa = priorities[static_cast<std::size_t>(a)];
      const int wb = priorities[static_cast<std::size_t>(b)];
      if (wa == wb) return 0;
      const double d = vantrel::misc::GlobalRandom::fraction(random);
      return d * static_cast<double>(wa + wb) > static_cast<double>(wa) ? 1 : -1;
    });
    sorted.clear();
    for (int index : order) sorted.push_back(std::move(items[static_cast<std::size_t>(index)]));
    // Back in place: each list keeps its own room.
    for (std::size_t i = 0; i < sorted.size(); ++i) items[i] = std::move(sorted[i]);
    sorted.clear();
  }
  // The weight of a target cell: every target kind gets the same total,
  // however many cells it has. The factor is worked out in double and
  // narrowed to float, the product taken in float, halves rounded up.
  static int targetWeight(int targetCells, int totalTargetCells);

  int settingOnFieldCount() const { return _settingOnFieldCount; }
  int settingLevelCount() const { return _settingLevelCount; }
  int settingPeriod() const { return _settingPeriod; }
  int spawnCellsCount() const { return _spawCellsCount; }
  int ghostsOnNextCamerasCount() const { return _ghostsOnNextCamerasCount; }
  int lastRemovedGhostsCount() const { return _lastRemovedGhostsCount; }
  const CellList& newGhostsAllowedCells() const { return _newGhostsAllowedCells; }
  // Its last cycle-end run told the fall step every place it wrote at.
  bool lastEndNamed() const { return _endNamed; }

 protected:
  std::string internalExecuteCycleEndMechanic() override;
  // The level's settings (bad numbers logged and taken as 0).
  virtual void readLevelSettings();
  const std::vector<const GhostTargetConfig*>& targets() const { return _targets; }

  static selector::cells::GHOST_SPAWNS* selectorGhostSpawns();
  static selector::GHOST_STONES* selectorGhosts();
  std::shared_ptr<GameStone> nullStone;

 private:
  INJECT_DECLARE();

  void placeTouched(int x, int y) const;
  bool _endNamed = false;
  StoneList ghostsOnActiveArea();
  // The same ghosts, filled into the list given.
  StoneList& ghostsOnActiveArea(StoneList& ghosts);
  CellList spawnCellsOnActiveArea();
  void fillSpawnCells(CellList& cells);
  void filterAllowedCellsInto(const CellList& cells, bool excludeCellsWithGhosts, bool doShuffle, CellList& kept);
  int movesMade() const;
  int counterValue(const char* key) const;
  void listen(bool on);

  foundation::events::IEventDispatcher* _ed = nullptr;
  inject::Injector* _injector = nullptr;
  GameField* _gameField = nullptr;
  Exploder* _exploder = nullptr;
  camera::CameraController* _cameraController = nullptr;
  LevelCounter* _levelCounter = nullptr;
  core::controllers::motion::MotionController* _motionController = nullptr;
  FieldBuilderDO* _pBuilderDO = nullptr;
  core::controllers::bossFight::BossFightController* _bossFight = nullptr;
  generators::RandomGenerator* _random = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
  bool _forceExecuted = false;
  int _spawCellsCount = 0;
  int _settingOnFieldCount = 0;
  int _settingLevelCount = 0;
  int _ghostsOnNextCamerasCount = 0;
  int _settingPeriod = 0;
  int _periodStartUserMoves = 0;
  StoneList _teleportingOutGhosts;
  // Kept for their room: the ghosts counted, hidden and placed at a cycle end.
  StoneList _ghostsScratch;
  StoneList _placedScratch;
  int _teleportingOutCompleted = 0;
  CellList _newGhostsAllowedCells;
  // Kept for their room: the spawn places, the allowed ones, the weights.
  CellList _spawnScratch;
  CellList _allowedScratch;
  std::vector<int> _weights;
  std::vector<int> _targetOf;
  std::vector<int> _targetCells;
  bool _needUpdateAfterCameraMove = false;
  int _previousBossAiMovesCount = 0;
  int _lastRemovedGhostsCount = 0;
  bool _cameraIsChanging = false;
  // The spawns' template, made at the first spawn after initialise: one
  // kept from the start would count as a ghost in the stone tally on every
  // level with this controller, and the idle views' ghost walks would never
  // end early.
  std::shared_ptr<GameStone> _fakeGhostStone;
  bool _ghostTemplateWanted = false;
  bool _canRelocateGhosts = false;

  int _levelOnFieldCount = 0;
  int _levelPeriod = 0;
  std::vector<const GhostTargetConfig*> _targets;
  bool _listening = false;
  StoneList _anyGhost;
  bool _deathAnimationSaved = false;
  bool _deathAnimationBefore = true;
};

}  // namespace vantrel::game::controllers
