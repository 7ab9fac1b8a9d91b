#include "display/tween/core/LumenRootUpdater.h"

#include "display/tween/core/Animation.h"

namespace tween::core {

unsigned LumenRootUpdater::currentGeneration = 0;

void LumenRootUpdater::advanceTime(float time) {
  if (_generation != currentGeneration) return;
  Animation::_totalRootTime += time;
  Animation::_updateRoot();
}

}  // namespace tween::core
