#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// The flower goals, merged: the goal counts less the flower levels taken; near with at most 3 left.
class FuuuFlower : public FuuuBase {
 public:
  FuuuFlower(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuFlower() override;

  bool isFuuu() override;
  // Shown on the first goal with exactly 1 left, else on the last.
  std::shared_ptr<FuuuLeftData> left() override;
  std::int32_t count() override;

 private:
  std::int32_t leftOf(const requirements::LevelRequirement& requirement) const;
};

}  // namespace vantrel::game::fuuu
