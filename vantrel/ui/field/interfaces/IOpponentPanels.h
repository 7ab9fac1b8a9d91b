#pragma once
#include <memory>
#include <optional>
#include <string>

#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObject;
class DisplayObjectContainer;
}
namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::ui::field::interfaces {

// The balcony the computer opponent stands on. Defaults are the stand-by
// answers.
class IBalconyContainerUI {
 public:
  virtual ~IBalconyContainerUI() = default;
  virtual bool visible() const = 0;
  // The opponent's hand, global.
  virtual foundation::geom::Point getHandPoint() const { return {}; }
  virtual lumen::display::DisplayObject* stonesContainer() const { return nullptr; }
  virtual void setViewVisible(bool /*isVisible*/) {}
  virtual void changeHero(const std::string& /*hero*/) {}
};

// The combo point panel beside the board.
class IComboPointPanel {
 public:
  virtual ~IComboPointPanel() = default;
  // Where the player's and the opponent's combo counters stand, global;
  // none while the panel shows no such counter.
  virtual std::optional<foundation::geom::Point> getProtagonistPoint() const { return std::nullopt; }
  virtual std::optional<foundation::geom::Point> getAntagonistPoint() const { return std::nullopt; }
  // A combo point has landed on that side's counter.
  virtual void playProtagonistComboAnimation() {}
  virtual void playAntagonistComboAnimation() {}
};

// The opponent screen's goal counters of both sides.
class IRequirementsPanelBossAI {
 public:
  virtual ~IRequirementsPanelBossAI() = default;
  virtual bool isNotFlyRequirements() const { return false; }
  virtual void updateCounters() {}
  // Lowers the shown counter of the goal by one.
  virtual void decreaseCounter(const std::shared_ptr<game::requirements::LevelRequirement>& /*requirement*/) {}
  virtual void updateGlow() {}
  virtual foundation::geom::Point getTargetPoint() const { return {}; }
  virtual lumen::display::DisplayObjectContainer* playerRequirementContainer() const { return nullptr; }
  virtual lumen::display::DisplayObjectContainer* bossRequirementContainer() const { return nullptr; }
};

// The holder of the hero beside the board.
class IHeroContainer {
 public:
  virtual ~IHeroContainer() = default;
  virtual void show() {}
  virtual void hide() {}
  virtual void changeHero(const std::string& /*heroClassName*/) {}
  // Where flights to the hero land; none while the holder has none.
  virtual lumen::display::DisplayObject* stonesContainer() const { return nullptr; }
  virtual lumen::display::DisplayObject* posterContainer() const { return nullptr; }
};

}  // namespace vantrel::ui::field::interfaces
