/*
 * Declares the checker that judges a goal by the runes found in an area of the board, which it
 * reaches through an injected table pointer.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/requirements/IRequirementChecker.h"

namespace vantrel::game {
// Enough for the pointer member below; the source file includes the full type before it calls into
// the table.
class FieldTable;
}

namespace vantrel::game::requirements::checkers {

// Runes brought into the goal's area.
class RuneAreaChecker : public foundation::Object, public IRequirementChecker {
 public:
  RuneAreaChecker();
  ~RuneAreaChecker() override;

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
  // Answers true for this exact class and false for a subclass that does not override it.
  bool resetKeepsNothing() const override;

 private:
  // Not owned: the destructor leaves it alone, so the table must outlive its use here.
  FieldTable* _field = nullptr;

  INJECT_DECLARE();
};

}  // namespace vantrel::game::requirements::checkers
