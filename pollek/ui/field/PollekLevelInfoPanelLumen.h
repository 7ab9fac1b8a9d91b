#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/ui/constructor/elements/UIElement.h"
#include "vantrel/ui/field/interfaces/IMovesPanel.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"
#include "vantrel/ui/field/interfaces/IScorePanel.h"

namespace tween {
class RepeatTween;
}
namespace vantrel::game {
class LevelCompleteController;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::core::controllers::bossFight {
class BossAIController;
class BossFightController;
}  // namespace vantrel::game::core::controllers::bossFight
namespace vantrel::ui::constructor::elements {
class UIProgressBar;
}
namespace vantrel::ui::lumenImp {
class ProgressStar;
}

namespace pollek::ui::field {

class PollekRequirementsPanelItem;

// The board screen's block of level number, moves left, score with its star
// bar and the level's goals: one object for the moves, score and goal panels.
class PollekLevelInfoPanelLumen : public vantrel::ui::constructor::elements::UIElement,
                                  public vantrel::ui::field::interfaces::IMovesPanel,
                                  public vantrel::ui::field::interfaces::IScorePanel,
                                  public vantrel::ui::field::interfaces::IRequirementsPanel {
 public:
  INJECT_DECLARE();
  using Requirement = vantrel::game::requirements::LevelRequirement;
  using RequirementPtr = std::shared_ptr<Requirement>;

  static constexpr double CONTAINER_WIDTH_PORTRAIT = 173.3;
  static constexpr double ELEMENT_WIDTH_LANDSCAPE = 80.0;
  static constexpr double PROGRESS_BAR_FULL = 165.0;
  static constexpr double PROGRESS_BAR_EMPTY = 0.0;
  static const double PROGRESS_BAR_BRONZE;
  static const double PROGRESS_BAR_SILVER;
  static const double PROGRESS_BAR_GOLD;
  // By the number of goals, 0 to 4: the x of each as a share of the width.
  static const std::array<std::vector<double>, 5> REQUIREMENTS_PORTRAIT_X;
  // By the number of goal items, 0 to 4.
  static constexpr std::array<double, 5> REQUIREMENTS_BG_HEIGHS_LANDSCAPE{0.0, 379.05, 379.05, 463.35, 463.35};
  // The most goal items the layouts place.
  static constexpr std::size_t MAX_GOAL_ITEMS = 4;
  static constexpr const char* CONTAINER_ELEMENTS = "ContainerElements_";
  static constexpr const char* BAR_NAME = "LevelProgressBar";

  PollekLevelInfoPanelLumen();
  ~PollekLevelInfoPanelLumen() override;

  void onLangChanged() override;
  void onTemplateChanged() override;
  void onUIInitialized() override;
  void dispose() override;

  // Moves.
  void updateMovesCount() override;
  foundation::geom::Point getStarTargetPoint() const override;
  lumen::display::DisplayObject* txtMovesContainer() const override { return _txtMovesContainer.get(); }
  lumen::text::TextField* txtMoves() const override { return _txtMoves.get(); }
  lumen::text::TextField* txtMovesLabel() const override { return _txtLevelLabel.get(); }

  // Score: the title shows no friends on the board, so the maxima read 0.
  int maxScores() const override { return 0; }
  int maxScores(int /*value*/) override { return 0; }
  int maxFriendScore() const override { return 0; }
  int maxFriendScore(int /*value*/) override { return 0; }
  vantrel::ui::field::interfaces::IScoreAvatarController* avatarController() const override { return nullptr; }
  void updateCounter() override;
  void setMedalScores(const std::shared_ptr<vantrel::dataSourcesObjs::StarsDataSource>& stars) override;
  void updateFriendScore(const std::vector<std::shared_ptr<vantrel::social::SocialUser>>& /*friends*/) override {}

  // Goals.
  std::string lvlNum(const std::string& value) override { return value; }
  void startAnimation() override {}
  void updateCounters() override;
  void decreaseCounter(const RequirementPtr& requirement) override;
  void updateByRequirement(const RequirementPtr& requirement) override;
  void tutorialAnimation(const std::string& /*name*/) override {}
  void setRequirements(const vantrel::ui::field::interfaces::RequirementList& requirements) override;
  lumen::display::DisplayObject* getRequirementItem(int index) const override;
  // The origin of the goal's icon container, global; (0, 0) when no item has it.
  foundation::geom::Point getPointForRequirement(const RequirementPtr& requirement) const override;
  // The same for the first item of that goal type or display name.
  foundation::geom::Point getItemPoint(const std::string& itemName) const override;
  // The same, none when no item has that name: a flight must not aim at the
  // stage's corner.
  std::optional<foundation::geom::Point> findItemPoint(const std::string& itemName) const;

  virtual void resetPanel();
  virtual void addRedTween();
  virtual void setScore(int score);
  virtual void updateBarTween();
  virtual double getScoresFactor(int score) const;
  virtual void updateStars();
  virtual void completeScale();
  // Throws when the template lacks the item's row container.
  virtual void positionRequirementPanelItem(PollekRequirementsPanelItem& item, int index);
  virtual void updateRequirementsPositionOrSize();

  // The displayed score, as the score tween drives it.
  float scoreTweener() const { return static_cast<float>(_curScore); }
  void scoreTweener(float value);

  const std::vector<std::shared_ptr<PollekRequirementsPanelItem>>& requirementItems() const {
    return _requirmentsItems;
  }
  int oldScore() const { return _oldScore; }

  // Bound from the template.
  std::shared_ptr<lumen::text::TextField> _txtScores;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerScores;
  std::shared_ptr<lumen::text::TextField> _txtScoresLabel;
  std::shared_ptr<lumen::text::TextField> _txtMoves;
  std::shared_ptr<lumen::display::DisplayObject> _txtMovesRedCont;
  std::shared_ptr<lumen::text::TextField> _txtMovesRed;
  std::shared_ptr<lumen::text::TextField> _txtLevelLabel;
  std::shared_ptr<lumen::text::TextField> _txtGoalsLabel;
  std::shared_ptr<vantrel::ui::constructor::elements::UIProgressBar> _progressBar;
  std::shared_ptr<lumen::display::DisplayObject> _txtMovesContainer;
  std::shared_ptr<vantrel::ui::lumenImp::ProgressStar> _star1;
  std::shared_ptr<vantrel::ui::lumenImp::ProgressStar> _star2;
  std::shared_ptr<vantrel::ui::lumenImp::ProgressStar> _star3;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _progressElements;
  std::shared_ptr<lumen::display::DisplayObject> _goalsFrameBg;
  std::shared_ptr<lumen::display::DisplayObject> _background;

  // Injected from the level's context; none reads as no counter, no boss.
  vantrel::game::LevelCounter* _levelCounter = nullptr;
  vantrel::game::LevelCompleteController* _levelCompleteController = nullptr;
  vantrel::game::core::controllers::bossFight::BossFightController* _bossFightController = nullptr;
  vantrel::game::core::controllers::bossFight::BossAIController* _bossAIController = nullptr;

 protected:
  std::shared_ptr<PollekRequirementsPanelItem> findItem(const Requirement* requirement) const;
  int trueCount(Requirement& requirement) const;
  bool bossAILevel() const;
  bool bossFightLevel() const;
  void setBar(double fraction);
  // Places the item; a row container the template lacks is logged and the
  // item left off the panel.
  void placeItem(PollekRequirementsPanelItem& item, int index);

  int _oldScore = 0;
  int _curScore = 0;
  std::shared_ptr<vantrel::dataSourcesObjs::StarsDataSource> _starsData;
  std::vector<std::shared_ptr<PollekRequirementsPanelItem>> _requirmentsItems;
  RequirementPtr _bossRequirement;
  RequirementPtr _bossAIRequirement;
  std::vector<RequirementPtr> _nonBossRequirements;
  bool _redTweenAdded = false;
  double _backgroundHeight = 0;
  double _progressElementsY = 0;
  double _progressBarY = 0;
  double _goalsFrameHeight = 0;
  std::shared_ptr<tween::RepeatTween> _redTween;
};

}  // namespace pollek::ui::field
