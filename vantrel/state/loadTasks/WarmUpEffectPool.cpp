#include "vantrel/state/loadTasks/WarmUpEffectPool.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/graphics/pools/EffectsPool.h"

namespace vantrel::state::loadTasks {

using graphics::pools::EffectsPool;

// Only once the stone assets queued the clips: before that nothing would
// ever make the pool ready.
bool WarmUpEffectPool::needLoad() { return EffectsPool::queued() && !EffectsPool::ready(); }
bool WarmUpEffectPool::nothingToWarm() const { return EffectsPool::ready(); }
bool WarmUpEffectPool::poolReady() const { return EffectsPool::ready(); }
void WarmUpEffectPool::warmUpNext() { EffectsPool::warmUpNext(COUNT_PER_FRAME); }
int WarmUpEffectPool::warmedUpCount() const { return EffectsPool::warmedUpCount(); }
int WarmUpEffectPool::totalCount() const { return EffectsPool::totalCount(); }

INJECT_CLASS(WarmUpEffectPool, "com.tramlo.vantrel.state.loadTasks.WarmUpEffectPool",
             "com.tramlo.vantrel.state.loadTasks.AbstractLoadTask", nullptr)
    .ctor<>();

}  // namespace vantrel::state::loadTasks
