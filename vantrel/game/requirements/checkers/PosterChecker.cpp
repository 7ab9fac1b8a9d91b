/*
 * Judges a goal by the "poster" counter and picks out the stones that lie on iced poster cells.
 * Completion and progress pass the result of count to CounterRule, while goalCounterKey and
 * judgedByKeys name the same counter to callers. The key is a literal repeated in those methods,
 * so a change has to reach all of them, or callers would watch one counter while the goal is
 * judged by another.
 */
#include "vantrel/game/requirements/checkers/PosterChecker.h"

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

PosterChecker::PosterChecker() = default;
PosterChecker::~PosterChecker() = default;

std::string PosterChecker::requirementType() const { return std::string(RequirementTypes::POSTER); }

bool PosterChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double PosterChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::progress(requirement, count(requirement, counter));
}

std::string PosterChecker::subType(const LevelRequirement& /*requirement*/) { return ""; }

bool PosterChecker::isStoneGoal(const LevelRequirement& /*requirement*/, GameField& field, const GameStone& stone, bool /*unitTest*/) {
  const GameCell* cell = field.getCell(stone.posX(), stone.posY());
  // A stone serves the goal by where it lies, whatever its type. Ice level 0 fails even over an
  // active poster, and a position without a cell gives false.
  return cell != nullptr && cell->iceLevel >= 1 && cell->activePoster;
}

bool PosterChecker::goalCounterKey(const LevelRequirement& /*requirement*/, std::string_view key) {
  return key == "poster";
}

std::int32_t PosterChecker::count(const LevelRequirement& /*requirement*/, const LevelCounter& counter) {
  return CounterRule::count(counter, "poster");
}

void PosterChecker::reset() {}
// A subclass may keep something to reset.
bool PosterChecker::resetKeepsNothing() const { return typeid(*this) == typeid(PosterChecker); }

bool PosterChecker::judgedByKeys(const LevelRequirement& /*requirement*/, std::vector<std::string_view>& keys) const {
  // The literal has static storage, so this view stays valid after the call.
  keys.push_back("poster");
  return true;
}

INJECT_EXTERNAL_CLASS(PosterChecker, "com.tramlo.vantrel.game.requirements.checkers.PosterChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
