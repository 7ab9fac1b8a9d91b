/*
 * Holds the reset count that updaters compare their generation with.
 */
#include "display/tween/core/LumenRootUpdater.h"

namespace tween::core {

unsigned LumenRootUpdater::currentGeneration = 0;

}  // namespace tween::core
