/*
 * Fills the armature pool from the current juggler's frame calls. start completes at once if the
 * pool is ready, else joins the clock; advanceTime builds a batch per frame until it is, and
 * finish then leaves the clock, tracks the step and calls back.
 */
#include "vantrel/state/tasks/WarmUpArmaturePool.h"

#include "display/animation/Juggler.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/graphics/pools/ArmaturePool.h"

namespace vantrel::state::tasks {

using graphics::pools::ArmaturePool;

WarmUpArmaturePool::~WarmUpArmaturePool() {
  if (_inJuggler)
    if (auto* juggler = lumen::animation::Juggler::current()) juggler->remove(this);
}

void WarmUpArmaturePool::start(foundation::Callback<void()> onComplete) {
  _onComplete = std::move(onComplete);
  // Reset so that the task can be started again after a completed run.
  _completed = false;
  if (ArmaturePool::ready()) {
    finish();
    return;
  }
  if (auto* juggler = lumen::animation::Juggler::current()) {
    juggler->add(this);
    _inJuggler = true;
  }
}

void WarmUpArmaturePool::advanceTime(float /*time*/) {
  // A frame call that still arrives after the finish must not complete twice.
  if (_completed) return;
  ArmaturePool::warmUpNext(PER_FRAME);
  if (ArmaturePool::ready()) finish();
}

double WarmUpArmaturePool::progress() const {
  const int total = ArmaturePool::totalCount();
  return total > 0 ? static_cast<double>(ArmaturePool::warmedUpCount()) / total : 1.0;
}

void WarmUpArmaturePool::finish() {
  _completed = true;
  if (_inJuggler) {
    if (auto* juggler = lumen::animation::Juggler::current()) juggler->remove(this);
    _inJuggler = false;
  }
  analytics::Analytics::trackDesign(ANALYTICS_STEP, 0, "");
  if (_onComplete) _onComplete();
}

}  // namespace vantrel::state::tasks
