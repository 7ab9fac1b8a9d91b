/*
 * Runs the load tasks that wait for a resource loader. Each kind's loadInternal asks its source
 * for a load, the core loader or the game state, and passes the resulting loader to run, which
 * listens and starts it. Progress events are passed on as the task's own; completion records the
 * step, drops the listeners and ends the task.
 */
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/loadTasks/LoadAdditionalData.h"
#include "vantrel/state/loadTasks/LoadLanguage.h"
#include "vantrel/state/loadTasks/LoadStaticData.h"
#include "vantrel/state/loadTasks/TaskSteps.h"

namespace vantrel::state::loadTasks {

using foundation::events::setListening;

// With no loader the task completes at once, and no step is recorded.
void ResourceLoadTask::run(loader::CoreResourceLoader* loader) {
  _loader = loader;
  if (!_loader) {
    dispatchCompleteEvent();
    return;
  }
  // Both listeners go on before start, so that a loader which finishes inside start is still
  // heard.
  setListening(_loader, "progress", true, this, &ResourceLoadTask::onProgress);
  setListening(_loader, "complete", true, this, &ResourceLoadTask::onComplete);
  _loader->start();
}

void ResourceLoadTask::onProgress(foundation::events::Event&) {
  restartStuckTimer();
  dispatchProgressEvent(_loader->getProgress());
}

void ResourceLoadTask::onComplete(foundation::events::Event&) {
  restartStuckTimer();
  recordStep(step());
  // Stops listening before the completion goes out, so that listeners find the task already
  // detached. _ownLoader is left alone, which keeps a state's own loader alive while its event is
  // still being handled.
  destroy();
  dispatchCompleteEvent();
}

void ResourceLoadTask::destroy() {
  // A null _loader means not listening, so a second call, or one before run, does nothing.
  if (!_loader) return;
  setListening(_loader, "progress", false, this, &ResourceLoadTask::onProgress);
  setListening(_loader, "complete", false, this, &ResourceLoadTask::onComplete);
  _loader = nullptr;
}

bool LoadLanguage::needLoad() { return _coreLoader && _coreLoader->isNeedLoadLanguage(); }

// Counts on needLoad having returned true, since _coreLoader is used unchecked.
void LoadLanguage::loadInternal() {
  _coreLoader->loadLanguage();
  run(_coreLoader->loader());
}

bool LoadAdditionalData::needLoad() { return _coreLoader && !_coreLoader->commonCoreReady(); }

void LoadAdditionalData::loadInternal() {
  _coreLoader->loadCommonData();
  run(_coreLoader->loader());
}

bool LoadStaticData::needLoad() { return _state && _state->needLoad(); }

void LoadStaticData::loadInternal() {
  _ownLoader = _state->load();
  // A finished loader would send no completion to wait for, so it is treated like none.
  if (!_ownLoader || _ownLoader->isFinished()) {
    _ownLoader.reset();
    dispatchCompleteEvent();
    return;
  }
  run(_ownLoader.get());
}

namespace {
constexpr const char* BASE = "com.tramlo.vantrel.state.loadTasks.AbstractLoadTask";
}

INJECT_CLASS(LoadLanguage, "com.tramlo.vantrel.state.loadTasks.LoadLanguage", BASE,
             R"({"vars":[{"name":"_coreLoader","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.loader.CoreLoaderBase"}]})")
    .ctor<>()
    .field("_coreLoader", &LoadLanguage::_coreLoader);
INJECT_CLASS(LoadAdditionalData, "com.tramlo.vantrel.state.loadTasks.LoadAdditionalData", BASE,
             R"({"vars":[{"name":"_coreLoader","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.loader.CoreLoaderBase"}]})")
    .ctor<>()
    .field("_coreLoader", &LoadAdditionalData::_coreLoader);
INJECT_CLASS(LoadStaticData, "com.tramlo.vantrel.state.loadTasks.LoadStaticData", BASE, nullptr).ctor<>();

}  // namespace vantrel::state::loadTasks
