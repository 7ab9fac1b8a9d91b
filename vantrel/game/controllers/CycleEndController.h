#pragma once
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::game {
class AbstractStonePathfinder;
class GameField;
class LevelCompleteController;
}
namespace vantrel::game::camera {
class CameraController;
}
namespace vantrel::game::core::controllers::motion {
class MotionController;
}
namespace vantrel::game::core::controllers::bossFight {
class BossFightController;
class BossFightSpawnBlockers;
class BossAIController;
}
namespace vantrel::game::core::controllers::platform {
class PlatformTrigerStonesController;
class PlatformController;
}
namespace vantrel::game::core::controllers::conveyor {
class ConveyorController;
}
namespace vantrel::game::core::controllers::swapblock {
class SwapblockController;
}
namespace vantrel::game::unitTest::behaviorPatterns {
class HintsManager;
}
namespace vantrel::game::timeline {
class ActionsFactory;
class GameTimeline;
class ICycleEndController;
class ICycleStartController;
class IGameStartMechanics;
}

namespace vantrel::game::controllers {

class BoostersController;
class ChestController;
class ClimbController;
class DelayedExploderController;
class EaseController;
class FallStonesOnStartController;
class GhostController;
class HornController;
class InkController;
class InkwellController;
class MechanicModeController;
class MoveEndController;
class PosterController;
class SandController;
class ShuffleController;
class StartBoostersController;
class UserMoveController;
class WaterController;

// The mechanics pipeline of a move: four ordered lists (game start, cycle
// start, cycle end, finish) built once from the injected mechanics. A
// controller takes its turns in a list once it implements that list's
// mechanic interface; until then it is left out.
class CycleEndController : public foundation::Object {
  INJECT_DECLARE();

 public:
  using GameStartList = std::vector<timeline::IGameStartMechanics*>;
  using CycleStartList = std::vector<timeline::ICycleStartController*>;
  using CycleEndList = std::vector<timeline::ICycleEndController*>;

  CycleEndController();
  ~CycleEndController() override;

  // Run once after injection: builds the four lists.
  virtual void initialize();
  virtual void gameStart();
  virtual void cycleStart(int mode);
  // True when every mechanic has settled and the cycle may end; on the
  // player's turn of a level still played the board is unlocked first.
  virtual bool cycleEnd(const std::string& reason);
  // Every mechanic the last cycleEnd ran told the fall step the places it
  // wrote at (the actions they ran count for themselves).
  bool lastEndNamed() const { return _lastEndNamed; }
  // The same for a last cycleEnd that ended the cycle (its finish included),
  // at a level's end too.
  bool lastFinishNamed() const { return _lastFinishNamed; }
  // Every mechanic the last cycleStart ran writes at no place of the board
  // (it keeps counts and flags of its own, files actions and sends events).
  bool lastStartNamed() const { return _lastStartNamed; }
  virtual void makeAllExecuted() {}
  // Told to every mechanic of the cycle-end list, in order.
  virtual void cameraIsChanging();
  virtual void cameraWasChanged();

  const GameStartList& gameStartMechanics() const { return _gameStartMechanics; }
  const CycleStartList& cycleStartMechanics() const { return _cycleStartMechanics; }
  const CycleEndList& cycleEndMechanics() const { return _cycleEndMechanics; }
  const CycleEndList& cycleFinishMechanics() const { return _cycleFinishMechanics; }

 protected:
  // "BREAK" (false at once) or "CONTINUE" (noted in `again`) from a list;
  // `named` is cleared when a mechanic ran that may write at places it does
  // not name to the fall step.
  bool runList(const CycleEndList& list, const std::string& reason, int levelState, bool& again, bool& named) const;
  // Whether the mechanic, about to run, names every place it writes at.
  bool namesBefore(const timeline::ICycleEndController* mechanic) const;
  bool namedAfter(const timeline::ICycleEndController* mechanic) const;

  foundation::events::IEventDispatcher* _ed = nullptr;
  GameField* _field = nullptr;
  core::controllers::motion::MotionController* _motionController = nullptr;
  PosterController* _posterController = nullptr;
  UserMoveController* _userMoveController = nullptr;
  MechanicModeController* _modeController = nullptr;
  MoveEndController* _moveEndController = nullptr;
  FallStonesOnStartController* _fallOnStartController = nullptr;
  StartBoostersController* _startBoostersController = nullptr;
  BoostersController* _boostersController = nullptr;
  core::controllers::bossFight::BossFightController* _bossFightController = nullptr;
  camera::CameraController* _cameraController = nullptr;
  GhostController* _ghostController = nullptr;
  SandController* _sandController = nullptr;
  WaterController* _waterController = nullptr;
  core::controllers::bossFight::BossFightSpawnBlockers* _bossSpawnController = nullptr;
  HornController* _hornController = nullptr;
  InkController* _inkController = nullptr;
  InkwellController* _inkwellController = nullptr;
  core::controllers::platform::PlatformTrigerStonesController* _trigerStonesController = nullptr;
  ClimbController* _climbController = nullptr;
  core::controllers::conveyor::ConveyorController* _conveyorController = nullptr;
  core::controllers::swapblock::SwapblockController* _swapblockController = nullptr;
  core::controllers::bossFight::BossAIController* _bossAIController = nullptr;
  unitTest::behaviorPatterns::HintsManager* _hintsManager = nullptr;
  AbstractStonePathfinder* _pathfinder = nullptr;
  ChestController* _chestController = nullptr;
  core::controllers::platform::PlatformController* _platformController = nullptr;
  EaseController* _easeController = nullptr;
  LevelCompleteController* _lCController = nullptr;
  ShuffleController* _shuffleController = nullptr;
  DelayedExploderController* _delayedExploder = nullptr;
  timeline::GameTimeline* _gameTimeline = nullptr;
  timeline::ActionsFactory* _actionsFactory = nullptr;

  GameStartList _gameStartMechanics;
  CycleStartList _cycleStartMechanics;
  CycleEndList _cycleEndMechanics;
  CycleEndList _cycleFinishMechanics;
  bool _lastEndNamed = false;
  bool _lastFinishNamed = false;
  bool _lastStartNamed = false;
};

}  // namespace vantrel::game::controllers
