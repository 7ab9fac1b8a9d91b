/*
 * Declares a dialog laid out from a JSON template, with one animated clip for each of its two
 * columns. The level state, both users and both scores sit in protected fields, while the buttons,
 * text fields and column containers are public members. One set of setters fills either clip with
 * a picture, a name and a score. A flag held by shared pointer records that the level state has
 * ended, so it can be read even after the dialog is destroyed.
 */
#pragma once
#include <memory>
#include <string>

#include "vantrel/windows/base/DialogWindowLumen.h"

namespace lumen::events {
// The header uses these types only through pointers and references, so forward declarations are
// enough; code that calls into them needs their own headers.
class Event;
}
namespace lumen::text {
class TextField;
}
namespace vantrel::leaderboard {
class LevelTopHelper;
}
namespace vantrel::loader {
class RigAnimationClip;
}
namespace vantrel::social {
class ISocialApi;
class SocialUser;
}
namespace vantrel::state {
class LevelState;
}
namespace vantrel::ui::constructor::elements {
class UIButton;
}

namespace vantrel::windows {

// Celebrates a won level whose new best beat a friend's: the player's and
// the friend's columns, and Share, which posts about it. Shared or closed,
// the level state then ends, exactly once.
class BestResultDialog : public base::DialogWindowLumen {
 public:
  INJECT_DECLARE();
  static constexpr const char* TRANSLATION_DOMAIN = "bestResultDialog";
  static constexpr const char* ANALYTICS_KEY = "BestResultDialog";
  static constexpr const char* WINNER_CLIP = "AnimColumnWin";
  static constexpr const char* LOSER_CLIP = "AnimColumnLoss";
  static constexpr const char* CLIPS_LIBRARY = "COMMON";
  static constexpr const char* JINGLE = "18_Rate_up";
  static constexpr float AVATAR_SIZE = 100;

  BestResultDialog();
  ~BestResultDialog() override;

  // Virtual and returned by value, so a subclass can bring another layout without touching the
  // rest.
  virtual std::string getTemplateLandscapeName() const { return "bestResultDialog.json"; }
  virtual void initializeWinner();
  virtual void initializeLooser();
  virtual void loadAvatarComplete();
  virtual void palyAnim();
  // The three setters take the clip by reference, so the same code serves both columns;
  // _winnerAnimation and _loserAnimation start empty and must be checked before they are
  // dereferenced for a call.
  virtual void setAnimIcon(loader::RigAnimationClip& clip, const std::shared_ptr<lumen::display::DisplayObject>& picture);
  virtual void setAnimName(loader::RigAnimationClip& clip, const std::string& text);
  virtual void setAnimScore(loader::RigAnimationClip& clip, int score);
  virtual void onShare(lumen::events::Event* event);
  virtual void finishingState();
  virtual void onCloseClick(lumen::events::Event* event);

  void onUIInitialized() override;
  bool onEscapeButtonClicked() override;
  void initialize() override;
  // A record other than BestResultWindowParams (or one without a level
  // state) is logged and the window closes without running.
  void checkAdditionalData() override;
  void completeTweenOpen() override;
  void dispose() override;

  bool refused() const { return _refused; }
  bool columnsPlaying() const { return _columnsPlaying; }
  // Borrowed pointers: null until the column's clip is set, and not to be kept past the dialog's
  // own hold on the clip.
  loader::RigAnimationClip* winnerAnimation() const { return _winnerAnimation.get(); }
  loader::RigAnimationClip* loserAnimation() const { return _loserAnimation.get(); }

  // A raw pointer, null by default, that does not keep the helper alive.
  leaderboard::LevelTopHelper* _levelTopHelper = nullptr;
  std::shared_ptr<ui::constructor::elements::UIButton> _buttonClose;
  std::shared_ptr<ui::constructor::elements::UIButton> _buttonShare;
  std::shared_ptr<lumen::text::TextField> _tfLabel;
  std::shared_ptr<lumen::text::TextField> _tfTitle;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerForWinner;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerForLooser;

 protected:
  std::shared_ptr<loader::RigAnimationClip> makeColumn(const char* name,
                                                       const std::shared_ptr<lumen::display::DisplayObjectContainer>& into);
  leaderboard::LevelTopHelper* levelTopHelper() const;
  std::string area() const;

  std::shared_ptr<ui::constructor::TemplateData> _templateLandscape;
  std::shared_ptr<state::LevelState> _state;
  int _level = 0;
  std::shared_ptr<social::SocialUser> _friendInfo;
  int _friendScore = 0;
  int _myScore = 0;
  std::shared_ptr<social::SocialUser> _user;
  social::ISocialApi* _social = nullptr;
  std::shared_ptr<loader::RigAnimationClip> _winnerAnimation;
  std::shared_ptr<loader::RigAnimationClip> _loserAnimation;
  bool _loadComplete = false;
  bool _columnsPlaying = false;
  bool _refused = false;
  // Shared with the wall post's answer, which may come after the window went.
  std::shared_ptr<bool> _stateFinished = std::make_shared<bool>(false);
};

}  // namespace vantrel::windows
