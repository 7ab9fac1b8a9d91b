#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuMilk.h"

namespace vantrel::game::fuuu {

// Milk goals of stage 3, measured by the levels of the weakest such stones.
class FuuuMilk3 : public FuuuMilk {
 public:
  FuuuMilk3(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter, std::string subType);
  ~FuuuMilk3() override;

  std::int32_t count() override;
};

}  // namespace vantrel::game::fuuu
