#pragma once
#include "display/display/Sprite.h"

namespace vantrel::windows::base {
class DialogWindowLumen;
}

namespace vantrel::windows {

// Stands in for the friends' top panel of the level dialogs: what a window
// with a top list and the dialogs that make one need of it.
class FriendsTopPanel : public lumen::display::Sprite {
 public:
  static constexpr int TYPE_DEFAULT = 0;
  static constexpr int TYPE_BOSS = 1;
  static constexpr int TYPE_HARD = 2;

  explicit FriendsTopPanel(int type = TYPE_DEFAULT) : _type(type) {}

  virtual void setDialog(base::DialogWindowLumen* dialog) { _dialog = dialog; }
  // Asks for the level's top and shows it when it arrives.
  virtual void initFriends(int level) { _level = level; }
  virtual void onOpenAnimationCompleted() { ++openAnimationsCompleted; }
  virtual int maxFriendsCount() const { return 6; }

  base::DialogWindowLumen* dialog() const { return _dialog; }
  int type() const { return _type; }
  int level() const { return _level; }
  int openAnimationsCompleted = 0;

 private:
  base::DialogWindowLumen* _dialog = nullptr;
  int _type = TYPE_DEFAULT;
  int _level = 1;
};

}  // namespace vantrel::windows
