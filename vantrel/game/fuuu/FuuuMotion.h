#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// The motion stone goal; near with exactly 1 left.
class FuuuMotion : public FuuuBase {
 public:
  FuuuMotion(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuMotion() override;

  bool isFuuu() override;
};

}  // namespace vantrel::game::fuuu
