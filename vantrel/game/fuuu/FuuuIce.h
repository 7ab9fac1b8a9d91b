#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// The ice goal, measured by the ice layers of the weakest iced cells under stones.
class FuuuIce : public FuuuBase {
 public:
  FuuuIce(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuIce() override;

  bool isFuuu() override;
  std::int32_t count() override;
};

}  // namespace vantrel::game::fuuu
