/*
 * Declares the start dialog as a fixed sequence with virtual steps that subclasses fill in.
 * initialize drives the sequence and calls setStartBoosters and createFriendsTop, which do nothing
 * and return null here. The public element pointers are bound by injection and are tested before
 * use, so a layout may leave some of them out. The level, label and requirements are meaningful
 * only after initialize has accepted its record.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/windows/base/DialogWindowWithTopList.h"

namespace inject {
class Injector;
}
namespace lumen::display {
class DisplayObjectContainer;
}
namespace lumen::events {
class Event;
}
namespace lumen::text {
class TextField;
}
namespace vantrel::dataSourcesObjs {
class StartBoosterDataSource;
}
namespace vantrel::domain {
class M3Repository;
}
namespace vantrel::game::requirements {
class LevelRequirement;
}
namespace vantrel::ui::constructor::elements {
class UIButton;
}
namespace vantrel::ui::field::lumenImp::items {
class StartBoosterTile;
}

namespace vantrel::windows {

// The dialog between the map and a level: the level's name and goals, the
// stars earned on it, the start boosters and the friends' top of the level,
// and Play. The title's subclasses supply the top panel and the booster
// chooser.
class LevelStartDialog : public base::DialogWindowWithTopList {
 public:
  INJECT_DECLARE();
  static constexpr const char* TRANSLATION_DOMAIN = "gameStartDialog";
  static constexpr const char* ANALYTICS_KEY = "LevelStart";
  // Its size also sets the upper limit for the star count in sendAnalytics, so the two change
  // together.
  static const std::array<const char*, 4> ANALYTIC_STARS;

  LevelStartDialog();
  ~LevelStartDialog() override;

  virtual void setTranslations();
  virtual void addIconToContainer();
  virtual void playStarsAnimation();
  virtual void animateStar(int index);
  virtual void addStar(int index);
  virtual void onPlay(lumen::events::Event* event);
  virtual void callShopLifeDialog();
  virtual void onCloseClick(lumen::events::Event* event);
  virtual ui::field::lumenImp::items::StartBoosterTile* getBoosterTile(const std::string& booster);
  // Called from initialize after the top panel is made; _startBoosters is already set by then.
  virtual void setStartBoosters() {}
  // Null is an accepted answer: the dialog logs it and opens without a top.
  virtual std::shared_ptr<FriendsTopPanel> createFriendsTop() { return nullptr; }
  virtual std::string getTemplateLandscapeName() const { return "levelStartDialog_landscape.json"; }
  virtual std::string getTemplatePortraitName() const { return "levelStartDialog_portrait.json"; }
  // In seconds. A subclass raises it to hold the stars back, for example until its own opening
  // animation is over.
  virtual float delayBeforeplayStarsAnimation() const { return 0; }

  void dispose() override;
  void onUIInitialized() override;
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialLandscape() override { return _templateLandscape; }
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialPortrait() override { return _templatePortrait; }
  bool onEscapeButtonClicked() override;
  // Refuses a parameter record of another kind (the manager then drops the
  // window with the reason).
  void initialize() override;

  static void sendAnalytics(int level, int star);
  void setFriendsTop(int bestScore);

  int level() const { return _level; }
  const std::string& levelLabel() const { return _levelLabel; }
  // The dialog keeps ownership; the pointer is null before initialize and when no panel was made.
  FriendsTopPanel* topPanel() const { return _topPanel.get(); }
  bool playDone() const { return _playDone; }

  // Bound from the template.
  std::shared_ptr<ui::constructor::elements::UIButton> _buttonClose;
  std::shared_ptr<lumen::text::TextField> _tfTitle;
  std::shared_ptr<lumen::text::TextField> _tfSelectBooster;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _star1, _star2, _star3;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerGoalsItems;
  std::shared_ptr<ui::constructor::elements::UIButton> _buttonPlay;
  std::shared_ptr<lumen::text::TextField> _tfLabel;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerTopList;
  std::shared_ptr<inject::Injector> _injector;

 protected:
  void listenPlay(bool on);
  // Gives the delayed call a member of this class to point at, so scheduling and cancelling name
  // the same method.
  void openFriendsPanelCall() { animateOpenFriendsPanel(); }

  // Loaded in the constructor; either may be null when its layout is not found.
  std::shared_ptr<ui::constructor::TemplateData> _templateLandscape, _templatePortrait;
  int _level = 0;
  std::string _levelLabel;
  // Not owned. It may be null, and then the dialog acts as if there were no user.
  domain::M3Repository* _repository = nullptr;
  std::shared_ptr<FriendsTopPanel> _topPanel;
  // Holds just the entries of the parameter record that are level requirements, in their original
  // order.
  std::vector<std::shared_ptr<game::requirements::LevelRequirement>> _requirements;
  // Taken from the parameter record for subclasses that show a booster chooser.
  std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> _startBoosters;
  // Goes from false to true once, when Play is accepted, and is not reset.
  bool _playDone = false;
};

}  // namespace vantrel::windows
