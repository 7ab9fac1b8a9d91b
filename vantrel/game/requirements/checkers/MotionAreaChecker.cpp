/*
 * Judges a motion-area goal from the field as it stands, not from the level's counter. isComplete
 * selects the motion stones within the goal's area and compares how many were found with the
 * goal's count; progress is built on that answer. The counter-related methods have nothing to
 * offer here and return fixed values.
 */
#include "vantrel/game/requirements/checkers/MotionAreaChecker.h"

#include <typeinfo>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/selector/MOTION_STONE.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"

namespace vantrel::game::requirements::checkers {

MotionAreaChecker::MotionAreaChecker() = default;
MotionAreaChecker::~MotionAreaChecker() = default;

std::string MotionAreaChecker::requirementType() const { return std::string(RequirementTypes::MOTION_AREA); }

bool MotionAreaChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& /*counter*/, bool /*forModeTrigger*/) {
  // A goal without an area, or a checker whose field is not yet injected, is never complete.
  if (!requirement.area || _field == nullptr) return false;
  selector::MOTION_STONE inArea;
  const auto found = _field->selectStones(&inArea, selector::SelectType::ALL_FIELD, requirement.area.get());
  // The size is cast to a signed number to match the goal's count. With a count of 3, finding 2
  // stones gives false and finding 3 gives true; a count of 0 is met by an empty selection.
  return static_cast<std::int32_t>(found.size()) >= requirement.getCount();
}

// All or nothing: 2 stones out of 3 still give 0.
double MotionAreaChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return isComplete(requirement, counter, false) ? 1 : 0;
}

std::string MotionAreaChecker::subType(const LevelRequirement& requirement) { return requirement.getStone().value_or(""); }

bool MotionAreaChecker::isStoneGoal(const LevelRequirement& /*requirement*/, GameField& /*field*/, const GameStone& /*stone*/, bool /*unitTest*/) {
  return false;
}

bool MotionAreaChecker::goalCounterKey(const LevelRequirement& /*requirement*/, std::string_view /*key*/) { return false; }

// A fixed 0, so it must not be used to tell how many stones are in the area.
std::int32_t MotionAreaChecker::count(const LevelRequirement& /*requirement*/, const LevelCounter& /*counter*/) { return 0; }

void MotionAreaChecker::reset() {}
// A subclass may keep something to reset.
bool MotionAreaChecker::resetKeepsNothing() const { return typeid(*this) == typeid(MotionAreaChecker); }

INJECT_CLASS(MotionAreaChecker, "com.tramlo.vantrel.game.requirements.checkers.MotionAreaChecker", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"}]})")
    .ctor<>()
    .field("_field", &MotionAreaChecker::_field);

}  // namespace vantrel::game::requirements::checkers
