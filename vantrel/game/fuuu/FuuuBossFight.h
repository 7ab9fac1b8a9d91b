#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// The boss fight: near once the boss has taken at least UP_LIMIT of the
// goal without being beaten; what is left is the boss's share in percent.
class FuuuBossFight : public FuuuBase {
 public:
  static constexpr double UP_LIMIT = 0.85;

  FuuuBossFight(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuBossFight() override;

  bool isFuuu() override;
  std::shared_ptr<FuuuLeftData> left() override;
};

}  // namespace vantrel::game::fuuu
