#pragma once
#include <cstdint>
#include <memory>

#include "vantrel/game/fuuu/FuuuSummedGoals.h"

namespace vantrel::game::fuuu {

// The bonus goals, merged: the goal counts less the bonuses destroyed; near with at most 3 left.
class FuuuBonus : public FuuuSummedGoals {
 public:
  FuuuBonus(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuBonus() override;

  bool isFuuu() override;

 protected:
  std::int32_t leftOf(const requirements::LevelRequirement& requirement) const override;
};

}  // namespace vantrel::game::fuuu
