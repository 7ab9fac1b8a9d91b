/*
 * Runs the change from one game state to the next. A request arrives through the proxy, startState
 * builds the new state and hands it to the loader, switchState stops the old state and initializes
 * the new one, and stateStarted finally starts it. While a load runs, _currentState is already the
 * incoming state and _oldState the outgoing one. A cancelled load falls back to the old state.
 */
#include "vantrel/state/StateManager.h"

#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/events/Event.h"
#include "foundation/events/Listening.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/state/CoreLoaderAccess.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/StateDO.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/state/StateEventProxy.h"
#include "vantrel/state/UltimateStateLoader.h"
#include "vantrel/state/loadViews/ILoadView.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::state {

using foundation::events::setListening;
using inject::reflection::classOf;

namespace {
constexpr const char* CHANNEL = "StateManager";
}

StateManager::StateManager() = default;
StateManager::~StateManager() = default;

// Call this before addState, since it clears the registered classes, and after injection, since
// initialize needs the injector to create the loader.
void StateManager::start(std::shared_ptr<StateEventProxy> proxy) {
  _stateEventProxy = std::move(proxy);
  setListening(_stateEventProxy.get(), StateEvent::REQUEST_STATE, true, this, &StateManager::requestState);
  setListening(_stateEventProxy.get(), StateEvent::REQUEST_RELOAD_STATE, true, this, &StateManager::requestReloadState);
  // The manager is also a source for the proxy, so its own manualStateRequest takes the same
  // route, processor included, before it comes back to requestState.
  _stateEventProxy->addEvents(this);
  _stateClasses.clear();
  initialize(nullptr);
}

void StateManager::initialize(foundation::events::Event*) {
  if (_injector) {
    _injector->map(classOf<UltimateStateLoader>()).toSingleton(classOf<UltimateStateLoader>());
    _stateLoader = _injector->getInstance<UltimateStateLoader>();
  }
  if (app::Repository* repository = app::Repository::getInstance()) {
    setListening(repository->resizer(), app::GameResizer::GAME_RESIZE_EVENT, true, this, &StateManager::onResize);
    _resizeListening = true;
  }
}

void StateManager::addState(inject::ClassRef stateClass, const std::string& stateName) {
  // A name registered twice keeps the later class.
  _stateClasses[stateName] = stateClass;
}

void StateManager::manualStateRequest(const std::string& stateName, std::shared_ptr<GameStateData> data) {
  StateEvent request(StateEvent::REQUEST_STATE, stateName, std::move(data));
  dispatchEvent(request);
}

void StateManager::requestState(foundation::events::Event& event) {
  auto& request = static_cast<StateEvent&>(event);
  // Only logged, not refused: onStateLoadCancel asks again for the state it has just made current
  // and needs the request to go through.
  if (_currentState && request.stateId() == _currentState->stateName())
    Cc::errorch(CHANNEL, "State is running");
  startState(request.stateId(), request.stateData());
  updateState();
}

void StateManager::requestReloadState(foundation::events::Event& event) {
  auto& request = static_cast<StateEvent&>(event);
  if (!_currentState) throw foundation::errors::Error("requestReloadState currentState == null");
  // Closes the dialogs before the new instance exists, so the log line still names the state being
  // reloaded.
  updateState();
  // The false keeps the way back: reloading B after A still leaves A as the last state. It also
  // skips the early active(false), which switchState then makes up for.
  startState(request.stateId(), request.stateData(), false);
}

void StateManager::updateState() {
  if (_dialogManager) _dialogManager->closeAll();
  Cc::logch(CHANNEL, "update state:" + (_currentState ? _currentState->stateName() : std::string("null")));
}

void StateManager::startState(const std::string& stateName, std::shared_ptr<GameStateData> data,
                              std::optional<bool> updateLastState) {
  Cc::logch(CHANNEL, "try start state:" + stateName);
  auto found = _stateClasses.find(stateName);
  // An unknown name leaves the current and old states untouched.
  if (found == _stateClasses.end()) {
    Cc::errorch(CHANNEL, "no state for:" + stateName);
    return;
  }
  // An old state is still held when a request overtakes a running load. With A running and B
  // loading, a request for C stops A here, and B becomes the old state.
  if (_oldState) stopOldState();
  _oldState = _currentState;
  // An omitted flag counts as true. On the very first start there is no current state, so no last
  // state is recorded.
  if (updateLastState.value_or(true) && _currentState) {
    _lastStateDO = _currentState->createStateDO();
    _stateEventProxy->lastStateDO(_lastStateDO);
    _currentState->active(false);
  }
  _stateStarted = false;
  // Never reused: every request makes a new instance.
  _currentState = std::dynamic_pointer_cast<GameState>(_injector->instantiateUnmapped(found->second));
  // The cast gives null for a registered class that does not derive from GameState.
  if (!_currentState) throw foundation::errors::Error("Not a game state: " + stateName);
  // Keeps the new state alive for the rest of this method, even if a task run by startLoad
  // requests another state and replaces _currentState.
  std::shared_ptr<GameState> state = _currentState;
  _stateEventProxy->addEvents(state.get());
  state->setData(std::move(data));
  state->initilizeLoad();
  // Set up before the load starts, so that a cancel during startLoad is heard.
  listenCancel(true);
  _stateLoader->startLoad(this, foundation::Callback<void()>(this, &StateManager::stateStarted), state, _oldState);
  if (app::Repository* repository = app::Repository::getInstance()) repository->currentStateName(state->stateName());
}

// Repeated calls with the same value do nothing, so overlapping loads never listen twice. The
// source is remembered so that listening is removed from the very dispatcher it was added to.
void StateManager::listenCancel(bool on) {
  if (on && !_cancelSource) {
    _cancelSource = coreResourceLoader();
    setListening(_cancelSource, foundation::events::Event::CANCEL, true, this, &StateManager::onStateLoadCancel);
  } else if (!on && _cancelSource) {
    setListening(_cancelSource, foundation::events::Event::CANCEL, false, this, &StateManager::onStateLoadCancel);
    _cancelSource = nullptr;
  }
}

void StateManager::stopOldState() {
  // startState and switchStateInternal may both call this for one change; once the old state is
  // released, the second call does nothing.
  if (!_oldState || !_oldState->initialized()) return;
  _oldState->unlockStateAssets();
  _oldState->stop();
  _stateEventProxy->removeEvents(_oldState.get());
  _oldState.reset();
}

// Records the state that stateStarted will later start. The final resize passes true because the
// state has just been initialized and needs no resize of its own.
void StateManager::switchState(const std::shared_ptr<GameState>& newState) {
  _newState = newState;
  if (_oldState) _oldState->active(false);
  switchStateInternal();
  resize(true);
}

void StateManager::switchStateInternal() {
  if (_dialogManager) _dialogManager->closeAll();
  // The old state stops before the new one initializes, so the two do not overlap. Dialogs are
  // enabled again only after that.
  stopOldState();
  if (_newState && !_newState->initialized()) _newState->initialize();
  if (_dialogManager) _dialogManager->showEnabled(true);
  if (_ed) {
    // Listeners get this after initialize, while isStateStarted still reports false.
    StateEvent switched(StateEvent::STATE_SWITCHED, _currentState ? _currentState->stateName() : std::string());
    _ed->dispatchEvent(switched);
  }
}

void StateManager::stateStarted() {
  if (_newState) _newState->start();
  listenCancel(false);
  // Set before the event goes out, so its listeners already see isStateStarted as true.
  _stateStarted = true;
  if (_ed) {
    StateEvent started(StateEvent::STATE_STARTED, _currentState ? _currentState->stateName() : std::string());
    _ed->dispatchEvent(started);
  }
}

// If the map is running and a level load is cancelled, the map becomes current again and is
// requested with the data it had, which builds a fresh instance. With no old state, the name comes
// from getDefaultStateName.
void StateManager::onStateLoadCancel(foundation::events::Event&) {
  listenCancel(false);
  // A load cancelled before the switch leaves a state that was never initialized and so has
  // nothing to stop.
  if (_currentState && _currentState->initialized()) {
    _currentState->unlockStateAssets();
    _currentState->stop();
    _stateEventProxy->removeEvents(_currentState.get());
  }
  _currentState = _oldState;
  if (!_currentState) {
    manualStateRequest(getDefaultStateName());
    return;
  }
  _currentState->active(true);
  manualStateRequest(_currentState->stateName(), _currentState->data());
}

void StateManager::onResize(foundation::events::Event&) { resize(false); }

void StateManager::resize(bool initialResize) {
  if (_currentState && _currentState->initialized() && !initialResize) _currentState->resize();
  if (_stateLoader) _stateLoader->centerView();
  if (_ed) {
    StateEvent resized(StateEvent::STATE_RESIZED);
    _ed->dispatchEvent(resized);
  }
}

std::shared_ptr<loadViews::ILoadView> StateManager::createLoadingViewInternal(const std::shared_ptr<GameState>&,
                                                                            const std::shared_ptr<GameState>&) {
  // A subclass must override this: every load asks for a view, so this class cannot finish
  // startLoad by itself.
  throw foundation::errors::Error("Overrider me");
}

std::shared_ptr<loadViews::ILoadView> StateManager::createLoadingView(const std::shared_ptr<GameState>& oldState,
                                                                    const std::shared_ptr<GameState>& newState) {
  std::shared_ptr<loadViews::ILoadView> view = createLoadingViewInternal(oldState, newState);
  // The injector and Value work with Object, which ILoadView does not provide. A null view fails
  // this check as well.
  auto object = std::dynamic_pointer_cast<foundation::Object>(view);
  if (!object) throw foundation::errors::Error("A loading view must be an Object");
  _injector->injectInto(object);
  // The mapping outlives a load, so the previous view may still be registered and has to give way
  // to the new one.
  if (_injector->hasMapping(classOf<loadViews::ILoadView>())) _injector->unmap(classOf<loadViews::ILoadView>());
  _injector->map(classOf<loadViews::ILoadView>()).toValue(foundation::Value(object));
  view->setStates(oldState, newState);
  view->manager(this);
  // Runs last, when the injected fields, both states and the manager are in place.
  view->initialize();
  return view;
}

std::shared_ptr<GameState> StateManager::getState(const std::string& stateName) const {
  // The current state wins: during a reload both states have the same name, and the caller gets
  // the new instance.
  if (_currentState && _currentState->stateName() == stateName) return _currentState;
  if (_oldState && _oldState->stateName() == stateName) return _oldState;
  return nullptr;
}

void StateManager::dispose() {
  // Comes first, so that a cancel raised while the tasks are killed does not request the fallback
  // state.
  listenCancel(false);
  if (_stateLoader) _stateLoader->killOldTasks();
  if (_resizeListening) {
    if (app::Repository* repository = app::Repository::getInstance())
      setListening(repository->resizer(), app::GameResizer::GAME_RESIZE_EVENT, false, this, &StateManager::onResize);
    _resizeListening = false;
  }
  if (_stateEventProxy) {
    _stateEventProxy->removeEvents(this);
    if (_currentState) _stateEventProxy->removeEvents(_currentState.get());
    if (_oldState) _stateEventProxy->removeEvents(_oldState.get());
  }
  _newState.reset();
  _oldState.reset();
  _currentState.reset();
}

// Each name in the metadata needs a field entry with the same string. _injector is used unchecked
// when a state is built, so injection must come before the first request.
INJECT_CLASS(StateManager, "com.tramlo.vantrel.state.StateManager", "foundation.events.EventDispatcher",
             R"({"vars":[{"name":"_injector","metadata":[{"name":"I","value":[]}],"type":"inject.Injector"},)"
             R"({"name":"_dialogManager","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.windows.dialogManager.DialogManager"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"}]})")
    .ctor<>()
    .field("_injector", &StateManager::_injector)
    .field("_dialogManager", &StateManager::_dialogManager)
    .field("_ed", &StateManager::_ed);

}  // namespace vantrel::state
