#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// Cell colour goals, merged; near with at most 4 cells left.
class FuuuCellColor : public FuuuBase {
 public:
  FuuuCellColor(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuCellColor() override;

  bool isFuuu() override;
};

}  // namespace vantrel::game::fuuu
