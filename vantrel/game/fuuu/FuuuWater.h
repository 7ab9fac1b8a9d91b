#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::selector {
class WATER;
}

namespace vantrel::game::fuuu {

// The water goal: the levels of the weakest water stones; the counter under the goal type holds what is left.
class FuuuWater : public FuuuBase {
 public:
  static selector::WATER selectorWater;

  FuuuWater(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuWater() override;

  bool isFuuu() override;
  std::shared_ptr<FuuuLeftData> left() override;
  std::int32_t count() override;
  std::int32_t getCountType(const requirements::LevelRequirement& requirement) override;
};

}  // namespace vantrel::game::fuuu
