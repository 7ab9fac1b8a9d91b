#pragma once
#include <cstdint>
#include <memory>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// Merged goals measured by what is left of each: the measure is the sum, and
// the left data shows the first goal with exactly 1 left, else the last.
class FuuuSummedGoals : public FuuuBase {
 public:
  using FuuuBase::FuuuBase;

  std::shared_ptr<FuuuLeftData> left() override;
  std::int32_t count() override;

 protected:
  virtual std::int32_t leftOf(const requirements::LevelRequirement& requirement) const = 0;
};

}  // namespace vantrel::game::fuuu
