#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's hints layer: created with the level's graphics,
// it draws nothing yet.
class HintsLayer : public foundation::Object {
 public:
  HintsLayer();
  ~HintsLayer() override;

  virtual void lock() { locked = true; }
  // The hint may show again `delay` seconds later.
  virtual void unlock(double delay) {
    locked = false;
    unlockDelay = delay;
  }
  bool locked = false;
  double unlockDelay = 0;
};

}  // namespace vantrel::graphics::layers
