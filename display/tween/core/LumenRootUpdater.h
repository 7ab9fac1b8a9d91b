#pragma once
#include "display/animation/IAnimatable.h"

namespace tween::core {

// What the display list's juggler advances once per frame: the tween clock.
// An updater of an engine that was reset does nothing.
class LumenRootUpdater final : public lumen::animation::IAnimatable {
 public:
  explicit LumenRootUpdater(unsigned generation) : _generation(generation) {}
  void advanceTime(float time) override;
  // How many advanceTime calls in a row, up to `most`, would only take the
  // time...
  int idleSteps(int most) const;
  // The same for steps of `time` each: also steps in which every child of
  // the roots waits for a start still ahead.
  int idleSteps(int most, float time) const;
  // ...and `count` of them.
  void passIdleSteps(float time, int count);
  unsigned generation() const { return _generation; }

  // Counts engine resets, so that an updater left in an old juggler stays idle.
  static unsigned currentGeneration;

 private:
  unsigned _generation;
};

}  // namespace tween::core
