#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::selector {
class SAND;
}

namespace vantrel::game::fuuu {

// The sand goal: the sand layers of the weakest sand stones; the counter under the subtype holds what is left.
class FuuuSand : public FuuuBase {
 public:
  static selector::SAND selectorSand;

  FuuuSand(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuSand() override;

  bool isFuuu() override;
  std::shared_ptr<FuuuLeftData> left() override;
  std::int32_t count() override;
  std::int32_t getCountType(const requirements::LevelRequirement& requirement) override;
};

}  // namespace vantrel::game::fuuu
