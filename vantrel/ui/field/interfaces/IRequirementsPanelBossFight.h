#pragma once
#include <memory>

namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::ui::field::interfaces {

// The goal counters a boss screen shows for the player's side.
class IRequirementsPanelBossFight {
 public:
  virtual ~IRequirementsPanelBossFight() = default;
  // Raises the shown counter of the goal by `count`.
  virtual void increaseCounter(const std::shared_ptr<game::requirements::LevelRequirement>& requirement,
                               int count) = 0;
  // Lowers it by one.
  virtual void decreaseCounter(const std::shared_ptr<game::requirements::LevelRequirement>& /*requirement*/) {}
};

}  // namespace vantrel::ui::field::interfaces
