/*
 * Declares the retry dialog shown after a loss and its hard and boss variants. The base class
 * overrides the steps of the general retry dialog and adds virtual steps of its own for boosters,
 * goal icons and the centre button. Template parts and the chooser are held by shared pointers
 * that start null, so code reached early has to allow for that. A variant changes only its
 * template names and the kind of friends' top.
 */
#pragma once
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuChecker.h"
#include "vantrel/windows/LevelRetryDialog.h"

namespace pollek::ui::field::items {
class PollekStartBoosterTile;
class PollekStartBooosterUI;
}  // namespace pollek::ui::field::items
namespace vantrel::ui::field::lumenImp::items {
class StartBoosterTile;
}

namespace pollek::windows {

// The title's retry dialog: the goals a narrow loss still missed (or a plain
// description), the start booster chooser with its description, a centred
// retry button when nothing else is offered, no heart armature.
class PollekLevelRetryDialog : public vantrel::windows::LevelRetryDialog {
 public:
  INJECT_DECLARE();
  using LeftList = vantrel::game::fuuu::FuuuChecker::LeftList;
  static constexpr float GOALS_GAP = 20;

  PollekLevelRetryDialog();
  ~PollekLevelRetryDialog() override;

  void onTemplateChanged() override;
  void onUIInitialized() override;
  void close() override;
  void initialize() override;
  // Overridden as empty on purpose: removing it would bring the general dialog's own heart
  // animation back.
  void heartAnimation() override {}
  std::shared_ptr<vantrel::windows::FriendsTopPanel> getTopFriendsPanel() override;
  void updateUIForMobileFacebook() override;
  void updateUI() override;
  void dispose() override;

  virtual void updateCenterButtonVisible();
  // An empty hook, so a subclass can override it without calling up.
  virtual void postConstruct() {}
  virtual void setStartBoosters();
  virtual void setFuuuIcons();
  virtual void updateVisible(vantrel::ui::field::lumenImp::items::StartBoosterTile* tile);
  virtual std::shared_ptr<vantrel::game::fuuu::FuuuLeftData> getRequirement(const LeftList& list, const std::string& id);
  // The kind of friends' top this dialog makes.
  virtual int topKind() const;

  bool isFuuu() const { return _isFuuu; }
  // A borrowed pointer: null while no chooser is held, and not to be kept after the dialog drops
  // or replaces its chooser.
  ui::field::items::PollekStartBooosterUI* chooser() const { return _boosters.get(); }

  // Bound from the template.
  std::shared_ptr<lumen::display::DisplayObjectContainer> _boosterDescription;
  std::shared_ptr<lumen::text::TextField> _tfBoosterDescription;
  std::shared_ptr<ui::field::items::PollekStartBoosterTile> _btnBooster1, _btnBooster2, _btnBooster3;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerGoalsItems;
  std::shared_ptr<lumen::text::TextField> _tfDescrGoals;
  std::shared_ptr<lumen::text::TextField> _tfDescr;
  std::shared_ptr<vantrel::ui::constructor::elements::UIButton> _buttonRetryCenter;

 protected:
  void releaseBoosters();

  std::shared_ptr<ui::field::items::PollekStartBooosterUI> _boosters;
  // False until the dialog finds otherwise, so isFuuu() read early says false.
  bool _isFuuu = false;
};

// The template names are virtual, but while the base constructor runs, calls to them do not reach
// these overrides. Whatever depends on the hard layouts has to happen in this class's own
// constructor or later.
class PollekLevelRetryHardDialog : public PollekLevelRetryDialog {
 public:
  INJECT_DECLARE();
  static constexpr const char* TEMPLATE_NAME_HARD_LANDSCAPE = "hardLevelLooseDialog_landscape.json";
  static constexpr const char* TEMPLATE_NAME_HARD_PORTRAIT = "hardLevelLooseDialog_portrait.json";
  PollekLevelRetryHardDialog();
  std::string getTemplateLandscapeName() const override { return TEMPLATE_NAME_HARD_LANDSCAPE; }
  std::string getTemplatePortraitName() const override { return TEMPLATE_NAME_HARD_PORTRAIT; }
  int topKind() const override;
};

// The same pattern as the hard variant, with the same limit on virtual calls during base
// construction.
class PollekLevelRetryBossDialog : public PollekLevelRetryDialog {
 public:
  INJECT_DECLARE();
  static constexpr const char* TEMPLATE_NAME_BOSS_LANDSCAPE = "bossLevelLoseDialog_landscape.json";
  static constexpr const char* TEMPLATE_NAME_BOSS_PORTRAIT = "bossLevelLoseDialog_portrait.json";
  PollekLevelRetryBossDialog();
  std::string getTemplateLandscapeName() const override { return TEMPLATE_NAME_BOSS_LANDSCAPE; }
  std::string getTemplatePortraitName() const override { return TEMPLATE_NAME_BOSS_PORTRAIT; }
  int topKind() const override;
};

}  // namespace pollek::windows
