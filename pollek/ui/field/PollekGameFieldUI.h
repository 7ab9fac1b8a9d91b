#pragma once
#include <memory>
#include <optional>
#include <string>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/ui/field/lumenImp/GameFieldUI.h"

namespace pollek::ui::field {

class PollekGameFieldUIAnimator;

// The title's board screen: one template per mode and screen shape from
// "lumenLibs/gameFieldUI.zip", its panels bound to the template's elements,
// guarded show and hide and the poster's target per mode.
class PollekGameFieldUI : public vantrel::ui::field::lumenImp::GameFieldUI {
 public:
  INJECT_DECLARE();
  static constexpr const char* TEMPLATE_NORMAL_LANDSCAPE = "gameFieldUI_landscape.json";
  static constexpr const char* TEMPLATE_NORMAL_PORTRAIT = "gameFieldUI_portrait.json";
  static constexpr const char* TEMPLATE_NORMAL_SOCIAL = "gameFieldUI_social.json";
  static constexpr const char* TEMPLATE_BOSS_LANDSCAPE = "gameFieldBossUI_landscape.json";
  static constexpr const char* TEMPLATE_BOSS_PORTRAIT = "gameFieldBossUI_portrait.json";
  static constexpr const char* TEMPLATE_BOSS_SOCIAL = "gameFieldBossUI_social.json";
  static constexpr const char* TEMPLATE_BOSS_AI_LANDSCAPE = "gameFieldBossAIUI_landscape.json";
  static constexpr const char* TEMPLATE_BOSS_AI_PORTRAIT = "gameFieldBossAIUI_portrait.json";
  static constexpr const char* TEMPLATE_BOSS_AI_SOCIAL = "gameFieldBossAIUI_social.json";
  // The goal name whose item collected posters fly to.
  static constexpr const char* POSTER_ITEM = "poster";

  // The landscape, portrait and web templates of a mode ("hard" shares the
  // normal ones). Another name logs an error and answers the normal ones.
  struct ModeTemplates {
    const char* landscape;
    const char* portrait;
    const char* social;
  };
  static ModeTemplates templatesFor(const std::string& mode);
  // Whether the template holds the board's anchor; logs an error when not.
  static bool checkFieldAnchor(vantrel::ui::constructor::TemplateData& screen);
  // The same for the panel a mode's posters fly to: the hero on a boss
  // fight, the opponent panel against the computer (none for the others).
  static bool checkModePanel(vantrel::ui::constructor::TemplateData& screen, const std::string& mode);

  PollekGameFieldUI();
  ~PollekGameFieldUI() override;

  void dispose() override;
  void updatePositions() override;
  void onPreResize() override;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialLandscape() override;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateMobileLandscape() override;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateMobilePortrait() override;
  vantrel::ui::field::interfaces::IRequirementsPanel* requirements() const override;
  vantrel::ui::field::interfaces::IRequirementsPanelBossAI* bossAIPanel() const override;
  vantrel::ui::field::interfaces::IBoostersPanel* boostersPanel() const override;
  vantrel::ui::field::interfaces::IScorePanel* scoresPanel() const override;
  vantrel::ui::field::interfaces::IMovesPanel* movesPanel() const override;
  vantrel::ui::field::interfaces::IHeroContainer* heroContainer() const override;
  vantrel::ui::field::interfaces::ISettingPanel* settingPanel() const override;
  vantrel::ui::field::interfaces::IComboPointPanel* comboPoint() const override;
  vantrel::ui::field::interfaces::IBalconyContainerUI* balcony() const override;
  vantrel::ui::field::interfaces::ITutorialSkipBtn* tutorialSkip() const override;
  vantrel::ui::field::interfaces::IRequirementsPanelItem* bossProgressbar() const override;
  vantrel::ui::field::lumenImp::GameFieldUIAnimator* animationController() const override;

  void updateGameInjection(inject::Injector* gameInjector) override;
  void updateGameMode() override;
  void updateAllCounters(const vantrel::ui::field::interfaces::RequirementList& requirements) override;
  void updateCounters() override;
  void updateBossProgress() override;
  void showUI(std::optional<bool> animate = std::nullopt) override;
  void hideUI(std::optional<bool> animate = std::nullopt) override;
  std::optional<foundation::geom::Point> getTargetPointForPoster() const override;
  // Injects the level's injector into each panel the template built.
  virtual void updatePanelsInjection();

  // The bound elements, none where the template lacks them.
  lumen::display::DisplayObject* levelProgressPanel() const { return _levelProgressPanel.get(); }
  lumen::display::DisplayObject* bossAIPanelElement() const { return _bossAIPanel.get(); }
  lumen::display::DisplayObject* boostersPanelElement() const { return _boostersPanel.get(); }
  lumen::display::DisplayObject* heroContainerElement() const { return _heroContainer.get(); }
  lumen::display::DisplayObject* bossProgressbarElement() const { return _bossProgressbar.get(); }
  lumen::display::DisplayObject* settingsElement() const { return _settingsPanel.get(); }
  lumen::display::DisplayObject* tutorialSkipElement() const { return _tutorialSkip.get(); }

 private:
  std::shared_ptr<PollekGameFieldUIAnimator> _animationController;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _templateLandscape;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _templatePortrait;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _templateSocial;
  std::shared_ptr<lumen::display::DisplayObject> _levelProgressPanel;
  std::shared_ptr<lumen::display::DisplayObject> _bossAIPanel;
  std::shared_ptr<lumen::display::DisplayObject> _boostersPanel;
  std::shared_ptr<lumen::display::DisplayObject> _heroContainer;
  std::shared_ptr<lumen::display::DisplayObject> _bossProgressbar;
  std::shared_ptr<lumen::display::DisplayObject> _settingsPanel;
  std::shared_ptr<lumen::display::DisplayObject> _tutorialSkip;
};

}  // namespace pollek::ui::field
