/*
 * Fetches the effects library through a loader obtained from the catalogue, passing that loader's
 * progress on as the task's own. Listeners are attached only while a load is running, and each
 * path to completion goes through the dispatchCompleteEvent() override.
 */
#include "vantrel/state/loadTasks/LoadEffectsAtlasCore.h"

#include "foundation/Cc.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/CoreLoader.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/state/loadTasks/TaskSteps.h"

namespace vantrel::state::loadTasks {

using foundation::events::setListening;

LoadEffectsAtlasCore::~LoadEffectsAtlasCore() { listen(false); }

bool LoadEffectsAtlasCore::needLoad() { return !loader::AssetManager::getByName(loader::CoreLoader::GFX); }

void LoadEffectsAtlasCore::loadInternal() {
  auto* core = dynamic_cast<loader::CoreLoader*>(_coreLoader.get());
  _loader = core ? core->loadFieldGfxCore() : nullptr;
  // A missing catalogue, one of another type, or a loader that is already finished completes the
  // step here, as no later event would.
  if (!_loader || _loader->isFinished()) {
    dispatchCompleteEvent();
    return;
  }
  listen(true);
}

// Repeated calls with the same value do nothing, so the complete handler, destroy() and the
// destructor can each call listen(false).
void LoadEffectsAtlasCore::listen(bool on) {
  if (!_loader || _listening == on) return;
  _listening = on;
  setListening(_loader, "progress", on, this, &LoadEffectsAtlasCore::loadProgressHandler);
  setListening(_loader, "complete", on, this, &LoadEffectsAtlasCore::loadCompleteHandler);
}

void LoadEffectsAtlasCore::loadProgressHandler(foundation::events::Event&) {
  restartStuckTimer();
  dispatchProgressEvent(_loader->getProgress());
}

void LoadEffectsAtlasCore::loadCompleteHandler(foundation::events::Event&) {
  // A complete event counts only once the whole loader is finished; earlier ones are ignored.
  if (!_loader->isFinished()) return;
  Cc::logch("GFX", "---- LoadEffectAtlas::loadComplete -- COMPLETE");
  restartStuckTimer();
  recordStep(STEP);
  listen(false);
  dispatchCompleteEvent();
}

// Empties the loader before listeners hear of completion; when needLoad() said no on a fresh task,
// there is no loader to empty.
void LoadEffectsAtlasCore::dispatchCompleteEvent() {
  if (_loader) _loader->removeAll();
  AbstractLoadTask::dispatchCompleteEvent();
}

void LoadEffectsAtlasCore::destroy() { listen(false); }

INJECT_CLASS(LoadEffectsAtlasCore, "com.tramlo.vantrel.state.loadTasks.LoadEffectsAtlasCore",
             "com.tramlo.vantrel.state.loadTasks.AbstractLoadTask",
             R"({"vars":[{"name":"_coreLoader","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
             R"("type":"com.tramlo.vantrel.loader.CoreLoaderBase"}]})")
    .field("_coreLoader", &LoadEffectsAtlasCore::_coreLoader)
    .ctor<>();

}  // namespace vantrel::state::loadTasks
