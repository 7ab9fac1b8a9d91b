#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class FriendHelpLayer : public foundation::Object {
 public:
  FriendHelpLayer();
  ~FriendHelpLayer() override;

  // The idle countdown; what it shows belongs to the view.
  virtual void startTimer() {
    timerRunning = true;
    ++timerStarts;
  }
  virtual void stopTimer() { timerRunning = false; }
  bool timerRunning = false;
  int timerStarts = 0;
  virtual void lock() { locked = true; }
  virtual void unlock() { locked = false; }
  bool locked = false;
};

}  // namespace vantrel::graphics::layers
