#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// The puddle goal; near with at most 4 left.
class FuuuPuddle : public FuuuBase {
 public:
  FuuuPuddle(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuPuddle() override;

  bool isFuuu() override;
};

}  // namespace vantrel::game::fuuu
