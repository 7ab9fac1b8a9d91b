/*
 * Loads one state at a time behind a loading view. startLoad discards any earlier load, blocks
 * clicks, gets a view from the manager and queues the tasks. Progress events drive the view, and
 * completion shows the state and calls back to the manager. A load that is killed never calls
 * back.
 */
#include "vantrel/state/UltimateStateLoader.h"

#include <cmath>

#include "foundation/Cc.h"
#include "foundation/events/Listening.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/windows/dialogManager/blocker/BlockerLayerInvisible.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/LoadTasksController.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/state/loadTasks/AbstractLoadTask.h"
#include "vantrel/state/loadTasks/LoadFinish.h"
#include "vantrel/state/loadTasks/LoadFirstFinish.h"
#include "vantrel/state/loadTasks/LoadStart.h"
#include "vantrel/state/loadTasks/LoadTaskEvent.h"
#include "vantrel/state/loadViews/ILoadView.h"

namespace vantrel::state {

using foundation::events::setListening;
using inject::reflection::classOf;
using loadTasks::LoadTaskEvent;

namespace {
constexpr const char* CHANNEL = "UltimateStateLoader";
}

UltimateStateLoader::UltimateStateLoader() = default;
UltimateStateLoader::~UltimateStateLoader() = default;

void UltimateStateLoader::startLoad(StateManager* manager, foundation::Callback<void()> onStarted,
                                    std::shared_ptr<GameState> state, std::shared_ptr<GameState> oldState) {
  _state = std::move(state);
  _manager = manager;
  _onStartedCallback = std::move(onStarted);
  _oldState = std::move(oldState);
  // Has to run before the new blocker and view are made, because it clears the same members.
  killOldTasks();
  // Clicks stay open only when the map is the very first state; a first state of another name, or
  // any change from an old state, gets the blocker.
  if (_oldState || _state->stateName() != M3StatesList::MAP_STATE) {
    Cc::logch("lock", CHANNEL);
    if (auto* layers = app::ApplicationLayers::getInstance(); layers && layers->clickBlocker)
      _clickOverlayLumen = layers->clickBlocker->createTransparentBlocker();
  }
  // Created before the tasks, so the first progress event already has a view to update.
  _view = _manager->createLoadingView(_oldState, _state);
  createTasks();
}

void UltimateStateLoader::createTask(inject::ClassRef taskClass) {
  auto task = std::dynamic_pointer_cast<loadTasks::AbstractLoadTask>(_injector->instantiateUnmapped(taskClass));
  if (!task) return;
  task->state(_state);
  task->oldState(_oldState);
  // The task is given both states before needLoad is asked, so its answer can depend on them. A
  // task with nothing to load is left out and takes no share of the progress.
  if (task->needLoad() && _loadTasks) _loadTasks->addTask(task);
}

void UltimateStateLoader::createBackgroundTask(inject::ClassRef taskClass) {
  createTask(taskClass);
  if (!_backgroundLoadTasks) {
    _backgroundLoadTasks = std::make_shared<LoadTasksController>();
    _backgroundLoadTasks->startLoad();
  }
}

void UltimateStateLoader::createTasks() {
  _loadTasks = std::make_shared<LoadTasksController>();
  // The list is ours until it completes: a task may start a newer load.
  std::shared_ptr<LoadTasksController> tasks = _loadTasks;
  createTask(classOf<loadTasks::LoadStart>());
  // The state's own tasks go between the start task and the finish task, whose kind depends on
  // whether there is an old state to replace.
  _state->createLoadTasks(*this);
  if (_oldState)
    createTask(classOf<loadTasks::LoadFinish>());
  else
    createTask(classOf<loadTasks::LoadFirstFinish>());
  // A different list means a newer load began while this one was being filled, so this one must
  // not start.
  if (tasks != _loadTasks) return;
  // Listening begins before startLoad, since a list may complete during that call.
  listen(true);
  tasks->startLoad();
}

// Works on _loadTasks, so switch it off before that member is cleared.
void UltimateStateLoader::listen(bool on) {
  setListening(_loadTasks.get(), LoadTaskEvent::PROGRESS, on, this, &UltimateStateLoader::progressLoad);
  setListening(_loadTasks.get(), LoadTaskEvent::COMPLETE, on, this, &UltimateStateLoader::completeLoad);
}

void UltimateStateLoader::killOldTasks() {
  if (_clickOverlayLumen) {
    Cc::logch("unlock", CHANNEL);
    _clickOverlayLumen->destroy();
    _clickOverlayLumen.reset();
  }
  if (_loadTasks) {
    listen(false);
    // The member is emptied before dispose, so code that calls back in from there finds no list to
    // kill twice. The view below is handled in the same way.
    std::shared_ptr<LoadTasksController> tasks = std::move(_loadTasks);
    _loadTasks.reset();
    tasks->dispose();
  }
  if (_view) {
    std::shared_ptr<loadViews::ILoadView> view = std::move(_view);
    _view.reset();
    view->updateProgress(0);
    view->killView();
  }
}

void UltimateStateLoader::completeLoad(foundation::events::Event&) {
  listen(false);
  // Cleared before completeAll, so a new load requested from its callback does not find the
  // finished list and dispose of it.
  _loadTasks.reset();
  completeAll();
}

void UltimateStateLoader::progressLoad(foundation::events::Event&) {
  // Rounds down to whole percent: a progress of 0.456 shows as 45, and 0.999 as 99, so 100 appears
  // only when the progress reaches 1.
  if (_view && _loadTasks) _view->updateProgress(static_cast<int>(std::floor(_loadTasks->progress() * 100)));
}

void UltimateStateLoader::centerView() {
  if (_view) _view->resize();
}

void UltimateStateLoader::completeAll() {
  // The view is only released here, not killed as in killOldTasks.
  _view.reset();
  if (_clickOverlayLumen) {
    Cc::logch("unlock", CHANNEL);
    _clickOverlayLumen->destroy();
    _clickOverlayLumen.reset();
  }
  Cc::logch(CHANNEL, "completeAll " + _state->stateName());
  // A local copy, because show may request another state, and startLoad would then replace _state.
  std::shared_ptr<GameState> state = _state;
  state->active(true);
  state->show();
  // This is StateManager::stateStarted, so the state is active and shown before its start runs.
  if (_onStartedCallback) _onStartedCallback();
}

void UltimateStateLoader::destroy() {
  Cc::logch(CHANNEL, "destroy " + (_state ? _state->stateName() : std::string()));
  // Removes the mapping that StateManager::createLoadingView made, which would otherwise keep the
  // last view registered.
  if (_injector && _injector->hasMapping(classOf<loadViews::ILoadView>()))
    _injector->unmap(classOf<loadViews::ILoadView>());
}

INJECT_CLASS(UltimateStateLoader, "com.tramlo.vantrel.state.UltimateStateLoader", nullptr,
             R"({"vars":[{"name":"_injector","metadata":[{"name":"I","value":[]}],"type":"inject.Injector"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"}]})")
    .ctor<>()
    .field("_injector", &UltimateStateLoader::_injector)
    .field("_ed", &UltimateStateLoader::_ed);

}  // namespace vantrel::state
