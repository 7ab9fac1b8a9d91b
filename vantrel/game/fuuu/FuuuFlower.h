#pragma once
#include <cstdint>
#include <memory>

#include "vantrel/game/fuuu/FuuuSummedGoals.h"

namespace vantrel::game::fuuu {

// The flower goals, merged: the goal counts less the flower levels taken; near with at most 3 left.
class FuuuFlower : public FuuuSummedGoals {
 public:
  FuuuFlower(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuFlower() override;

  bool isFuuu() override;

 protected:
  std::int32_t leftOf(const requirements::LevelRequirement& requirement) const override;
};

}  // namespace vantrel::game::fuuu
