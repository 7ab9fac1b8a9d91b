#pragma once
#include <memory>
#include <optional>
#include <string>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/ui/constructor/UIOrientation.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"

namespace foundation::events {
class EventDispatcher;
}
namespace vantrel {
class DataSources;
}
namespace vantrel::game::core::controllers::bossFight {
class BossAIController;
class BossFightController;
}  // namespace vantrel::game::core::controllers::bossFight
namespace vantrel::graphics {
class FieldWrapper;
}
namespace vantrel::windows::dialogManager {
class DialogManager;
}
namespace vantrel::ui::field {
class GameFieldUITempPlaceHolder;
}

namespace vantrel::ui::field::lumenImp {

// The layer of panels around the board while a level plays. This base tells
// the level's mode, forwards counter updates to the panels that exist,
// reacts to the end of a player move, places the board on the template's
// "ContainerGamefield" and shows or hides itself. Every panel getter answers
// the stand-by object, so it is a whole board screen without panels; a
// concrete screen picks its templates, binds its panels and answers them.
class GameFieldUI : public constructor::UIOrientation, public interfaces::IGameFieldUI {
 public:
  INJECT_DECLARE();
  static constexpr const char* MODE_NORMAL = "normal";
  static constexpr const char* MODE_HARD = "hard";
  static constexpr const char* MODE_BOSS_FIGHT = "bossFight";
  static constexpr const char* MODE_BOSS_FIGHT_AI = "bossFightAI";
  static constexpr const char* STATE_SHOWED = "stateShowedUi";
  static constexpr const char* STATE_HIDED = "stateHidedUI";
  // The template element the board is placed on.
  static constexpr const char* FIELD_ANCHOR = "ContainerGamefield";
  // How many moves left make the hero fret and a booster wiggle.
  static constexpr int LAST_MOVES = 5;

  GameFieldUI();
  ~GameFieldUI() override;

  void dispose() override;
  void onPositionUpdated() override;
  std::shared_ptr<constructor::TemplateData> getTemplateSocialLandscape() override { return nullptr; }

  // The level's mode: boss fight, else opponent, else hard, else normal.
  std::string getCurrentMode() const;

  virtual void initHelpersHand();
  void setState(state::GameState* state) override;
  void resize(int width, int height) override;
  void clearContainer() override;
  void updateGameInjection(inject::Injector* gameInjector) override;
  void updateGameMode() override;
  void update() override;
  void updateAllCounters(const interfaces::RequirementList& requirements) override;
  void updateBossProgress() override;
  void updateCounters() override;
  void updateByRequirement(const std::shared_ptr<game::requirements::LevelRequirement>& requirement) override;
  void onEndMove(game::LevelCounter* counter, bool moveSuccessed) override;
  void showUI(std::optional<bool> animate = std::nullopt) override;
  void hideUI(std::optional<bool> animate = std::nullopt) override;
  std::optional<foundation::geom::Point> getTargetPointForPoster() const override;
  // Puts the board view on the field anchor, at the layer's scale.
  virtual void resizeGameField();

  interfaces::IRequirementsPanel* requirements() const override;
  interfaces::IBoostersPanel* boostersPanel() const override;
  interfaces::IScorePanel* scoresPanel() const override;
  interfaces::IMovesPanel* movesPanel() const override;
  interfaces::IHeroContainer* heroContainer() const override;
  interfaces::ISettingPanel* settingPanel() const override;
  interfaces::IRequirementsPanelBossFight* bossPanel() const override;
  interfaces::IRequirementsPanelBossAI* bossAIPanel() const override;
  interfaces::IComboPointPanel* comboPoint() const override;
  interfaces::ITutorialSkipBtn* tutorialSkip() const override;
  interfaces::IBalconyContainerUI* balcony() const override;
  foundation::events::IEventDispatcher* dispatcher() const override;
  std::string currentMode() const override { return _currentMode.value_or(std::string()); }
  interfaces::IRequirementsPanelItem* bossProgressbar() const override { return nullptr; }
  GameFieldUIAnimator* animationController() const override { return nullptr; }
  tutorial::HelpersHand* helpersHand() const override { return _helpersHand.get(); }

  GameFieldUITempPlaceHolder* placeHolder() const { return _placeHolder.get(); }
  const std::optional<std::string>& stateUI() const { return _stateUI; }
  lumen::display::DisplayObject* fieldAnchor() const { return _fieldAnhor.get(); }

 protected:
  std::shared_ptr<foundation::events::EventDispatcher> _dispatcher;
  std::shared_ptr<GameFieldUITempPlaceHolder> _placeHolder;
  graphics::FieldWrapper* _gameField = nullptr;
  inject::Injector* _gameInjector = nullptr;
  windows::dialogManager::DialogManager* _dialogManager = nullptr;
  DataSources* _dataSources = nullptr;
  game::core::controllers::bossFight::BossFightController* _bossFight = nullptr;
  game::core::controllers::bossFight::BossAIController* _bossFightAI = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  std::shared_ptr<lumen::display::DisplayObject> _fieldAnhor;
  std::optional<std::string> _currentMode;
  std::optional<std::string> _stateUI;
  std::shared_ptr<tutorial::HelpersHand> _helpersHand;
};

}  // namespace vantrel::ui::field::lumenImp
