#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// The amber goal, measured by the amber layers of the weakest amber stones.
class FuuuAmber : public FuuuBase {
 public:
  FuuuAmber(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuAmber() override;

  bool isFuuu() override;
  std::int32_t count() override;
};

}  // namespace vantrel::game::fuuu
