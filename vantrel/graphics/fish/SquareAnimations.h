#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// Stands in for the idle animations of square pieces: it animates nothing yet.
class SquareAnimations : public foundation::Object {
 public:
  SquareAnimations();
  ~SquareAnimations() override;

  // The idle countdown; what it shows belongs to the view.
  virtual void startTimer() {
    timerRunning = true;
    ++timerStarts;
  }
  virtual void stopTimer() { timerRunning = false; }
  bool timerRunning = false;
  int timerStarts = 0;
};

}  // namespace vantrel::graphics::fish
