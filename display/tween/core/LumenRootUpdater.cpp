#include "display/tween/core/LumenRootUpdater.h"

#include "display/tween/core/Animation.h"

namespace tween::core {

unsigned LumenRootUpdater::currentGeneration = 0;

void LumenRootUpdater::advanceTime(float time) {
  if (_generation != currentGeneration) return;
  Animation::_totalRootTime += time;
  Animation::_updateRoot();
}

int LumenRootUpdater::idleSteps(int most) const {
  return _generation != currentGeneration ? most : Animation::_idleSteps(most);
}

int LumenRootUpdater::idleSteps(int most, float time) const {
  return _generation != currentGeneration ? most : Animation::_idleSteps(most, time);
}

void LumenRootUpdater::passIdleSteps(float time, int count) {
  if (_generation == currentGeneration) Animation::_passIdleSteps(time, count);
}

}  // namespace tween::core
