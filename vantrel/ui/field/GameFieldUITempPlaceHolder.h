#pragma once
#include "foundation/Object.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"
#include "vantrel/ui/field/interfaces/IMovesPanel.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanelBossFight.h"
#include "vantrel/ui/field/interfaces/IScorePanel.h"
#include "vantrel/ui/field/interfaces/ISettingPanel.h"
#include "vantrel/ui/field/interfaces/ITutorialSkipBtn.h"

namespace vantrel::ui::field {

// The stand-by panel of a board screen: takes every panel call and does
// nothing, so a screen without some panel still answers all of them. The
// interfaces' defaults are the stand-by answers; it only settles what they
// leave open.
class GameFieldUITempPlaceHolder : public foundation::Object,
                                   public interfaces::ITutorialSkipBtn,
                                   public interfaces::IComboPointPanel,
                                   public interfaces::IBalconyContainerUI,
                                   public interfaces::ISettingPanel,
                                   public interfaces::IHeroContainer,
                                   public interfaces::IMovesPanel,
                                   public interfaces::IScorePanel,
                                   public interfaces::IBoostersPanel,
                                   public interfaces::IRequirementsPanelBossAI,
                                   public interfaces::IRequirementsPanelBossFight,
                                   public interfaces::IRequirementsPanel {
 public:
  GameFieldUITempPlaceHolder();
  ~GameFieldUITempPlaceHolder() override;

  // No balcony shows.
  bool visible() const override { return false; }
  // Named alike in several panels; one stand-by answer each.
  void hide() override {}
  lumen::display::DisplayObject* stonesContainer() const override { return nullptr; }
  void changeHero(const std::string& /*name*/) override {}
  void startAnimation() override {}
  void updateCounters() override {}
  void decreaseCounter(const std::shared_ptr<game::requirements::LevelRequirement>& /*requirement*/) override {}
  void setRequirements(const interfaces::RequirementList& /*requirements*/) override {}
  foundation::geom::Point getPointForRequirement(
      const std::shared_ptr<game::requirements::LevelRequirement>& /*requirement*/) const override {
    return {};
  }
  foundation::geom::Point getItemPoint(const std::string& /*itemName*/) const override { return {}; }
};

}  // namespace vantrel::ui::field
