#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// The ghost goal; near with at most 3 left.
class FuuuGhost : public FuuuBase {
 public:
  FuuuGhost(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuGhost() override;

  bool isFuuu() override;
};

}  // namespace vantrel::game::fuuu
