/*
 * Warms a pool from the juggler's frame calls. loadInternal joins the clock, each frame builds one
 * batch and reports the built share, and the frame that makes the pool ready leaves the clock and
 * completes.
 */
#include "vantrel/state/loadTasks/WarmUpPoolTask.h"

#include "display/animation/Juggler.h"
#include "vantrel/state/loadTasks/TaskSteps.h"

namespace vantrel::state::loadTasks {

WarmUpPoolTask::~WarmUpPoolTask() { listen(false); }

void WarmUpPoolTask::loadInternal() {
  if (nothingToWarm()) {
    dispatchCompleteEvent();
    return;
  }
  listen(true);
}

void WarmUpPoolTask::destroy() { listen(false); }

void WarmUpPoolTask::listen(bool on) {
  if (on && !_juggler) {
    _juggler = lumen::animation::Juggler::current();
    if (_juggler) _juggler->add(this);
  } else if (!on && _juggler) {
    _juggler->remove(this);
    _juggler = nullptr;
  }
}

void WarmUpPoolTask::onEnterFrame() {
  warmUpNext();
  if (!poolReady()) {
    const int total = totalCount();
    // 30 built of 120 gives 0.25; a total of zero gives 1 and avoids the division.
    dispatchProgressEvent(total > 0 ? static_cast<double>(warmedUpCount()) / total : 1.0);
    return;
  }
  listen(false);
  restartStuckTimer();
  recordStep(step());
  dispatchCompleteEvent();
}

}  // namespace vantrel::state::loadTasks
