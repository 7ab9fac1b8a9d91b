#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's platform glow layer: created with the level's graphics,
// it draws nothing yet.
class PlatformGlowLayer : public foundation::Object {
 public:
  PlatformGlowLayer();
  ~PlatformGlowLayer() override;

  // The idle countdown; what it shows belongs to the view.
  virtual void startTimer() {
    timerRunning = true;
    ++timerStarts;
  }
  virtual void stopTimer() { timerRunning = false; }
  bool timerRunning = false;
  int timerStarts = 0;
};

}  // namespace vantrel::graphics::layers
