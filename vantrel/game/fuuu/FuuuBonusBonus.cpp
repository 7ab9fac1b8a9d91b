/*
 * Looks for a single bonus pair goal that is one pair short while a usable bonus lies on the
 * active field. isFuuu() tests every merged goal and remembers the near one, and left() then
 * reports on it, so isFuuu() has to run first.
 */
#include "vantrel/game/fuuu/FuuuBonusBonus.h"

#include <algorithm>

#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/fuuu/FuuuLeftData.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/checkers/BonusBonusChecker.h"
#include "vantrel/game/selector/BONUS.h"
#include "vantrel/game/selector/SelectType.h"

namespace vantrel::game::fuuu {

selector::BONUS FuuuBonusBonus::selectorBonus;

FuuuBonusBonus::FuuuBonusBonus(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter), true) {}

FuuuBonusBonus::~FuuuBonusBonus() = default;

bool FuuuBonusBonus::isFuuuRequirement(const requirements::LevelRequirement& requirement) {
  const std::string subType = requirement.getSubType().value_or("");
  // Exactly one short: a goal of 4 passes with its counter at 3, but not at 2 or 4.
  if (requirement.getCount() - _counter->getValue(subType) != 1) return false;
  const auto& table = requirements::checkers::BonusBonusChecker::EFFECTS;
  const auto effects = table.find(subType);
  if (effects == table.end()) return false;
  FieldTable::StoneRefs bonuses;
  _field->table()->selectStones(&selectorBonus, selector::SelectType::ACTIVE_FIELD, nullptr, bonuses);
  // One bonus whose effect is in the subtype's list is enough; the second half of the pair is not
  // looked for.
  return std::any_of(bonuses.begin(), bonuses.end(), [&](const GameStone* stone) {
    return std::find(effects->second.begin(), effects->second.end(), stone->effect()) != effects->second.end();
  });
}

bool FuuuBonusBonus::isFuuu() {
  _lastFuuuRequirement = nullptr;
  int near = 0;
  for (const auto& goal : _requirements) {
    if (!isFuuuRequirement(*goal)) continue;
    ++near;
    _lastFuuuRequirement = goal;
  }
  // With two near goals the last one would still be stored, so it is cleared; left() then falls
  // back to the first goal.
  if (near != 1) _lastFuuuRequirement = nullptr;
  return near == 1;
}

std::shared_ptr<FuuuLeftData> FuuuBonusBonus::left() { return getLeftData(_lastFuuuRequirement); }

}  // namespace vantrel::game::fuuu
