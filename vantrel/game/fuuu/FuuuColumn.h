#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// The column goal; near with exactly one column left to destroy.
class FuuuColumn : public FuuuBase {
 public:
  FuuuColumn(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuColumn() override;

  bool isFuuu() override;
  std::shared_ptr<FuuuLeftData> left() override;
  std::int32_t count() override;
};

}  // namespace vantrel::game::fuuu
