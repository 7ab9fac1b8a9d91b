#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// Swirl goals, merged; near with at most 3 left.
class FuuuSwirl : public FuuuBase {
 public:
  FuuuSwirl(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuSwirl() override;

  bool isFuuu() override;
};

}  // namespace vantrel::game::fuuu
