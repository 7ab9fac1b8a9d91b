#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// The plate goal, measured by the levels of the weakest plates.
class FuuuPlate : public FuuuBase {
 public:
  FuuuPlate(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuPlate() override;

  bool isFuuu() override;
  std::int32_t count() override;
};

}  // namespace vantrel::game::fuuu
