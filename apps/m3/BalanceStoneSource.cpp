/*
 * Chooses stone colours by weighted random draw, with the weights taken from the level's balance
 * data. The colour list is built on first use and then shared by every draw. Start stones and
 * planned combinations first filter that list through a match test against the field table, while
 * falling and shuffled stones draw from all of it. For a combination, the planned places are held
 * in members for the length of the test, so that the match test sees them as if they were already
 * filled.
 */
#include "apps/m3/BalanceStoneSource.h"

#include <algorithm>
#include <cmath>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/generators/RandomGenerator.h"

namespace m3 {

using vantrel::game::GameStone;

// Reads the balance once and returns the stored list from then on, so a balance that changes after
// the first call is not noticed.
const std::vector<BalanceStoneSource::Weighted>& BalanceStoneSource::colours() {
  if (_coloursRead) return _colours;
  _coloursRead = true;
  const auto* balance = _builderDO ? _builderDO->balanceData.get() : nullptr;
  if (balance && balance->stones) {
    for (const auto& entry : balance->stones->children) {
      // Only plain regular colours count: entries without a type, with a type that is not regular
      // or with an effect are skipped.
      if (!entry || !entry->type || !entry->type->regular || entry->effect) continue;
      // Rounded to a whole weight of at least 1, so a colour listed at 0.3 percent can still be
      // drawn.
      const int weight = std::max(1, static_cast<int>(std::lround(entry->percent)));
      // A colour listed twice becomes one entry with the summed weight: 20 and 15 give 35.
      auto same = std::find_if(_colours.begin(), _colours.end(), [&](const Weighted& w) { return w.kind == entry->type; });
      if (same == _colours.end())
        _colours.push_back({entry->type, weight});
      else
        same->weight += weight;
    }
  }
  if (_colours.empty()) {
    const auto& regular = StoneType::regularsTypes();
    for (std::size_t i = 0; i < 4 && i < regular.size(); ++i) _colours.push_back({regular[i], 1});
  }
  return _colours;
}

// Lays the weights end to end and finds the span the roll falls in. With weights 30, 50 and 20 and
// a roll of 45, the first span is passed, 15 remains, and 15 is below 50, so the second kind is
// taken. The list must not be empty. Each call asks _random once, so adding or dropping a call
// shifts the stones dealt after it.
const BalanceStoneSource::StoneType* BalanceStoneSource::pick(const std::vector<Weighted>& from) {
  int total = 0;
  for (const Weighted& w : from) total += w.weight;
  int roll = _random->nextStoneRandom(total);
  for (const Weighted& w : from) {
    if (roll < w.weight) return w.kind;
    roll -= w.weight;
  }
  return from.back().kind;
}

// Planned places answer before the table does. A missing stone or one that is not regular gives
// null, which matches no colour.
const BalanceStoneSource::StoneType* BalanceStoneSource::regularAt(int x, int y) const {
  for (const auto& [px, py] : _planned)
    if (px == x && py == y) return _plannedKind;
  if (!_table) return nullptr;
  const auto& stone = _table->getStone(x, y);
  return stone && stone->stoneType()->regular ? stone->stoneType() : nullptr;
}

// Tests the neighbours only, never what stands at (x, y) itself. The place may be either end or
// the middle of a line of three, or any corner of a square.
bool BalanceStoneSource::makesMatch(int x, int y, const StoneType* kind) const {
  auto same = [&](int dx, int dy) { return regularAt(x + dx, y + dy) == kind; };
  const bool line = (same(-1, 0) && same(-2, 0)) || (same(1, 0) && same(2, 0)) || (same(-1, 0) && same(1, 0)) ||
                    (same(0, -1) && same(0, -2)) || (same(0, 1) && same(0, 2)) || (same(0, -1) && same(0, 1));
  // The title's finder also takes two by two squares.
  const bool square = (same(-1, 0) && same(0, -1) && same(-1, -1)) || (same(1, 0) && same(0, -1) && same(1, -1)) ||
                      (same(-1, 0) && same(0, 1) && same(-1, 1)) || (same(1, 0) && same(0, 1) && same(1, 1));
  return line || square;
}

BalanceStoneSource::StonePtr BalanceStoneSource::nextStartStone(int x, int y,
                                                                const vantrel::game::StoneEffect* currentEffect) {
  std::vector<Weighted> allowed;
  for (const Weighted& w : colours())
    if (!makesMatch(x, y, w.kind)) allowed.push_back(w);
  // When every colour would match, the draw falls back to the full list, and the stone dealt may
  // then complete a match.
  const StoneType* kind = pick(allowed.empty() ? colours() : allowed);
  return std::make_shared<GameStone>(kind, x, y, currentEffect);
}

// No match test here: a falling stone may complete a line as it lands.
BalanceStoneSource::StonePtr BalanceStoneSource::nextFallStone(int x, int y) {
  return std::make_shared<GameStone>(pick(colours()), x, y);
}

BalanceStoneSource::StonePtr BalanceStoneSource::getShuffleStone(int x, int y) {
  return std::make_shared<GameStone>(pick(colours()), x, y);
}

const BalanceStoneSource::StoneType* BalanceStoneSource::getStoneTypeForCombination(
    vantrel::game::Combination& combination, bool force) {
  _planned.clear();
  if (GameStone* moving = combination.stone()) _planned.emplace_back(moving->posX(), moving->posY());
  if (const auto* stones = combination.stones())
    for (GameStone* stone : *stones)
      if (stone) _planned.emplace_back(stone->posX(), stone->posY());
  // A kind that would complete a line where the stones stand now would
  // leave a match ready before the first move.
  std::vector<Weighted> fitting;
  // Tries each colour as if all planned places already held it. With (2,3) and (3,3) planned and a
  // red stone at (4,3), red is dropped, because (2,3) then has two red neighbours to its right.
  for (const Weighted& w : colours()) {
    _plannedKind = w.kind;
    bool fits = true;
    for (const auto& [x, y] : _planned) fits = fits && !makesMatch(x, y, w.kind);
    if (fits) fitting.push_back(w);
  }
  // Emptied before returning, or later match tests for start stones would still see the planned
  // places as filled.
  _planned.clear();
  _plannedKind = nullptr;
  if (fitting.empty()) return force ? pick(colours()) : nullptr;
  return pick(fitting);
}

INJECT_CLASS(BalanceStoneSource, "m3.BalanceStoneSource", "com.tramlo.vantrel.game.generators.GeneratorContainer",
    R"({"vars":[{"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
    R"({"name":"_table","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
    R"({"name":"_builderDO","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"}]})")
    .ctor<>()
    .field("_random", &BalanceStoneSource::_random)
    .field("_table", &BalanceStoneSource::_table)
    .field("_builderDO", &BalanceStoneSource::_builderDO);

}  // namespace m3
