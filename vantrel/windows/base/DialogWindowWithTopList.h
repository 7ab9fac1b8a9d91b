/*
 * Extends the base dialog with an owned friends' panel, the tween that moves it, its target x
 * position and overridable steps for sliding it in and out.
 */
#pragma once
#include <memory>

#include "vantrel/windows/base/DialogWindowLumen.h"

namespace vantrel::windows {
class FriendsTopPanel;
}

namespace vantrel::windows::base {

// A window carrying the friends' top panel, which slides in after the window
// is filled and out before it closes.
class DialogWindowWithTopList : public DialogWindowLumen {
 public:
  INJECT_DECLARE();
  static constexpr float DELAY_BEFORE_ANIMATION = 0.2f;
  static constexpr float DISTANCE_OPEN_CLOSE_ANIMATION = 260;
  static constexpr float TIME_ROLL_ANIMATION = 0.4f;

  DialogWindowWithTopList();
  ~DialogWindowWithTopList() override;

  void dispose() override;
  void onPositionUpdated() override;
  virtual void setTopList(std::shared_ptr<FriendsTopPanel> panel);
  virtual void animateOpenFriendsPanel();
  virtual void onAnimateOpenFriendsPanelCompleted();
  virtual void animateCloseFriendsPanel();
  // Virtual, so a subclass can change the wait without touching the shared constant.
  virtual float delayBeforeOpenFriendAnimation() const { return DELAY_BEFORE_ANIMATION; }

  // Null until a panel is set; the window keeps ownership.
  FriendsTopPanel* topList() const { return _topList.get(); }

 protected:
  float _desiredXPosForTopList = 0;
  std::shared_ptr<tween::Tween> _openTween;
  std::shared_ptr<FriendsTopPanel> _topList;
  // close is virtual, so a call through here still runs a subclass's override.
  void closeCall() { close(); }
};

}  // namespace vantrel::windows::base
