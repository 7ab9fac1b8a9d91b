#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// Moved-blocker goals, merged; near with at most 9 left.
class FuuuBlockerMoved : public FuuuBase {
 public:
  FuuuBlockerMoved(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuBlockerMoved() override;

  bool isFuuu() override;
};

}  // namespace vantrel::game::fuuu
