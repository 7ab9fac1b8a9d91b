#pragma once
#include "foundation/Object.h"

namespace vantrel::game::commands {

// The three steps of a chain swipe.
class SwipeCommand : public foundation::Object {
 public:
  SwipeCommand();
  ~SwipeCommand() override;

  virtual void swipeStart();
  virtual void swipeNext();
  virtual void swipeEnd();
};

}  // namespace vantrel::game::commands
