#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// Lock goals, merged; near with at most 3 left.
class FuuuLock : public FuuuBase {
 public:
  FuuuLock(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuLock() override;

  bool isFuuu() override;
};

}  // namespace vantrel::game::fuuu
