#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// Goals of any other stone kind, merged; near with at most 9 left.
class FuuuStones : public FuuuBase {
 public:
  FuuuStones(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuStones() override;

  bool isFuuu() override;
};

}  // namespace vantrel::game::fuuu
