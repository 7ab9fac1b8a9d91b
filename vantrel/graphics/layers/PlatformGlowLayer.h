#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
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
