#pragma once
#include "display/display/Sprite.h"

namespace vantrel::windows::base {
class DialogWindowLumen;
}

namespace vantrel::windows {

// Stands in for the friends' top panel of the level dialogs: what a window
// with a top list needs of it.
class FriendsTopPanel : public lumen::display::Sprite {
 public:
  virtual void setDialog(base::DialogWindowLumen* dialog) { _dialog = dialog; }
  virtual void onOpenAnimationCompleted() { ++openAnimationsCompleted; }

  base::DialogWindowLumen* dialog() const { return _dialog; }
  int openAnimationsCompleted = 0;

 private:
  base::DialogWindowLumen* _dialog = nullptr;
};

}  // namespace vantrel::windows
