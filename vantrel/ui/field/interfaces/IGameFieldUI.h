#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/geom/Point.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace inject {
class Injector;
}
namespace vantrel::game {
class LevelCounter;
}
namespace vantrel::game::requirements {
class LevelRequirement;
}
namespace vantrel::state {
class GameState;
}
namespace vantrel::tutorial {
class HelpersHand;
}
namespace vantrel::ui::field::lumenImp {
class GameFieldUIAnimator;
}

namespace vantrel::ui::field::interfaces {

class IBalconyContainerUI;
class IBoostersPanel;
class IComboPointPanel;
class IHeroContainer;
class IMovesPanel;
class IRequirementsPanel;
class IRequirementsPanelBossAI;
class IRequirementsPanelBossFight;
class IRequirementsPanelItem;
class IScorePanel;
class ISettingPanel;
class ITutorialSkipBtn;

// The board screen around the board. The level, its view actions, the
// booster controller and the tutorial reach its panels only through these
// getters; a getter answers none while the screen has no such panel (the
// board screen itself answers its stand-by object instead).
class IGameFieldUI {
 public:
  virtual ~IGameFieldUI() = default;

  virtual IRequirementsPanel* requirements() const { return nullptr; }
  // The boss screen's counters of the player's goals.
  virtual IRequirementsPanelBossFight* bossPanel() const { return nullptr; }
  // The opponent screen's goal counters.
  virtual IRequirementsPanelBossAI* bossAIPanel() const { return nullptr; }
  virtual IBoostersPanel* boostersPanel() const { return nullptr; }
  virtual IScorePanel* scoresPanel() const { return nullptr; }
  virtual IMovesPanel* movesPanel() const = 0;
  virtual IHeroContainer* heroContainer() const { return nullptr; }
  virtual ISettingPanel* settingPanel() const { return nullptr; }
  // Where combo points and the opponent's bonus rockets leave from.
  virtual IComboPointPanel* comboPoint() const { return nullptr; }
  virtual IBalconyContainerUI* balcony() const { return nullptr; }
  virtual ITutorialSkipBtn* tutorialSkip() const { return nullptr; }
  // The screen's own dispatcher ("show_complete", "hide_complete").
  virtual foundation::events::IEventDispatcher* dispatcher() const { return nullptr; }
  virtual std::string currentMode() const { return {}; }
  virtual IRequirementsPanelItem* bossProgressbar() const { return nullptr; }
  virtual lumenImp::GameFieldUIAnimator* animationController() const { return nullptr; }
  // The pointing hand over the board.
  virtual tutorial::HelpersHand* helpersHand() const { return nullptr; }

  virtual void setState(state::GameState* /*state*/) {}
  virtual void resize(int /*width*/, int /*height*/) {}
  virtual void clearContainer() {}
  virtual void updateGameInjection(inject::Injector* /*gameInjector*/) {}
  virtual void updateGameMode() {}
  virtual void update() {}
  // The level's goals but "moves" and "scores".
  virtual void updateAllCounters(const std::vector<std::shared_ptr<game::requirements::LevelRequirement>>& /*requirements*/) {}
  // Every goal counter redraws.
  virtual void updateCounters() {}
  // The goal panel redraws the counter of that goal.
  virtual void updateByRequirement(const std::shared_ptr<game::requirements::LevelRequirement>& /*requirement*/) {}
  virtual void updateBossProgress() {}
  // After every player move, with whether it succeeded.
  virtual void onEndMove(game::LevelCounter* /*counter*/, bool /*moveSuccessed*/) {}
  virtual void showUI(std::optional<bool> /*animate*/ = std::nullopt) {}
  virtual void hideUI(std::optional<bool> /*animate*/ = std::nullopt) {}
  // The screen point collected posters fly to; none while the screen's mode
  // has no such target.
  virtual std::optional<foundation::geom::Point> getTargetPointForPoster() const { return std::nullopt; }
};

}  // namespace vantrel::ui::field::interfaces
