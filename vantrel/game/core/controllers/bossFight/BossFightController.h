#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class LevelCounter;
}
namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::game::core::controllers::bossFight {

// Boss-fight levels. So far the board only holds it for the level; the
// defaults describe a level without a boss.
class BossFightController : public foundation::Object {
 public:
  using GoalList = std::vector<std::shared_ptr<requirements::LevelRequirement>>;

  BossFightController();
  ~BossFightController() override;

  // True when the level has boss settings.
  virtual bool isBossLevel() const { return false; }
  // The boss's active goals, in the boss's own order.
  virtual const GoalList& active() const;
  virtual bool isRequirementActive(const requirements::LevelRequirement& /*goal*/) const { return false; }
  // The boss fight's own counter; null without a boss.
  virtual std::shared_ptr<LevelCounter> bossCounter() const { return nullptr; }
  // The boss goal whose extra count the boss's healing raises; null without a boss.
  virtual requirements::LevelRequirement* boss() const { return nullptr; }
  // Recomputes the boss's damage from the goals' counters.
  virtual void updateDamage() {}
};

}  // namespace vantrel::game::core::controllers::bossFight
