#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// Motion stone goals by subtype, merged; near with exactly 1 left.
class FuuuMotionSub : public FuuuBase {
 public:
  FuuuMotionSub(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuMotionSub() override;

  bool isFuuu() override;
};

}  // namespace vantrel::game::fuuu
