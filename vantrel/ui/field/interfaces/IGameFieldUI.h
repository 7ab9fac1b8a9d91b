#pragma once
#include <memory>
#include <optional>

#include "foundation/geom/Point.h"

namespace vantrel::tutorial {
class HelpersHand;
}

namespace vantrel::game::requirements {
class LevelRequirement;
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

// The board screen around the board; so far what the level's commands use.
class IGameFieldUI {
 public:
  virtual ~IGameFieldUI() = default;
  // None while the screen has no moves panel.
  virtual IMovesPanel* movesPanel() const = 0;
  // The goal panel; none while the screen has none.
  virtual IRequirementsPanel* requirements() const { return nullptr; }
  // The pointing hand over the board; none while the screen has none.
  virtual tutorial::HelpersHand* helpersHand() const { return nullptr; }
  // The booster buttons; none while the screen has none.
  virtual IBoostersPanel* boostersPanel() const { return nullptr; }
  // The boss screen's counters of the player's goals; none on other screens.
  virtual IRequirementsPanelBossFight* bossPanel() const { return nullptr; }
  // The opponent screen's goal counters; none on other screens.
  virtual IRequirementsPanelBossAI* bossAIPanel() const { return nullptr; }
  // The screen point collected posters fly to; none while the screen's mode
  // has no such target.
  virtual std::optional<foundation::geom::Point> getTargetPointForPoster() const { return std::nullopt; }
  // The goal panel redraws the counter of that goal.
  virtual void updateByRequirement(const std::shared_ptr<game::requirements::LevelRequirement>& /*requirement*/) {}
  // Every goal counter redraws.
  virtual void updateCounters() {}
  // Where the opponent's bonus rockets leave from; each none while the
  // screen has none.
  virtual IBalconyContainerUI* balconyContainer() const { return nullptr; }
  virtual IComboPointPanel* comboPointPanel() const { return nullptr; }
  virtual IHeroContainer* heroContainer() const { return nullptr; }
};

}  // namespace vantrel::ui::field::interfaces
