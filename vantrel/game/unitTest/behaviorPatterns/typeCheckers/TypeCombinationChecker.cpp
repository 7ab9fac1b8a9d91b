#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/TypeCombinationChecker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/memory/SpareVectors.h"
#include "foundation/misc/GlobalRandom.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/ALL_GOAL.h"
#include "vantrel/game/selector/IStoneSelector.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stones/BaseRules.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

namespace {
// A board's hints make a set of checkers, each filing moves and keeping the
// stones of its last call: the lists are handed on to the next board's,
// taken when first needed (most checkers never need theirs).
struct FiledMovesTag;
struct LastStonesTag;
using FiledMoves = foundation::memory::SpareVectors<std::shared_ptr<Combination>, FiledMovesTag>;
using LastStones = foundation::memory::SpareVectors<const GameStone*, LastStonesTag>;
}  // namespace

bool TypeCombinationChecker::anywhere(selector::IStoneSelector& rule) const {
  // The places anyAround may read: on the table and in the active area.
  const FieldTable* table = cloneField->table();
  if (table == nullptr) return false;
  const selector::Area* area = table->activeArea().get();
  if (area == nullptr) return false;
  const int x1 = std::min(table->width(), area->boundsX());
  const int y1 = std::min(table->height(), area->boundsY());
  for (int x = std::max(0, area->posX()); x < x1; ++x)
    for (int y = std::max(0, area->posY()); y < y1; ++y) {
      GameCell* cell = table->getCell(x, y);
      if (cell != nullptr && cell->getStone() && rule.check(cell, cell->getStone().get())) return true;
    }
  return false;
}

bool TypeCombinationChecker::kindsAbsent() const {
  const FieldTable* table = cloneField->table();
  if (table == nullptr) return false;
  CompactBoard& board = table->compactBoard();
  // Kinds the copy cannot hold need no sync: the trial's writes stay queued
  // for the next trial's search, which reads most of them again anyway.
  if (const std::uint64_t asked = copyKinds(); asked != 0 && (board.kindsAtMost(*table) & asked) == 0) {
#ifdef M3_ALIGN_CHECK
    if (!(board.sync(*table) && noneOnCopy(board))) {
      std::fprintf(stderr, "TypeCombinationChecker: the copy's queued kinds left out a kind it holds\n");
      std::abort();
    }
#endif
    return true;
  }
  return board.sync(*table) && noneOnCopy(board);
}

bool TypeCombinationChecker::anyAround(const StoneList& stones, selector::IStoneSelector& rule) const {
  if (cloneField == nullptr) return false;
  // Most boards hold no stone of the kind at all: one look at the copy per
  // classification answers every move's squares (the rules read only the
  // stone).
  if (stillCopy != 0) {
    if (_presenceFor != stillCopy) {
      _presenceFor = stillCopy;
      if (kindsAbsent()) {
        _present = false;
#ifdef M3_ALIGN_CHECK
        if (anywhere(rule)) {
          std::fprintf(stderr, "TypeCombinationChecker: the copy's kinds left out a stone the rule accepts\n");
          std::abort();
        }
#endif
      } else {
        _present = anywhere(rule);
      }
    }
    if (!_present) {
#ifdef M3_ALIGN_CHECK
      // The test build walks the squares as well and checks they hold none.
      if (aroundWalk(stones, rule)) {
        std::fprintf(stderr, "TypeCombinationChecker: a kind found absent from the copy stands near a stone\n");
        std::abort();
      }
#endif
      return false;
    }
  }
  return aroundWalk(stones, rule);
}

bool TypeCombinationChecker::aroundWalk(const StoneList& stones, selector::IStoneSelector& rule) const {
  const int width = cloneField->width();
  const int height = cloneField->height();
  const std::size_t places =
      static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
  _seen.start(places);
  for (const auto& stone : stones) {
    for (int x = stone->posX() - 2; x <= stone->posX() + 2; ++x) {
      for (int y = stone->posY() - 2; y <= stone->posY() + 2; ++y) {
        // Off the table there is no cell; a place read before answers the
        // same again (the rules only read the stone).
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        if (!_seen.visit(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)))
          continue;
        if (!cloneField->checkStoneInActiveField(x, y, selector::SelectType::ACTIVE_FIELD)) continue;
        GameCell* cell = cloneField->getCell(x, y);
        if (cell != nullptr && cell->getStone() && rule.check(cell, cell->getStone().get())) return true;
      }
    }
  }
  return false;
}

bool TypeCombinationChecker::repeatsLast(const StoneList& stones) {
  // The stones are compared, not the list's address: a caller's list on the
  // stack can take the place of an earlier one.
  if (stillCopy != 0 && stillCopy == _lastFor && stones.size() == _lastStones.size() &&
      std::equal(stones.begin(), stones.end(), _lastStones.begin(),
                 [](const auto& given, const GameStone* kept) { return given.get() == kept; }))
    return true;
  _lastFor = stillCopy;
  if (_lastStones.capacity() == 0) _lastStones = LastStones::take();
  _lastStones.clear();
  for (const auto& stone : stones) _lastStones.push_back(stone.get());
  return false;
}

void TypeCombinationChecker::keptAnswerDiffers(const char* who) {
  std::fprintf(stderr, "%s: a kept answer differs from the copy's\n", who);
  std::abort();
}

TypeCombinationChecker::TypeCombinationChecker() = default;

TypeCombinationChecker::~TypeCombinationChecker() {
  LastStones::give(_lastStones);
  FiledMoves::give(_combinations);
}

void TypeCombinationChecker::makeRoom(std::size_t places) {
  if (_combinations.capacity() == 0) _combinations = FiledMoves::take();
  _combinations.reserve(FILED_ROOM);
  if (_lastStones.capacity() == 0) _lastStones = LastStones::take();
  _lastStones.reserve(STONES_PER_PLACE * places);
  // The look around marks the board's places: their marks sized now, not at
  // the first look in a move.
  _seen.start(places);
}

void TypeCombinationChecker::addCombination(std::shared_ptr<Combination> combination) {
  if (_combinations.capacity() == 0) {
    _combinations = FiledMoves::take();
    // An analysis files each of its trial moves here at most once: with
    // that room a spare kept short by another checker does not grow.
    _combinations.reserve(FILED_ROOM);
  }
  _combinations.push_back(std::move(combination));
}

std::shared_ptr<Combination> TypeCombinationChecker::getCombination() {
  if (_combinations.empty()) return nullptr;
  const int index = _prioritySelect ? getIndexMaxPriority() : getIndexRandom();
  const auto at = _combinations.begin() + index;
  std::shared_ptr<Combination> combination = std::move(*at);
  _combinations.erase(at);
  return combination;
}

int TypeCombinationChecker::getIndexMaxPriority() {
  int max = 0;
  for (const auto& combination : _combinations)
    if (combination->priority > max) max = combination->priority;
  for (int i = static_cast<int>(_combinations.size()) - 1; i >= 0; --i) {
    const Combination& combination = *_combinations[static_cast<std::size_t>(i)];
    if (combination.priority == max && combination.stone() != nullptr) return i;
  }
  return 0;
}

int TypeCombinationChecker::getIndexRandom() {
  const int sum = getSumPriority();
  const int r = randomInt(sum);
  int running = 0;
  for (std::size_t i = 0; i < _combinations.size(); ++i) {
    running += _combinations[i]->priority;
    if (running >= r) return static_cast<int>(i);
  }
  return randomInt(static_cast<int>(_combinations.size()));
}

int TypeCombinationChecker::randomInt(int max) {
  if (_random != nullptr) return _random->nextInt(max);
  return static_cast<int>(max * vantrel::misc::GlobalRandom::fraction(nullptr));
}

int TypeCombinationChecker::getSumPriority() {
  int sum = 0;
  for (const auto& combination : _combinations) {
    ++combination->priority;
    sum += combination->priority;
  }
  return sum;
}

int TypeCombinationChecker::getDistance(const GameStone& stone, const Combination& combination) {
  const GameStone* centre = combination.stone();
  if (centre == nullptr) return 0;
  const double dx = static_cast<double>(stone.posX() - centre->posX());
  const double dy = static_cast<double>(stone.posY() - centre->posY());
  return static_cast<int>(static_cast<float>(std::sqrt(dx * dx + dy * dy)));
}

int TypeCombinationChecker::nearestGoalDistance(const Combination& combination, StoneList& cache) {
  const int most = getMaxDistance();
  if (cloneField == nullptr) return most;
  static selector::ALL_GOAL goals;
  goals.setup(_goalUtils);
  int best = most;
  // Most classifications find every goal done or unchecked: no stone serves.
  if (_goalUtils == nullptr || _goalUtils->namesNoStone()) {
#ifdef M3_GOAL_DISTANCE_CHECK
    best = goalDistanceWalk(combination, cache, most);
    if (best != most) goalDistanceDiffers(most, best);
#endif
    return most;
  }
  if (!nearWalk(combination, most, best)) best = goalDistanceWalk(combination, cache, most);
#ifdef M3_GOAL_DISTANCE_CHECK
  if (const int whole = goalDistanceWalk(combination, cache, most); whole != best) goalDistanceDiffers(best, whole);
#endif
  return best;
}

int TypeCombinationChecker::goalDistanceWalk(const Combination& combination, StoneList& cache, int best) {
  static selector::ALL_GOAL goals;
  goals.setup(_goalUtils);
  cache.clear();
  cloneField->selectStones(&goals, selector::SelectType::ACTIVE_FIELD, nullptr, cache);
  for (const auto& stone : cache) {
    const int d = getDistance(*stone, combination);
    if (d < best) best = d;
  }
  return best;
}

bool TypeCombinationChecker::nearWalk(const Combination& combination, int most, int& best) {
  // The places in rings outward from the combination's stone: a ring r
  // places away holds nothing nearer than r, so the walk ends at the first
  // ring no nearer than the best found. The goal test has no side effect
  // beyond what it learns of the kinds, so its order does not matter.
  const GameStone* centre = combination.stone();
  const FieldTable* table = cloneField->table();
  if (centre == nullptr || table == nullptr || _goalUtils == nullptr) return false;
  const FieldTable::CellRange range = table->cellRange(selector::SelectType::ACTIVE_FIELD);
  best = most;
  if (range.x0 >= range.x1 || range.y0 >= range.y1) return true;
  const FieldTable::Cells& grid = *table->cells();
  const int cx = centre->posX();
  const int cy = centre->posY();
  const int reach = std::max(std::max(cx - range.x0, range.x1 - 1 - cx), std::max(cy - range.y0, range.y1 - 1 - cy));
  // A place of the walk: false when its stone stands elsewhere (the rings
  // measure from the place; the distance is the stone's).
  const auto visit = [&](int x, int y) {
    if (x < range.x0 || x >= range.x1 || y < range.y0 || y >= range.y1) return true;
    if (range.hole != nullptr && range.hole->inHole(x, y)) return true;
    GameCell* cell = grid.getItemFast(x, y).get();
    if (cell == nullptr || cell->isNull) return true;
    GameStone* stone = cell->getStone().get();
    if (stone == nullptr || stones::destroyed(*stone) || !_goalUtils->checkStone(stone)) return true;
    if (stone->posX() != x || stone->posY() != y) return false;
    best = std::min(best, getDistance(*stone, combination));
    return true;
  };
  for (int r = 0; r < best && r <= reach; ++r) {
    for (int dx = -r; dx <= r; ++dx) {
      const int x = cx + dx;
      if (x < range.x0 || x >= range.x1) continue;
      if (dx == -r || dx == r) {
        for (int y = cy - r; y <= cy + r; ++y)
          if (!visit(x, y)) return false;
      } else if (!visit(x, cy - r) || !visit(x, cy + r)) {
        return false;
      }
    }
  }
  return true;
}

void TypeCombinationChecker::goalDistanceDiffers(int found, int whole) {
  std::fprintf(stderr, "TypeCombinationChecker: the nearest goal found %d away, the whole walk %d\n", found, whole);
  std::abort();
}

INJECT_EXTERNAL_CLASS(TypeCombinationChecker,
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.TypeCombinationChecker", nullptr,
                      R"({"vars":[{"name":"field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"}]})")
    .ctor<>()
    .field("field", &TypeCombinationChecker::field);

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
