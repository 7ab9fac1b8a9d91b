#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// An idle animator of one kind of board piece.
class SuperStoneAnimations : public foundation::Object {
 public:
  SuperStoneAnimations();
  ~SuperStoneAnimations() override;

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
