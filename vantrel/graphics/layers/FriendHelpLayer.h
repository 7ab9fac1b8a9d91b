#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's friend help layer: created with the level's graphics,
// it draws nothing yet.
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
