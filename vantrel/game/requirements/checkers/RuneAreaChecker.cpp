/*
 * Judges a goal by looking at the board instead of the level counters: it counts the runes
 * selected inside the requirement's area at the moment of the call. The _field pointer has to be
 * set from outside before the first judgement; until then the goal stays incomplete.
 */
#include "vantrel/game/requirements/checkers/RuneAreaChecker.h"

#include <typeinfo>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/selector/RUNE.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"

namespace vantrel::game::requirements::checkers {

RuneAreaChecker::RuneAreaChecker() = default;
RuneAreaChecker::~RuneAreaChecker() = default;

std::string RuneAreaChecker::requirementType() const { return std::string(RequirementTypes::RUNE_AREA); }

bool RuneAreaChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& /*counter*/, bool /*forModeTrigger*/) {
  // Without an area there is nothing to search, and the table is dereferenced below, so either one
  // missing means not complete.
  if (!requirement.area || _field == nullptr) return false;
  selector::RUNE inArea;
  const auto found = _field->selectStones(&inArea, selector::SelectType::ALL_FIELD, requirement.area.get());
  // The cast keeps the comparison signed. For a goal of 2, three stones found pass and one does
  // not; a goal of 0 is met by an empty result.
  return static_cast<std::int32_t>(found.size()) >= requirement.getCount();
}

// There is no partial credit: 1 rune of 2 gives 0, and the second takes it straight to 1.
double RuneAreaChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return isComplete(requirement, counter, false) ? 1 : 0;
}

std::string RuneAreaChecker::subType(const LevelRequirement& requirement) { return requirement.getStone().value_or(""); }

// Accepts a rune wherever it lies; neither the area nor the requirement's stone is looked at.
bool RuneAreaChecker::isStoneGoal(const LevelRequirement& /*requirement*/, GameField& /*field*/, const GameStone& stone, bool /*unitTest*/) {
  return StoneType::isRune(stone.stoneType());
}

bool RuneAreaChecker::goalCounterKey(const LevelRequirement& /*requirement*/, std::string_view /*key*/) { return false; }

// Fixed at 0, so it does not tell how many runes are in the area.
std::int32_t RuneAreaChecker::count(const LevelRequirement& /*requirement*/, const LevelCounter& /*counter*/) { return 0; }

void RuneAreaChecker::reset() {}
// A subclass may keep something to reset.
bool RuneAreaChecker::resetKeepsNothing() const { return typeid(*this) == typeid(RuneAreaChecker); }

INJECT_CLASS(RuneAreaChecker, "com.tramlo.vantrel.game.requirements.checkers.RuneAreaChecker", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"}]})")
    .ctor<>()
    .field("_field", &RuneAreaChecker::_field);

}  // namespace vantrel::game::requirements::checkers
