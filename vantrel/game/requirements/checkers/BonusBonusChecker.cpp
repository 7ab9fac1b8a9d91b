/*
 * Judges goals for swapping pairs of bonuses. Completion, progress and the count all read one
 * counter, named by the requirement's subtype, and CounterRule turns that number into a result.
 * Marking stones is separate: isStoneGoal looks the subtype up in a fixed table and compares the
 * stone's effect with that entry. The subtype therefore has to match both the counter key and the
 * table key, as "lineBomb" does.
 */
#include "vantrel/game/requirements/checkers/BonusBonusChecker.h"

#include <algorithm>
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

namespace {

// A line bonus has two directions, so every pair with a line in it lists both of these.
const StoneEffect* const H = StoneEffect::HORIZONTAL;
const StoneEffect* const V = StoneEffect::VERTICAL;

}  // namespace

// Each entry joins the effects of both halves, so a pair of equals such as "bombBomb" needs its
// effect only once.
const std::map<std::string, std::vector<const StoneEffect*>, std::less<>> BonusBonusChecker::EFFECTS = {
    {"diagonalDiagonal", {StoneEffect::DIAGONAL}},
    {"lineLine", {H, V}},
    {"lineSquare", {H, V, StoneEffect::SQUARE}},
    {"lineBomb", {H, V, StoneEffect::BOMB}},
    {"lineSuper", {H, V, StoneEffect::SUPER}},
    {"lineDiagonal", {H, V, StoneEffect::DIAGONAL}},
    {"bombSquare", {StoneEffect::BOMB, StoneEffect::SQUARE}},
    {"bombBomb", {StoneEffect::BOMB}},
    {"bombSuper", {StoneEffect::BOMB, StoneEffect::SUPER}},
    {"bombDiagonal", {StoneEffect::BOMB, StoneEffect::DIAGONAL}},
    {"squareSquare", {StoneEffect::SQUARE}},
    {"squareSuper", {StoneEffect::SQUARE, StoneEffect::SUPER}},
    {"squareDiagonal", {StoneEffect::SQUARE, StoneEffect::DIAGONAL}},
    {"superSuper", {StoneEffect::SUPER}},
    {"superDiagonal", {StoneEffect::SUPER, StoneEffect::DIAGONAL}},
};

BonusBonusChecker::BonusBonusChecker() = default;
BonusBonusChecker::~BonusBonusChecker() = default;

std::string BonusBonusChecker::requirementType() const { return std::string(RequirementTypes::BONUS_BONUS); }

bool BonusBonusChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double BonusBonusChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::progress(requirement, count(requirement, counter));
}

std::string BonusBonusChecker::subType(const LevelRequirement& requirement) { return requirement.getSubType().value_or(""); }

// Looks at one stone alone: for "lineBomb" a horizontal, vertical or bomb stone qualifies, whether
// or not a partner lies next to it.
bool BonusBonusChecker::isStoneGoal(const LevelRequirement& requirement, GameField& /*field*/, const GameStone& stone, bool /*unitTest*/) {
  const auto entry = EFFECTS.find(requirement.getSubType().value_or(""));
  // A subtype missing from the table marks nothing and is not treated as an error.
  if (entry == EFFECTS.end()) return false;
  // Compares effect pointers, not names, so the table and the stones must refer to the same effect
  // objects.
  return std::find(entry->second.begin(), entry->second.end(), stone.effect()) != entry->second.end();
}

bool BonusBonusChecker::goalCounterKey(const LevelRequirement& requirement, std::string_view key) {
  return key == requirement.getSubType().value_or("");
}

// An override of this in a subclass changes isComplete and progress too, since both call it.
std::int32_t BonusBonusChecker::count(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::countNamed(counter, requirement.getSubType());
}

void BonusBonusChecker::reset() {}
// A subclass may keep something to reset.
bool BonusBonusChecker::resetKeepsNothing() const { return typeid(*this) == typeid(BonusBonusChecker); }

// Names the one counter that count reads, so the two must change together. The view holds no copy
// of the subtype text.
bool BonusBonusChecker::judgedByKeys(const LevelRequirement& requirement, std::vector<std::string_view>& keys) const {
  keys.push_back(requirement.getSubType() ? std::string_view(*requirement.getSubType()) : std::string_view());
  return true;
}

INJECT_EXTERNAL_CLASS(BonusBonusChecker, "com.tramlo.vantrel.game.requirements.checkers.BonusBonusChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
