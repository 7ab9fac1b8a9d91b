#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::selector {
class BONUS;
}

namespace vantrel::game::fuuu {

// Bonus pair goals, merged and counted under their subtype. Near when exactly
// one goal is one pair short and a bonus that can make that pair is in view.
class FuuuBonusBonus : public FuuuBase {
 public:
  static selector::BONUS selectorBonus;

  FuuuBonusBonus(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuBonusBonus() override;

  bool isFuuu() override;
  // On the goal the last isFuuu found near.
  std::shared_ptr<FuuuLeftData> left() override;
  std::int32_t count() override { return 1; }

  bool isFuuuRequirement(const requirements::LevelRequirement& requirement);

 private:
  RequirementPtr _lastFuuuRequirement;
};

}  // namespace vantrel::game::fuuu
