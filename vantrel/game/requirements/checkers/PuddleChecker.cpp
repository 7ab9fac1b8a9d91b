/*
 * Judges a goal by the "puddle" counter, which CounterRule compares with the requirement. Which
 * stones serve the goal is a separate question, answered from the stone's type and the cell under
 * it without touching the counter.
 */
#include "vantrel/game/requirements/checkers/PuddleChecker.h"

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

PuddleChecker::PuddleChecker() = default;
PuddleChecker::~PuddleChecker() = default;

std::string PuddleChecker::requirementType() const { return std::string(RequirementTypes::PUDDLE); }

bool PuddleChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double PuddleChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::progress(requirement, count(requirement, counter));
}

std::string PuddleChecker::subType(const LevelRequirement& /*requirement*/) { return ""; }

bool PuddleChecker::isStoneGoal(const LevelRequirement& /*requirement*/, GameField& field, const GameStone& stone, bool /*unitTest*/) {
  // Glass serves the goal wherever it is, so it is tested before the cell lookup: glass on a cell
  // with puddle level 0 still gives true.
  if (stone.getStoneType() == StoneType::GLASS) return true;
  const GameCell* cell = field.getCell(stone.posX(), stone.posY());
  // Other stones need a puddle under them: level 1 passes, while level 0 or a missing cell does
  // not.
  return cell != nullptr && cell->puddleLevel > 0;
}

bool PuddleChecker::goalCounterKey(const LevelRequirement& /*requirement*/, std::string_view key) {
  return key == "puddle";
}

// The requirement plays no part, so all puddle goals judged on one counter object read the same
// number.
std::int32_t PuddleChecker::count(const LevelRequirement& /*requirement*/, const LevelCounter& counter) {
  return CounterRule::count(counter, "puddle");
}

// No method here writes a member, so there is nothing to clear. State added later that lives
// across calls must be cleared here, and resetKeepsNothing must then stop answering true.
void PuddleChecker::reset() {}
// A subclass may keep something to reset.
bool PuddleChecker::resetKeepsNothing() const { return typeid(*this) == typeid(PuddleChecker); }

bool PuddleChecker::judgedByKeys(const LevelRequirement& /*requirement*/, std::vector<std::string_view>& keys) const {
  keys.push_back("puddle");
  return true;
}

INJECT_EXTERNAL_CLASS(PuddleChecker, "com.tramlo.vantrel.game.requirements.checkers.PuddleChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
