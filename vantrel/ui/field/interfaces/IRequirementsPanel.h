#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObject;
class DisplayObjectContainer;
}
namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::ui::field::interfaces {

using RequirementList = std::vector<std::shared_ptr<game::requirements::LevelRequirement>>;

// One goal counter: an item of the goal panel, or the boss progress bar.
class IRequirementsPanelItem {
 public:
  virtual ~IRequirementsPanelItem() = default;
  virtual std::shared_ptr<game::requirements::LevelRequirement> requirement() const = 0;
  // The container the goal's icon sits in; flights aim at its origin.
  virtual lumen::display::DisplayObjectContainer* iconContainer() const { return nullptr; }
  // The count shown; writing it answers the value given.
  virtual int count() const { return 0; }
  virtual int count(int value) { return value; }
  // The goal's count as of the last redraw.
  virtual int getNeed() const { return 0; }
};

// The goal panel of the board screen. Every operation has the stand-by
// answer by default, so a panel overrides only what it shows.
class IRequirementsPanel {
 public:
  virtual ~IRequirementsPanel() = default;
  // The level's name shown on the panel; answers the value given.
  virtual std::string lvlNum(const std::string& value) { return value; }
  virtual void startAnimation() {}
  virtual void updateCounters() {}
  // Lowers the shown counter of the goal by one.
  virtual void decreaseCounter(const std::shared_ptr<game::requirements::LevelRequirement>& /*requirement*/) {}
  // Redraws the counter of that goal.
  virtual void updateByRequirement(const std::shared_ptr<game::requirements::LevelRequirement>& /*requirement*/) {}
  virtual void tutorialAnimation(const std::string& /*name*/) {}
  virtual void setRequirements(const RequirementList& /*requirements*/) {}
  // The item at a position from 0 (an IRequirementsPanelItem too), or none.
  virtual lumen::display::DisplayObject* getRequirementItem(int /*index*/) const { return nullptr; }
  // Where the goal's flights land, global.
  virtual foundation::geom::Point getPointForRequirement(
      const std::shared_ptr<game::requirements::LevelRequirement>& /*requirement*/) const {
    return {};
  }
  // Where the named item of the panel stands, global.
  virtual foundation::geom::Point getItemPoint(const std::string& /*itemName*/) const { return {}; }
};

}  // namespace vantrel::ui::field::interfaces
