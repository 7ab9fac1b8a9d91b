/*
 * Judges mark goals by the counter value "mark", fetched in count and compared with the goal's
 * count by CounterRule. isComplete and progress use the same fetched value, so they differ only in
 * how they express it. A stone serves the goal when its own mark flag is set; neither the cell
 * below it nor the goal's subtype plays a part.
 */
#include "vantrel/game/requirements/checkers/MarkChecker.h"

#include <typeinfo>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/requirements/checkers/CounterRule.h"

namespace vantrel::game::requirements::checkers {

MarkChecker::MarkChecker() = default;
MarkChecker::~MarkChecker() = default;

std::string MarkChecker::requirementType() const { return std::string(RequirementTypes::MARK); }

// The mode-trigger flag is ignored: the answer is the same with or without it. With a goal of 10,
// a counter of 9 is not complete and 10 is.
bool MarkChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double MarkChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::progress(requirement, count(requirement, counter));
}

std::string MarkChecker::subType(const LevelRequirement& /*requirement*/) { return ""; }

bool MarkChecker::isStoneGoal(const LevelRequirement& /*requirement*/, GameField& /*field*/, const GameStone& stone, bool /*unitTest*/) {
  return stone.mark;
}

// Has to accept exactly the key that count reads, and judgedByKeys has to list it too; the literal
// stands in all three.
bool MarkChecker::goalCounterKey(const LevelRequirement& /*requirement*/, std::string_view key) {
  return key == "mark";
}

std::int32_t MarkChecker::count(const LevelRequirement& /*requirement*/, const LevelCounter& counter) {
  return CounterRule::count(counter, "mark");
}

void MarkChecker::reset() {}
// A subclass may keep something to reset.
bool MarkChecker::resetKeepsNothing() const { return typeid(*this) == typeid(MarkChecker); }

bool MarkChecker::judgedByKeys(const LevelRequirement& /*requirement*/, std::vector<std::string_view>& keys) const {
  keys.push_back("mark");
  return true;
}

INJECT_EXTERNAL_CLASS(MarkChecker, "com.tramlo.vantrel.game.requirements.checkers.MarkChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
