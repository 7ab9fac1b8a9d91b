#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// The horn goal, measured by the levels of the weakest horns.
class FuuuHorn : public FuuuBase {
 public:
  FuuuHorn(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuHorn() override;

  bool isFuuu() override;
  std::int32_t count() override;
};

}  // namespace vantrel::game::fuuu
