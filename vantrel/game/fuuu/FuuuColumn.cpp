/*
 * Checks the column goal from the level counter alone, so the board plays no part; near means
 * exactly one column left.
 */
#include "vantrel/game/fuuu/FuuuColumn.h"

#include <algorithm>

#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/fuuu/FuuuLeftData.h"
#include "vantrel/game/requirements/LevelRequirement.h"

namespace vantrel::game::fuuu {

FuuuColumn::FuuuColumn(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuColumn::~FuuuColumn() = default;

bool FuuuColumn::isFuuu() { return checkFuuu(1, 1); }

std::shared_ptr<FuuuLeftData> FuuuColumn::left() {
  return std::make_shared<FuuuLeftData>(*_requirements.front(), count());
}

std::int32_t FuuuColumn::count() {
  // Clamped so that surplus columns never give a negative rest: a goal of 5 gives 1 after 4
  // destroyed and 0 after 7.
  return std::max(0, _requirements.front()->getCount() - _counter->getValue(LevelCounter::COLUMN_DESTROY));
}

}  // namespace vantrel::game::fuuu
