#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::selector {
class INK;
class INK_ELEMENT_STONES;
class INK_WITH_INK_ELEMENT;
}  // namespace vantrel::game::selector

namespace vantrel::game::fuuu {

// The ink element goal: the layers of the weakest ink elements plus the ink
// of the weakest inked cells; the counter under the goal type holds what is
// left.
class FuuuInkElement : public FuuuBase {
 public:
  static selector::INK_WITH_INK_ELEMENT selectorInkElement;
  static selector::INK_ELEMENT_STONES selectorInkElementStones;
  static selector::INK selectorInk;

  FuuuInkElement(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter);
  ~FuuuInkElement() override;

  bool isFuuu() override;
  std::shared_ptr<FuuuLeftData> left() override;
  std::int32_t count() override;
  std::int32_t getCountType(const requirements::LevelRequirement& requirement) override;
};

}  // namespace vantrel::game::fuuu
