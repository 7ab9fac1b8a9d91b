#pragma once
#include <memory>

namespace lumen::display {
class DisplayObject;
}
namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::ui::field::interfaces {

// One goal counter on the goal panel.
class IRequirementsPanelItem {
 public:
  virtual ~IRequirementsPanelItem() = default;
  virtual std::shared_ptr<game::requirements::LevelRequirement> requirement() const = 0;
};

// The goal panel of the board screen.
class IRequirementsPanel {
 public:
  virtual ~IRequirementsPanel() = default;
  // The item at a position (an IRequirementsPanelItem too), or none.
  virtual lumen::display::DisplayObject* getRequirementItem(int index) const = 0;
  // Lowers the shown counter of the goal by one.
  virtual void decreaseCounter(const std::shared_ptr<game::requirements::LevelRequirement>& /*requirement*/) {}
};

}  // namespace vantrel::ui::field::interfaces
