#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/game/fuuu/FuuuBase.h"

namespace vantrel::game::selector {
class ALL;
class RUNE;
}  // namespace vantrel::game::selector

namespace vantrel::game::fuuu {

// Rune goals, merged: the stones still below the wanted runes; 999 when
// fewer runes are on the board than are still needed.
class FuuuRune : public FuuuBase {
 public:
  static constexpr std::int32_t NOT_ENOUGH_RUNES = 999;
  static selector::ALL selectorAll;
  static selector::RUNE selectorRune;

  FuuuRune(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter,
           std::optional<std::string> stone);
  ~FuuuRune() override;

  bool isFuuu() override;
  std::int32_t count() override;
  void add(RequirementPtr requirement) override;
  // What is left of each rune goal, in goal order.
  std::vector<std::shared_ptr<FuuuLeftData>> leftBySubTypes();

 private:
  std::vector<std::string> _subTypes;
};

}  // namespace vantrel::game::fuuu
