#pragma once
#include "display/animation/IAnimatable.h"
#include "display/tween/core/Animation.h"

namespace tween::core {

// What the display list's juggler advances once per frame: the tween clock.
// An updater of an engine that was reset does nothing. Inline: a headless
// game calls it directly in every display frame.
class LumenRootUpdater final : public lumen::animation::IAnimatable {
 public:
  explicit LumenRootUpdater(unsigned generation) : _generation(generation) {}
  void advanceTime(float time) override {
    if (_generation != currentGeneration) return;
    Animation::_totalRootTime += time;
    Animation::_updateRoot();
  }
  // How many advanceTime calls in a row, up to `most`, would only take the
  // time...
  int idleSteps(int most) const { return _generation != currentGeneration ? most : Animation::_idleSteps(most); }
  // The same for steps of `time` each: also steps in which every child of
  // the roots waits for a start still ahead.
  int idleSteps(int most, float time) const {
    return _generation != currentGeneration ? most : Animation::_idleSteps(most, time);
  }
  // ...and `count` of them.
  void passIdleSteps(float time, int count) {
    if (_generation == currentGeneration) Animation::_passIdleSteps(time, count);
  }
  unsigned generation() const { return _generation; }

  // Counts engine resets, so that an updater left in an old juggler stays idle.
  static unsigned currentGeneration;

 private:
  unsigned _generation;
};

}  // namespace tween::core
