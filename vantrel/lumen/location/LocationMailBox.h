/*
 * Holds the state of a mailbox on the map: its star counts, emptiness flag, info record and clip.
 * The dialog, tutorial and postponed-level hooks do nothing here and are virtual so that a
 * subclass can fill them in. Most setters just store their argument, but setStars limits the
 * current count. The clip has to be set before the tutorial circle is measured, since the radius
 * is 0 without it.
 */
#pragma once
#include "vantrel/lumen/LumenNamespace.h"
#include <cstdint>
#include <memory>

#include "display/display/Sprite.h"
#include "inject/reflection/InjectDeclare.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace lumen::text {
class TextField;
}
namespace vantrel::domain {
class MailBoxInfo;
class UserLevel;
}  // namespace vantrel::domain
namespace vantrel::loader {
class RigAnimationClip;
}
namespace vantrel::tutorial {
class ITutorialView;
}

namespace vantrel::lumen::location {

// The data of a location's mailbox; a title gives it its behaviour.
class LocationMailBox : public ::lumen::display::Sprite {
 public:
  LocationMailBox();
  ~LocationMailBox() override;

  virtual bool isEmpty() const { return _isEmpty; }
  virtual int curStars() const { return _curStars; }
  virtual int totalStars() const { return _totalStars; }
  virtual std::int32_t location() const { return _location; }
  virtual std::int32_t mapScrolledToLevel() const { return _mapScrolledToLevel; }
  virtual void location(std::int32_t value) { _location = value; }
  virtual void setAnimationClip(std::shared_ptr<loader::RigAnimationClip> clip) { _animationClip = std::move(clip); }
  virtual void setMailBoxInfo(std::shared_ptr<domain::MailBoxInfo> info) { _mailBox = std::move(info); }
  virtual void setMailBoxEmptyness(bool value) { _isEmpty = value; }
  // The current count never above the total.
  virtual void setStars(int current, int total);
  virtual bool checkShowTutorial(const std::shared_ptr<domain::UserLevel>& /*endedLevel*/) { return false; }
  virtual void aftreScreenResized() {}
  virtual void cancelTutorial() {}
  virtual void openMailBoxDialog(::lumen::display::DisplayObject* /*mailBox*/) {}
  virtual void openMailBoxNoStarsDialog() {}
  virtual void setPostponedEndedLevelForCheck(const std::shared_ptr<domain::UserLevel>& /*endedLevel*/) {}
  // Counterpart of setPostponedEndedLevelForCheck. The base version of that call drops its level,
  // so there is none to give back here.
  virtual std::shared_ptr<domain::UserLevel> popPostponedEndedLevelForCheck() { return nullptr; }
  // Half the larger side of the clip, for the tutorial's highlight circle.
  virtual int getTuturialCircleRadius();

  // Refers to the member itself, so a later setMailBoxInfo changes what a kept reference shows.
  // Copy the shared_ptr to hold on to the record.
  const std::shared_ptr<domain::MailBoxInfo>& mailBox() const { return _mailBox; }

  // Injected.
  tutorial::ITutorialView* _tutorialView = nullptr;
  // Like the tutorial view, null until injection has run, so constructors cannot use it.
  foundation::events::IEventDispatcher* _ed = nullptr;

 protected:
  std::shared_ptr<loader::RigAnimationClip> _animationClip;
  std::shared_ptr<domain::MailBoxInfo> _mailBox;
  std::shared_ptr<::lumen::text::TextField> _txtStars;
  int _curStars = 0;
  int _totalStars = 0;
  bool _isEmpty = false;
  std::int32_t _location = 0;
  // Has a getter but no setter in this class; a subclass can write it as a protected member.
  std::int32_t _mapScrolledToLevel = 0;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::lumen::location
