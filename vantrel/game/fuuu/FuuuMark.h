#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// The marked-stone goal; near with at most 3 left.
class FuuuMark : public FuuuBase {
 public:
  FuuuMark(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuMark() override;

  bool isFuuu() override;
};

}  // namespace vantrel::game::fuuu
