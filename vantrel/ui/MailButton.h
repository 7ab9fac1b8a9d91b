#pragma once
#include <memory>

#include "vantrel/ui/constructor/elements/UIButton.h"

namespace foundation::events {
class Event;
}
namespace tween {
class RepeatTimeline;
}
namespace vantrel::domain::mails {
class MailManager;
}

namespace vantrel::ui {

// The map menu's mail button: the number of waiting letters on a badge that
// shows only while there is new mail, "MailTemplate" on a press, and a short
// swing every six seconds while letters wait.
class MailButton : public constructor::elements::UIButton {
 public:
  INJECT_DECLARE();
  static constexpr float TIME_ROTATION = 0.34f;
  static constexpr float TIME_SCALE = 0.3f;
  static constexpr float ANGLE_ROTATION = 0.25f;
  // A new cycle starts this long after the previous one started.
  static constexpr float CYCLE = 6.0f;
  static constexpr int MAX_COUNT = 9;
  static constexpr const char* MAIL_DIALOG = "MailTemplate";

  MailButton();
  ~MailButton() override;

  virtual void playIdleAnimation();
  virtual lumen::display::DisplayObject* getAnimationTarget();
  virtual void scaleUp();
  virtual void rotateRight();
  virtual void rotateLeft();
  virtual void returnToNormal();
  virtual void completeTimeLine();
  virtual void mailLoadHandler(foundation::events::Event* event = nullptr);
  virtual void update();
  virtual void setCount(int count);

  void dispose() override;
  void onUIInitialized() override;
  void triggered() override;

  int count() const { return _count; }
  tween::RepeatTimeline* timeLine() const { return _timeLine.get(); }

  // Bound from the template.
  std::shared_ptr<lumen::display::DisplayObject> _newMail;
  std::shared_ptr<lumen::text::TextField> _tfCount;

 protected:
  void listenMail(bool on);
  void onMailEvent(foundation::events::Event& event) { mailLoadHandler(&event); }
  void killTimeLine();

  std::weak_ptr<domain::mails::MailManager> _mailManager;
  int _count = 0;
  std::shared_ptr<tween::RepeatTimeline> _timeLine;
};

}  // namespace vantrel::ui
