#pragma once
#include "display/animation/IAnimatable.h"

namespace tween::core {

// What the display list's juggler advances once per frame: the tween clock.
// An updater of an engine that was reset does nothing.
class LumenRootUpdater : public lumen::animation::IAnimatable {
 public:
  explicit LumenRootUpdater(unsigned generation) : _generation(generation) {}
  void advanceTime(float time) override;
  unsigned generation() const { return _generation; }

  // Counts engine resets, so that an updater left in an old juggler stays idle.
  static unsigned currentGeneration;

 private:
  unsigned _generation;
};

}  // namespace tween::core
