#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/Radius3Behavior.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stones/BaseRules.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

namespace {
// Each board's checker learns the same offsets and selects into a list:
// both are handed on to the next board's, taken when first needed.
struct OffsetListTag;
struct ReachStonesTag;
using OffsetLists = foundation::memory::SpareVectors<std::pair<int, int>, OffsetListTag>;
using ReachStones = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, ReachStonesTag>;
}  // namespace

Radius3Behavior::Radius3Behavior() = default;

Radius3Behavior::~Radius3Behavior() {
  ReachStones::give(stonesCache);
  OffsetLists::give(_offsets);
}

int Radius3Behavior::selectedInReach(const StoneList& stones) {
  selectRule.watch(&stones);
  if (stonesCache.capacity() == 0) stonesCache = ReachStones::take();
  stonesCache.clear();
  cloneField->selectStones(&selectRule, selector::SelectType::ACTIVE_FIELD, nullptr, stonesCache);
  selectRule.watch(nullptr);
  return static_cast<int>(stonesCache.size());
}

void Radius3Behavior::takeOffsets() {
  _offsetsRadius = getRadius();
  if (_offsets.capacity() == 0) _offsets = OffsetLists::take();
  _offsets.clear();
  // Room for the whole square: a spare may have less.
  const auto side = static_cast<std::size_t>(2 * _offsetsRadius + 1);
  _offsets.reserve(side * side);
  for (int dx = -_offsetsRadius; dx <= _offsetsRadius; ++dx)
    for (int dy = -_offsetsRadius; dy <= _offsetsRadius; ++dy) {
      // The selection's distance test: single precision, as it keeps it.
      const double x = dx;
      const double y = dy;
      if (static_cast<float>(std::sqrt(x * x + y * y)) <= static_cast<float>(_offsetsRadius))
        _offsets.emplace_back(dx, dy);
    }
}

int Radius3Behavior::goalsInReach(const StoneList& stones) {
  const FieldTable* table = cloneField->table();
  const selector::Area* active = table != nullptr ? table->activeArea().get() : nullptr;
  // The selection says what a board without its areas gives.
  if (active == nullptr || _goalUtils == nullptr) return selectedInReach(stones);
  // At most one stone is selected, so only whether any place within reach
  // of a stone holds a goal counts, not the walk's order: the places are
  // visited from the stones, each once, rather than over their box.
  if (_offsetsRadius != getRadius()) takeOffsets();
  const int width = table->width();
  const int height = table->height();
  const int x0 = std::max(active->posX(), 0);
  const int y0 = std::max(active->posY(), 0);
  const int x1 = std::min(active->boundsX(), width);
  const int y1 = std::min(active->boundsY(), height);
  int found = 0;
  // Most classifications find no stone that could be a goal: nothing to walk.
  if (x0 < x1 && y0 < y1 && !_goalUtils->namesNoStone()) {
    const std::size_t places = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    _seen.start(places);
    for (const auto& given : stones) {
      if (!given) continue;
      const int sx = given->posX();
      const int sy = given->posY();
      for (const auto& [dx, dy] : _offsets) {
        const int x = sx + dx;
        const int y = sy + dy;
        if (x < x0 || x >= x1 || y < y0 || y >= y1) continue;
        if (!_seen.visit(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)))
          continue;
        GameCell* cell = table->getCell(x, y);
        if (cell == nullptr || cell->isNull) continue;
        GameStone* stone = cell->getStone().get();
        if (stone == nullptr || stones::destroyed(*stone)) continue;
        if (_goalUtils->checkStone(stone)) {
          found = 1;
          break;
        }
      }
      if (found != 0) break;
    }
  }
#ifdef M3_TALLY_CHECK
  // The test build selects over the box as well and stops on a difference.
  if (const int selected = selectedInReach(stones); selected != found) {
    std::fprintf(stderr, "Radius3Behavior: the places in reach found %d goals, the selection %d\n", found, selected);
    std::abort();
  }
#endif
  return found;
}

bool Radius3Behavior::check(Combination& combination, const StoneList& stones) {
  if (cloneField == nullptr || stones.empty()) return false;
  // The classification's combinations share their exploded stones.
  const int inReach = keptAnswer(stones, _inReach, [&] { return goalsInReach(stones); }, "Radius3Behavior");
  if (inReach == 0) return false;
  combination.priority += 30 * inReach;
  return true;
}

void Radius3Behavior::inited() { selectRule.setup(getRadius(), _goalUtils); }

void Radius3Behavior::makeRoom(std::size_t places) {
  TypeCombinationChecker::makeRoom(places);
  if (_offsetsRadius != getRadius()) takeOffsets();
  // A walk's start on a list of the board's size clears nothing.
  if (places > 0) _seen.start(places);
}

INJECT_EXTERNAL_CLASS(Radius3Behavior, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.Radius3Behavior",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.TypeCombinationChecker", nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
