/*
 * Declares a checker that leaves the judging of ink goals to a SpreadingRule and adds one fact for
 * it: whether an opponent plays. That fact comes from an injected controller through
 * opponentLevel, which isComplete, progress and count each consult.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/requirements/IRequirementChecker.h"
#include "vantrel/game/requirements/checkers/SpreadingRule.h"

namespace vantrel::game::core::controllers::bossFight {
// A forward declaration is enough, since the class holds only a pointer.
class BossAIController;
}

namespace vantrel::game::requirements::checkers {

// Ink cleared; ink spreads, so the goal is judged by what is left.
class InkElementChecker : public foundation::Object, public IRequirementChecker {
 public:
  InkElementChecker();
  ~InkElementChecker() override;

  std::string requirementType() const override;
  bool isComplete(const LevelRequirement& requirement, const LevelCounter& counter,
                  bool forModeTrigger = false) override;
  double progress(const LevelRequirement& requirement, const LevelCounter& counter) override;
  std::string subType(const LevelRequirement& requirement) override;
  bool isStoneGoal(const LevelRequirement& requirement, GameField& field, const GameStone& stone,
                   bool unitTest = false) override;
  bool goalCounterKey(const LevelRequirement& requirement, std::string_view key) override;
  std::int32_t count(const LevelRequirement& requirement, const LevelCounter& counter) override;
  void reset() override;
  bool resetKeepsNothing() const override;
  bool judgedByKeys(const LevelRequirement& requirement, std::vector<std::string_view>& keys) const override;

 private:
  bool opponentLevel() const;

  // Not owned: the destructor does not delete it. It stays null until injected, and opponentLevel
  // allows for that.
  core::controllers::bossFight::BossAIController* _bossAIController = nullptr;
  // Set in place, so the defaulted constructor needs no arguments. The rule also supplies the
  // counter keys used by goalCounterKey and judgedByKeys.
  SpreadingRule _rule{"ink_element", false};

  INJECT_DECLARE();
};

}  // namespace vantrel::game::requirements::checkers
