#include "vantrel/state/loadTasks/LoadStoneAssets.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/state/loadTasks/TaskSteps.h"

namespace vantrel::state::loadTasks {

using graphics::StoneAssets;

// The title installs the one stone asset set; without it there is nothing
// to configure.
bool LoadStoneAssets::needLoad() {
  StoneAssets* assets = StoneAssets::getInstance();
  return assets && !assets->fullCacheConfigured;
}

void LoadStoneAssets::loadInternal() {
  if (StoneAssets* assets = StoneAssets::getInstance()) assets->configure();
  onCompleteCallback();
}

void LoadStoneAssets::onCompleteCallback() {
  restartStuckTimer();
  recordStep(STEP);
  dispatchCompleteEvent();
}

INJECT_CLASS(LoadStoneAssets, "com.tramlo.vantrel.state.loadTasks.LoadStoneAssets",
             "com.tramlo.vantrel.state.loadTasks.AbstractLoadTask", nullptr)
    .ctor<>();

}  // namespace vantrel::state::loadTasks
