#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuMilk.h"

namespace vantrel::game::fuuu {

// Milk goals of stage 2, measured by the levels of the weakest such stones.
class FuuuMilk2 : public FuuuMilk {
 public:
  FuuuMilk2(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter, std::string subType);
  ~FuuuMilk2() override;

  std::int32_t count() override;
};

}  // namespace vantrel::game::fuuu
