#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// The net goal, measured by the net layers of the weakest nets.
class FuuuNet : public FuuuBase {
 public:
  FuuuNet(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuNet() override;

  bool isFuuu() override;
  std::int32_t count() override;
};

}  // namespace vantrel::game::fuuu
