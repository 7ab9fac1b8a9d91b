#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// Craft stone goals, merged; near with at most 3 left.
class FuuuCraft : public FuuuBase {
 public:
  FuuuCraft(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuCraft() override;

  bool isFuuu() override;
};

}  // namespace vantrel::game::fuuu
