/*
 * Declares the checker for destroyed-bonus goals, whose number is a sum over the requirement's
 * effects. getDestroyed is static and needs no checker object, and count forwards to it so that
 * both give the same number.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Object.h"
#include "vantrel/game/requirements/IRequirementChecker.h"

namespace vantrel::game::requirements::checkers {

// Bonus stones of the goal's effects destroyed.
class BonusChecker : public foundation::Object, public IRequirementChecker {
 public:
  BonusChecker();
  ~BonusChecker() override;

  // What count shows; the near-miss checks read it too.
  static std::int32_t getDestroyed(const LevelRequirement& requirement, const LevelCounter& counter);

  std::string requirementType() const override;
  bool isComplete(const LevelRequirement& requirement, const LevelCounter& counter,
                  bool forModeTrigger = false) override;
  double progress(const LevelRequirement& requirement, const LevelCounter& counter) override;
  std::string subType(const LevelRequirement& requirement) override;
  // Depends on the stone's effect name and the requirement's list; field and unitTest are ignored.
  bool isStoneGoal(const LevelRequirement& requirement, GameField& field, const GameStone& stone,
                   bool unitTest = false) override;
  bool goalCounterKey(const LevelRequirement& requirement, std::string_view key) override;
  // Virtual, unlike getDestroyed: a subclass that overrides it changes isComplete and progress,
  // but not what callers of the static sum get.
  std::int32_t count(const LevelRequirement& requirement, const LevelCounter& counter) override;
  void reset() override;
  bool resetKeepsNothing() const override;
  bool judgedByKeys(const LevelRequirement& requirement, std::vector<std::string_view>& keys) const override;
};

}  // namespace vantrel::game::requirements::checkers
