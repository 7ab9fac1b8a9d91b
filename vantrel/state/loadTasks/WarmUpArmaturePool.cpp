/*
 * Ties the pool warm-up task to the static ArmaturePool: the base class runs the frames and asks
 * these overrides what to build and when to stop.
 */
#include "vantrel/state/loadTasks/WarmUpArmaturePool.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/graphics/pools/ArmaturePool.h"

namespace vantrel::state::loadTasks {

using graphics::pools::ArmaturePool;

// Wider than nothingToWarm: an empty pool that is not ready still counts as needed, and
// loadInternal then completes it at once.
bool WarmUpArmaturePool::needLoad() { return !ArmaturePool::ready(); }
// Nothing queued (no stone assets configured): nothing would ever fill it.
bool WarmUpArmaturePool::nothingToWarm() const { return ArmaturePool::ready() || ArmaturePool::totalCount() == 0; }
bool WarmUpArmaturePool::poolReady() const { return ArmaturePool::ready(); }
void WarmUpArmaturePool::warmUpNext() { ArmaturePool::warmUpNext(COUNT_PER_FRAME); }
int WarmUpArmaturePool::warmedUpCount() const { return ArmaturePool::warmedUpCount(); }
int WarmUpArmaturePool::totalCount() const { return ArmaturePool::totalCount(); }

INJECT_CLASS(WarmUpArmaturePool, "com.tramlo.vantrel.state.loadTasks.WarmUpArmaturePool",
             "com.tramlo.vantrel.state.loadTasks.AbstractLoadTask", nullptr)
    .ctor<>();

}  // namespace vantrel::state::loadTasks
