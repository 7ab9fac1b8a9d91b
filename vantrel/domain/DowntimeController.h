#pragma once
#include <memory>

#include "display/animation/IAnimatable.h"
#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace lumen::display {
class Stage;
}
namespace lumen::events {
class Event;
}
namespace vantrel::state {
class StateManager;
}
namespace vantrel::tutorial {
class ITutorialManager;
}
namespace vantrel::windows::dialogManager {
class DialogManager;
}

namespace vantrel::domain {

// The idle watch: the game counts as inactive after 15 s without a touch
// while a state runs, so idle effects can stay quiet; a second count
// measures idle time on the map.
class DowntimeController : public foundation::Object, public lumen::animation::IAnimatable {
 public:
  static constexpr int TIME_MAP = 180;
  static constexpr int TIME_GAME = 15;

  static DowntimeController* instance;

  DowntimeController();
  DowntimeController(windows::dialogManager::DialogManager* dialogManager, vantrel::tutorial::ITutorialManager* tutorial);
  ~DowntimeController() override;

  void advanceTime(float time) override;
  virtual void initialise(state::StateManager* stateManager);
  virtual void timerMapHandler();
  virtual void timerGameHandler();
  virtual void closeDialogCallback();
  virtual void activityHandler(lumen::events::Event* event);
  virtual bool available() const;
  virtual bool isGameActive() const { return _gameActive; }

  float timeMap() const { return _timeMap; }

 private:
  bool stateActive() const;
  // The stage may go before this injected singleton does.
  lumen::display::Stage* liveStage() const;

  windows::dialogManager::DialogManager* _dialogManager;
  vantrel::tutorial::ITutorialManager* _tutorial;
  lumen::display::Stage* _stage = nullptr;
  std::weak_ptr<foundation::Object> _stageRef;
  bool _stageShared = false;
  state::StateManager* _stateManager = nullptr;
  bool _gameActive = true;
  bool _dialogsShowed = false;
  float _timeMap = 0;
  float _timeGame = 0;
  bool _inJuggler = false;
  INJECT_DECLARE();
};

}  // namespace vantrel::domain
