#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/ClassInfo.h"
#include "inject/reflection/InjectDeclare.h"

namespace inject {
class Injector;
}
namespace foundation::events {
class Event;
}
namespace vantrel::windows::dialogManager {
class DialogManager;
}

namespace vantrel::state {

class GameState;
class GameStateData;
class StateDO;
class StateEventProxy;
class UltimateStateLoader;
namespace loadViews {
class ILoadView;
}

// Switches the game from one state to the next: a request makes a fresh
// instance of the state's class, the loader runs its load tasks behind a
// loading view, and the finish task hands it over.
class StateManager : public foundation::events::EventDispatcher {
 public:
  StateManager();
  ~StateManager() override;

  virtual void start(std::shared_ptr<StateEventProxy> proxy);
  virtual void manualStateRequest(const std::string& stateName, std::shared_ptr<GameStateData> data = nullptr);
  virtual void initialize(foundation::events::Event* event);
  virtual void addState(inject::ClassRef stateClass, const std::string& stateName);
  virtual void onResize(foundation::events::Event& event);
  virtual void resize(bool initialResize);
  virtual bool isStateStarted() const { return _stateStarted; }
  virtual void switchStateInternal();
  virtual void stopOldState();
  // With updateLastState false the last state stays as it was.
  virtual void startState(const std::string& stateName, std::shared_ptr<GameStateData> data,
                          std::optional<bool> updateLastState = std::nullopt);
  virtual void onStateLoadCancel(foundation::events::Event& event);
  // The state to fall back to when a cancelled load has no old state; none here.
  virtual std::string getDefaultStateName() const { return std::string(); }
  virtual void stateStarted();
  virtual void requestState(foundation::events::Event& event);
  virtual void requestReloadState(foundation::events::Event& event);
  virtual void updateState();
  virtual std::shared_ptr<loadViews::ILoadView> createLoadingViewInternal(const std::shared_ptr<GameState>& oldState,
                                                                          const std::shared_ptr<GameState>& newState);
  virtual const std::shared_ptr<GameState>& currentState() const { return _currentState; }
  virtual void currentState(std::shared_ptr<GameState> value) { _currentState = std::move(value); }
  virtual StateEventProxy* eventProxy() const { return _stateEventProxy.get(); }
  virtual windows::dialogManager::DialogManager* dialogManager() const { return _dialogManager.get(); }
  virtual std::shared_ptr<GameState> getState(const std::string& stateName) const;
  virtual const std::shared_ptr<GameState>& oldState() const { return _oldState; }

  std::shared_ptr<loadViews::ILoadView> createLoadingView(const std::shared_ptr<GameState>& oldState,
                                                          const std::shared_ptr<GameState>& newState);
  void switchState(const std::shared_ptr<GameState>& newState);

  // Whether a player's way back has somewhere to go: without a last state
  // a "request_last_state" is a programming error.
  bool hasLastState() const { return _lastStateDO != nullptr; }
  const std::shared_ptr<StateDO>& lastState() const { return _lastStateDO; }
  UltimateStateLoader* stateLoader() const { return _stateLoader.get(); }
  // Gives up a running load and lets go of every state (end of the run).
  void dispose();

 protected:
  void listenCancel(bool on);

  std::shared_ptr<inject::Injector> _injector;
  std::shared_ptr<windows::dialogManager::DialogManager> _dialogManager;
  std::shared_ptr<foundation::events::IEventDispatcher> _ed;
  std::shared_ptr<GameState> _newState;
  std::shared_ptr<GameState> _oldState;
  std::shared_ptr<GameState> _currentState;
  bool _stateStarted = false;
  std::shared_ptr<StateDO> _lastStateDO;
  std::shared_ptr<StateEventProxy> _stateEventProxy;
  std::map<std::string, inject::ClassRef> _stateClasses;
  std::shared_ptr<UltimateStateLoader> _stateLoader;

 private:
  foundation::events::IEventDispatcher* _cancelSource = nullptr;
  bool _resizeListening = false;
  INJECT_DECLARE();
};

}  // namespace vantrel::state
