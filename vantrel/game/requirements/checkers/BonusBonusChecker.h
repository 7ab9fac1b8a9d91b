/*
 * Declares the checker for bonus-pair goals, which counts by subtype and marks stones by effect.
 * The judging methods share one count, while isStoneGoal relies on EFFECTS.
 */
#pragma once
#include <cstdint>
#include <map>
#include <vector>
#include <string>
#include <string_view>

#include "foundation/Object.h"
#include "vantrel/game/requirements/IRequirementChecker.h"

namespace vantrel::game {
// A forward declaration is enough because EFFECTS stores pointers and nothing here uses the
// members of an effect.
class StoneEffect;
}

namespace vantrel::game::requirements::checkers {

// Bonus pairs swapped; goal stones carry an effect that can make the pair.
class BonusBonusChecker : public foundation::Object, public IRequirementChecker {
 public:
  // The effects whose stones serve each pair subtype.
  static const std::map<std::string, std::vector<const StoneEffect*>, std::less<>> EFFECTS;

  BonusBonusChecker();
  ~BonusBonusChecker() override;

  std::string requirementType() const override;
  bool isComplete(const LevelRequirement& requirement, const LevelCounter& counter,
                  bool forModeTrigger = false) override;
  double progress(const LevelRequirement& requirement, const LevelCounter& counter) override;
  std::string subType(const LevelRequirement& requirement) override;
  // The field and unitTest arguments are ignored; the answer depends on the subtype and the
  // stone's effect.
  bool isStoneGoal(const LevelRequirement& requirement, GameField& field, const GameStone& stone,
                   bool unitTest = false) override;
  bool goalCounterKey(const LevelRequirement& requirement, std::string_view key) override;
  std::int32_t count(const LevelRequirement& requirement, const LevelCounter& counter) override;
  void reset() override;
  bool resetKeepsNothing() const override;
  // Appends to keys without clearing what the caller already put there.
  bool judgedByKeys(const LevelRequirement& requirement, std::vector<std::string_view>& keys) const override;
};

}  // namespace vantrel::game::requirements::checkers
