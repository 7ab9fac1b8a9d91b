#pragma once
#include <memory>
#include <string>

#include "vantrel/lumen/location/LocationMailBox.h"

namespace foundation::events {
class Event;
}
namespace tween {
class Tween;
}
namespace vantrel::graphics::wrapperAnimators {
class BezierAnimator;
}

namespace pollek::location {

// A location's mailbox: drives the mailbox clip of the location screen,
// writes the star count on it, flies a letter before the reward dialog and,
// once per run, points the tutorial at the first mailbox of the game.
class PollekLocationMailBox : public vantrel::lumen::location::LocationMailBox {
 public:
  static constexpr const char* ANIMATION_DEAFAULT = "locationAnimMailbox";
  static constexpr const char* ANIMATION_EMPTY = "locationAnimMailboxEmpty";
  static constexpr const char* TEXT_CONATAINER = "mailText";
  static constexpr const char* TUTORIAL_LANGUAGE_KEY = "mailbox_clickTutor";
  static constexpr const char* FLYING_LETTER_NAME = "LetterAnim";
  static constexpr double FLYING_LETTER_SCALE_FACTOR = 9.0;
  static constexpr double DURATION_LETTER_FLY = 0.65;
  static constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
  static constexpr int TEXT_WIDTH = 50;
  static constexpr int TEXT_HEIGHT = 24;
  static constexpr const char* REWARD_DIALOG = "PollekMailBoxDialog";
  static constexpr const char* NO_STARS_DIALOG = "PollekMailBoxNoStarsDialog";

  // Shared by every mailbox of the run.
  static inline bool noTutorInThisSession = false;
  static inline std::shared_ptr<vantrel::domain::UserLevel> _postponedEndedLevel;

  PollekLocationMailBox();
  ~PollekLocationMailBox() override;

  void dispose() override;
  void setAnimationClip(std::shared_ptr<vantrel::loader::RigAnimationClip> clip) override;
  void setMailBoxEmptyness(bool value) override;
  void setStars(int current, int total) override;
  bool checkShowTutorial(const std::shared_ptr<vantrel::domain::UserLevel>& endedLevel) override;
  void aftreScreenResized() override;
  void cancelTutorial() override;
  void openMailBoxDialog(::lumen::display::DisplayObject* mapMailBox) override;
  void openMailBoxNoStarsDialog() override;
  void setPostponedEndedLevelForCheck(const std::shared_ptr<vantrel::domain::UserLevel>& endedLevel) override;
  std::shared_ptr<vantrel::domain::UserLevel> popPostponedEndedLevelForCheck() override;
  int getTuturialCircleRadius() override { return 90; }

  virtual void animateLetterAppearance(::lumen::display::DisplayObject* mapMailBox);
  virtual void animateLetterAppearanceCompleteHanlder();
  virtual ::lumen::display::DisplayObjectContainer* getTextContainer();
  virtual void checkNoDialogsToShowTutorial(foundation::events::Event& event);
  virtual void showOrUpdateDialog();
  virtual void closeTutorial();
  virtual void destroy();
  // Ends a check that still waits for the dialog queue: the lock on new
  // dialogs and the "closeDialog" listener go (the map stops first).
  virtual void releaseWaitingCheck();

  bool isTutorialActive() const { return _isTutorialActive; }
  bool isWaitingForDialogs() const { return _waitingForDialogs; }
  bool isUnavailable() const { return _isUnavailable; }
  ::lumen::text::TextField* starsText() const { return _txtStars.get(); }
  vantrel::loader::RigAnimationClip* flyingLetter() const { return _letterFlyingAnimation.get(); }

 protected:
  foundation::events::IEventDispatcher* events() const;
  void listenCloseDialog(bool on);

  std::shared_ptr<vantrel::loader::RigAnimationClip> _letterFlyingAnimation;
  std::shared_ptr<vantrel::graphics::wrapperAnimators::BezierAnimator> _letterPath;
  std::shared_ptr<tween::Tween> _letterTween;
  bool _isTutorialActive = false;
  bool _isUnavailable = false;
  bool _waitingForDialogs = false;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::location
