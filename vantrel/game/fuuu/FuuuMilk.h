#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::fuuu {

// Milk goals, merged and counted under their subtype; near with at most 3
// left.
class FuuuMilk : public FuuuBase {
 public:
  FuuuMilk(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter, std::string subType);
  ~FuuuMilk() override;

  bool isFuuu() override;

 protected:
  std::string _subType;
};

}  // namespace vantrel::game::fuuu
