#pragma once
#include <memory>
#include <string>

#include "foundation/geom/Point.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"

namespace lumen::display {
class DisplayObjectContainer;
}

namespace vantrel::ui::field::interfaces {

// One goal item of a boss screen's goal panel.
class IRequirementsItemBossFight {
 public:
  virtual ~IRequirementsItemBossFight() = default;
  virtual lumen::display::DisplayObjectContainer* iconContainer() const { return nullptr; }
};

// The goal counters a boss screen shows for the player's side. Defaults are
// the stand-by answers.
class IRequirementsPanelBossFight {
 public:
  virtual ~IRequirementsPanelBossFight() = default;
  virtual void startAnimation() {}
  virtual void setRequirements(const RequirementList& /*requirements*/) {}
  // Lowers the shown counter of the goal by one.
  virtual void decreaseCounter(const std::shared_ptr<game::requirements::LevelRequirement>& /*requirement*/) {}
  // Raises the shown counter of the goal by `count`.
  virtual void increaseCounter(const std::shared_ptr<game::requirements::LevelRequirement>& /*requirement*/,
                               int /*count*/) {}
  virtual int getCounterValue(const std::shared_ptr<game::requirements::LevelRequirement>& /*requirement*/) const {
    return 0;
  }
  // The item at a position from 0, or none.
  virtual IRequirementsItemBossFight* getItem(int /*index*/) const { return nullptr; }
  virtual foundation::geom::Point getPointForRequirement(
      const std::shared_ptr<game::requirements::LevelRequirement>& /*requirement*/) const {
    return {};
  }
  virtual foundation::geom::Point getItemPoint(const std::string& /*itemName*/) const { return {}; }
};

}  // namespace vantrel::ui::field::interfaces
