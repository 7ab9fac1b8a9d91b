/*
 * Carries out the general steps of a state load, from opening the view to the hand-over, and
 * reports to the preloader when there is one. A step starts its work in loadInternal() and
 * completes later from a listener or a guarded() callback, or inside the call when there is
 * nothing to wait for. Steps that listen keep a flag so that destroy() detaches only what was
 * attached. LoadFinish takes over from an earlier state and LoadFirstFinish from the preloader;
 * both empty the core loader just before switchState().
 */
#include <algorithm>

#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/DataSources.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/app/DeviceServices.h"
#include "vantrel/app/GameInitScenario.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/state/loadTasks/LoadFinish.h"
#include "vantrel/state/loadTasks/LoadFirstFinish.h"
#include "vantrel/state/loadTasks/LoadLockStateAssets.h"
#include "vantrel/state/loadTasks/LoadScenario.h"
#include "vantrel/state/loadTasks/LoadServerData.h"
#include "vantrel/state/loadTasks/LoadShowComix.h"
#include "vantrel/state/loadTasks/LoadStart.h"
#include "vantrel/state/loadTasks/TaskSteps.h"
#include "vantrel/state/loadViews/ILoadView.h"
#include "vantrel/windows/ComixDialogData.h"
#include "vantrel/windows/ComixDialogParams.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::state::loadTasks {

using foundation::events::setListening;

// Does nothing without a preloader instance, so steps can call it in any load; recordStep() works
// the same way.
void restartStuckTimer() {
  if (auto* preloader = app::BasePreloader::getInstance()) preloader->reserStateStackTimer();
}

void recordStep(const std::string& step) {
  if (auto* preloader = app::BasePreloader::getInstance()) preloader->sendLoadTrackEvent(step);
}

// ---------------------------------------------------------------- LoadStart

void LoadStart::loadInternal() { _loadView->startView(guarded(&LoadStart::onStarted)); }

// ---------------------------------------------------------------- LoadScenario

bool LoadScenario::needLoad() { return _initScenario && !_initScenario->completed(); }

void LoadScenario::loadInternal() {
  // It may have completed since the list was built.
  if (_initScenario->completed()) {
    // No listener was attached on this path, so the destroy() inside finish() returns at once.
    finish();
    return;
  }
  _listening = true;
  setListening(_initScenario.get(), app::GameInitScenario::COMPLETE, true, this, &LoadScenario::onComplete);
}

void LoadScenario::onComplete(foundation::events::Event&) { finish(); }

// destroy() comes before the dispatch, so the scenario no longer refers to this task when others
// react to its completion.
void LoadScenario::finish() {
  restartStuckTimer();
  recordStep(STEP);
  destroy();
  dispatchCompleteEvent();
}

void LoadScenario::destroy() {
  if (!_listening) return;
  _listening = false;
  setListening(_initScenario.get(), app::GameInitScenario::COMPLETE, false, this, &LoadScenario::onComplete);
}

// ---------------------------------------------------------------- LoadServerData

bool LoadServerData::needLoad() { return _state && _state->needLoadServerData(); }

// The listener is attached before the request: a state that answers inside loadServerData() would
// otherwise go unheard and the step would never complete.
void LoadServerData::loadInternal() {
  _listening = true;
  setListening(_state.get(), GameState::COMPLETE_LOAD_SERVER_DATA, true, this, &LoadServerData::onData);
  _state->loadServerData();
}

void LoadServerData::onData(foundation::events::Event&) {
  restartStuckTimer();
  recordStep(STEP);
  destroy();
  dispatchCompleteEvent();
}

// The flag makes repeated calls harmless: onData() has already detached when a later abandon()
// calls destroy() again.
void LoadServerData::destroy() {
  if (!_listening) return;
  _listening = false;
  setListening(_state.get(), GameState::COMPLETE_LOAD_SERVER_DATA, false, this, &LoadServerData::onData);
}

// ---------------------------------------------------------------- LoadLockStateAssets

void LoadLockStateAssets::loadInternal() {
  // The step counts as done when this call returns, so it completes inside load().
  _state->lockStateAssets();
  dispatchCompleteEvent();
}

// ---------------------------------------------------------------- LoadShowComix

std::vector<std::string>& LoadShowComix::shownComixes() {
  // One list for the whole process, shared by all instances, so a later task object still knows
  // what an earlier one has shown.
  static std::vector<std::string> shown;
  return shown;
}

// Tests only the type of the state; whether there is a comic left to show is decided in
// loadInternal().
bool LoadShowComix::needLoad() { return std::dynamic_pointer_cast<LevelState>(_state) != nullptr; }

void LoadShowComix::loadInternal() {
  auto level = std::dynamic_pointer_cast<LevelState>(_state);
  const windows::ComixDialogData* comix = nullptr;
  if (level && level->dataSources()) comix = level->dataSources()->comixData();
  auto& shown = shownComixes();
  // Three cases skip the comic: no data, the NONE marker, which is compared by address, and a key
  // already in the list. If three levels in a row carry the keys a, b and a, the third completes
  // at once without a window.
  if (!comix || comix == windows::ComixDialogData::NONE ||
      std::find(shown.begin(), shown.end(), comix->key) != shown.end()) {
    dispatchCompleteEvent();
    return;
  }
  // The key is recorded before the window opens, so a comic cut short by an abandoned load is not
  // played again in this run.
  shown.push_back(comix->key);
  if (_loadView) _loadView->progressVisible(false);
  auto params = std::make_shared<windows::ComixDialogParams>(comix, guarded(&LoadShowComix::onComixComplete));
  _dialogManager->forceCreateWindow(DIALOG, params);
}

// Brings back the progress display that loadInternal() hid for the comic, before the next step can
// start.
void LoadShowComix::onComixComplete() {
  recordStep(STEP);
  if (_loadView) _loadView->progressVisible(true);
  dispatchCompleteEvent();
}

// ---------------------------------------------------------------- LoadFinish

void LoadFinish::loadInternal() {
  // With no old state there is nothing to hide and the view is asked directly. Otherwise the path
  // is hide(), HIDE_COMPLETE, onHideComplete() and then preStateView().
  if (!_oldState) {
    preStateView();
    return;
  }
  // Flag and listener are in place before hide() is called, since the state may report completion
  // from inside that call.
  _hiding = true;
  setListening(_oldState.get(), GameState::HIDE_COMPLETE, true, this, &LoadFinish::onHideComplete);
  _oldState->hide();
}

void LoadFinish::onHideComplete(foundation::events::Event&) {
  _hiding = false;
  setListening(_oldState.get(), GameState::HIDE_COMPLETE, false, this, &LoadFinish::onHideComplete);
  preStateView();
}

void LoadFinish::preStateView() { _loadView->preStateView(guarded(&LoadFinish::onPreStateView)); }

// The core loader is emptied before the switch, so whatever the new state queues there while it is
// being switched in is kept. The release of resources runs from a delayed call, outside the
// switch, and destroy() can still cancel it.
void LoadFinish::onPreStateView() {
  clearCoreLoader();
  _stateManager->switchState(_state);
  _release.call(RELEASE_DELAY);
}

void LoadFinish::releaseResources() {
  app::DeviceServices::unloadUnusedAssets(guarded(&LoadFinish::onResourcesReleased));
}

void LoadFinish::onResourcesReleased() { _loadView->endView(guarded(&LoadFinish::onEndView)); }

// Ends the two waits that guarded() does not cover, the delayed call and the HIDE_COMPLETE
// listener. Callbacks given to the view or the device services are guarded and need nothing here.
void LoadFinish::destroy() {
  _release.cancel();
  if (_hiding) {
    _hiding = false;
    setListening(_oldState.get(), GameState::HIDE_COMPLETE, false, this, &LoadFinish::onHideComplete);
  }
}

// ---------------------------------------------------------------- LoadFirstFinish

void LoadFirstFinish::loadInternal() { _loadView->preStateView(guarded(&LoadFirstFinish::onPreStateView)); }

// The switch waits until the social service calls back; onGameStarted() then does the rest in one
// go.
void LoadFirstFinish::onPreStateView() {
  app::DeviceServices::socialGameStarted(guarded(&LoadFirstFinish::onGameStarted));
}

void LoadFirstFinish::onGameStarted() {
  // Completing hands control to the loader, which may drop this task.
  auto keep = sharedFromThis<LoadFirstFinish>();
  app::BasePreloader* preloader = app::BasePreloader::getInstance();
  if (preloader) preloader->cancelStateStackCheck();
  recordStep(STEP);
  if (_dialogManager) {
    _dialogManager->initWaitView();
    _dialogManager->setWaitScreenVisible(false);
  }
  clearCoreLoader();
  _stateManager->switchState(_state);
  // The hook runs after the switch but before the preloader and the listeners hear of completion,
  // so an override finds the new state already handed over.
  startState();
  if (preloader) preloader->complete();
  dispatchCompleteEvent();
  // The view outlives this task: it ends once unused resources are gone.
  std::shared_ptr<loadViews::ILoadView> view = _loadView;
  // Captures the view alone and goes without guarded(): once COMPLETE is out the task may be
  // abandoned, and a guarded callback would then leave the view open.
  app::DeviceServices::unloadUnusedAssets([view] {
    if (view) view->endView(nullptr);
  });
}

// ---------------------------------------------------------------- registrations

namespace {
// Must stay equal to the name under which AbstractLoadTask registers itself.
constexpr const char* BASE = "com.tramlo.vantrel.state.loadTasks.AbstractLoadTask";
}

// The JSON names each injected member and field() ties that name to the pointer, so the two
// strings must be kept the same.
INJECT_CLASS(LoadStart, "com.tramlo.vantrel.state.loadTasks.LoadStart", BASE,
             R"({"vars":[{"name":"_loadView","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.state.loadViews.ILoadView"}]})")
    .ctor<>()
    .field("_loadView", &LoadStart::_loadView);
INJECT_CLASS(LoadScenario, "com.tramlo.vantrel.state.loadTasks.LoadScenario", BASE,
             R"({"vars":[{"name":"_initScenario","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.app.GameInitScenario"}]})")
    .ctor<>()
    .field("_initScenario", &LoadScenario::_initScenario);
// This step and the next work on the state alone and have nothing to inject, hence the null
// metadata.
INJECT_CLASS(LoadServerData, "com.tramlo.vantrel.state.loadTasks.LoadServerData", BASE, nullptr).ctor<>();
INJECT_CLASS(LoadLockStateAssets, "com.tramlo.vantrel.state.loadTasks.LoadLockStateAssets", BASE, nullptr).ctor<>();
INJECT_CLASS(LoadShowComix, "com.tramlo.vantrel.state.loadTasks.LoadShowComix", BASE,
             R"({"vars":[{"name":"_dialogManager","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.windows.dialogManager.DialogManager"},)"
             R"({"name":"_loadView","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.state.loadViews.ILoadView"}]})")
    .ctor<>()
    .field("_dialogManager", &LoadShowComix::_dialogManager)
    .field("_loadView", &LoadShowComix::_loadView);
INJECT_CLASS(LoadFinish, "com.tramlo.vantrel.state.loadTasks.LoadFinish", BASE,
             R"({"vars":[{"name":"_loadView","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.state.loadViews.ILoadView"},)"
             R"({"name":"_stateManager","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.state.StateManager"}]})")
    .ctor<>()
    .field("_loadView", &LoadFinish::_loadView)
    .field("_stateManager", &LoadFinish::_stateManager);
INJECT_CLASS(LoadFirstFinish, "com.tramlo.vantrel.state.loadTasks.LoadFirstFinish", BASE,
             R"({"vars":[{"name":"_stateManager","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.state.StateManager"},)"
             R"({"name":"_dialogManager","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.windows.dialogManager.DialogManager"},)"
             R"({"name":"_loadView","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.state.loadViews.ILoadView"}]})")
    .ctor<>()
    .field("_stateManager", &LoadFirstFinish::_stateManager)
    .field("_dialogManager", &LoadFirstFinish::_dialogManager)
    .field("_loadView", &LoadFirstFinish::_loadView);

}  // namespace vantrel::state::loadTasks
