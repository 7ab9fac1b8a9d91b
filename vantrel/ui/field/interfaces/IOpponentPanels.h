#pragma once
#include <memory>
#include <optional>

#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObject;
}
namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::ui::field::interfaces {

// The balcony the computer opponent stands on.
class IBalconyContainerUI {
 public:
  virtual ~IBalconyContainerUI() = default;
  virtual bool visible() const = 0;
  // The opponent's hand, global.
  virtual foundation::geom::Point getHandPoint() const = 0;
};

// The combo point panel beside the board.
class IComboPointPanel {
 public:
  virtual ~IComboPointPanel() = default;
  // Where the player's and the opponent's combo counters stand, global;
  // none while the panel shows no such counter.
  virtual std::optional<foundation::geom::Point> getProtagonistPoint() const = 0;
  virtual std::optional<foundation::geom::Point> getAntagonistPoint() const { return std::nullopt; }
  // A combo point has landed on that side's counter.
  virtual void playProtagonistComboAnimation() {}
  virtual void playAntagonistComboAnimation() {}
};

// The opponent screen's goal counters.
class IRequirementsPanelBossAI {
 public:
  virtual ~IRequirementsPanelBossAI() = default;
  // Lowers the shown counter of the goal by one.
  virtual void decreaseCounter(const std::shared_ptr<game::requirements::LevelRequirement>& requirement) = 0;
};

// The hero's container.
class IHeroContainer {
 public:
  virtual ~IHeroContainer() = default;
  virtual lumen::display::DisplayObject* stonesContainer() const = 0;
};

}  // namespace vantrel::ui::field::interfaces
