// Match finding and the possible-move search on full random boards.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/CombinationHintFinder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/SelectType.h"

namespace {

using namespace vantrel::game;

// The board's services that these searches never reach are left empty.
const char* const unusedServices[] = {
    "com.tramlo.vantrel.game.LevelCounter",
    "com.tramlo.vantrel.game.generators.GeneratorContainer",
    "com.tramlo.vantrel.game.BonusProcessor",
    "com.tramlo.vantrel.game.AbstractStonePathfinder",
    "com.tramlo.vantrel.game.ScoreController",
    "com.tramlo.vantrel.game.BarrierExploder",
    "com.tramlo.vantrel.game.LevelCompleteController",
    "com.tramlo.vantrel.game.SuccessfulActionController",
    "com.tramlo.vantrel.game.controllers.ChestController",
    "com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController",
    "com.tramlo.vantrel.game.controllers.WaterController",
    "com.tramlo.vantrel.game.controllers.CellColorController",
    "com.tramlo.vantrel.game.controllers.SandController",
    "com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController",
    "com.tramlo.vantrel.game.controllers.InkController",
    "com.tramlo.vantrel.game.controllers.FlowerController",
    "com.tramlo.vantrel.game.core.controllers.column.ColumnController",
    "com.tramlo.vantrel.game.controllers.HornController",
    "com.tramlo.vantrel.game.controllers.InkwellController",
    "com.tramlo.vantrel.game.controllers.MirrorController",
};

enum class Fill { ReadyMatches, NoMatches, NoMoves };

struct BenchBoard {
  BenchBoard(int size, int colours, Fill fill, unsigned seed) {
    auto& registry = inject::reflection::ClassRegistry::instance();
    injector = std::make_shared<inject::Injector>();
    for (const char* name : unusedServices) injector->map(registry.resolve(name)).toValue(foundation::Value());
    injector->map<FieldTable>().toSingleton<FieldTable>();
    // The counter and the table refer to each other: the level wires the
    // back reference itself.
    auto counter = std::make_shared<StoneCounter>();
    injector->map<StoneCounter>().toValue(foundation::Value(std::static_pointer_cast<foundation::Object>(counter)),
                                          false);
    injector->map<generators::RandomGenerator>().toSingleton<generators::RandomGenerator>();
    injector->map<BonusCollector>().toSingleton<BonusCollector>();
    finder = std::make_shared<CombinationFinder>();
    hints = std::make_shared<CombinationHintFinder>();
    injector->map<CombinationFinder>().toValue(foundation::Value(std::static_pointer_cast<foundation::Object>(finder)));
    injector->map<CombinationHintFinder>().toValue(
        foundation::Value(std::static_pointer_cast<foundation::Object>(hints)));
    injector->injectInto(finder);
    hints->combinationFinder(finder);
    field = injector->instantiateUnmapped<GameField>();
    counter->fieldTable(injector->getInstance<FieldTable>().get());
    field->setLevelSize(size, size);
    field->setActiveSize(size, size);
    finder->setField(field.get());

    std::mt19937 rng(seed);
    const auto& kinds = StoneType::regularsTypes();
    std::vector<int> grid(static_cast<std::size_t>(size * size));
    auto at = [&](int x, int y) { return grid[static_cast<std::size_t>(x + y * size)]; };
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        int colour = static_cast<int>(rng() % static_cast<unsigned>(colours));
        if (fill == Fill::NoMoves) colour = (x + 2 * y) % colours;
        while (fill == Fill::NoMatches &&
               ((x >= 2 && at(x - 1, y) == colour && at(x - 2, y) == colour) ||
                (y >= 2 && at(x, y - 1) == colour && at(x, y - 2) == colour) ||
                (x >= 1 && y >= 1 && at(x - 1, y) == colour && at(x, y - 1) == colour &&
                 at(x - 1, y - 1) == colour)))
          colour = static_cast<int>(rng() % static_cast<unsigned>(colours));
        grid[static_cast<std::size_t>(x + y * size)] = colour;
        field->getCell(x, y)->putStone(
            std::make_shared<GameStone>(kinds[static_cast<std::size_t>(colour)], x, y));
      }
    }
    stones = field->selectStones(nullptr, selector::SelectType::ALL_FIELD, nullptr, stones);
    CombinationFinder::CombinationList found;
    finder->findAll(stones, true, found);
    if ((fill != Fill::ReadyMatches) != found.empty()) throw std::logic_error("board fill does not hold");
    const bool moves = hints->hasPossibleCombination(field.get(), rule());
    if (fill == Fill::NoMoves && moves) throw std::logic_error("pattern board has a move");
  }
  ~BenchBoard() {
    field.reset();
    injector->teardown();
  }

  static directionRules::IDirectionRule* rule() { return directionRules::RULE_EQUAL_TYPE::instance; }

  std::shared_ptr<inject::Injector> injector;
  std::shared_ptr<CombinationFinder> finder;
  std::shared_ptr<CombinationHintFinder> hints;
  std::shared_ptr<GameField> field;
  GameField::StoneList stones;
};

// A few boards per setting, so one lucky board does not decide the figure.
constexpr int BOARDS = 8;

std::vector<std::unique_ptr<BenchBoard>> boards(const benchmark::State& state, Fill fill) {
  std::vector<std::unique_ptr<BenchBoard>> out;
  for (int i = 0; i < (fill == Fill::NoMoves ? 1 : BOARDS); ++i)
    out.push_back(std::make_unique<BenchBoard>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                               fill, 1000u + static_cast<unsigned>(i)));
  return out;
}

Fill fillOf(const benchmark::State& state) { return state.range(2) ? Fill::ReadyMatches : Fill::NoMatches; }

void BM_FindAll(benchmark::State& state) {
  auto all = boards(state, fillOf(state));
  CombinationFinder::CombinationList result;
  std::size_t i = 0;
  for (auto _ : state) {
    BenchBoard& b = *all[i++ % all.size()];
    result.clear();
    b.finder->findAll(b.stones, true, result);
    benchmark::DoNotOptimize(result.data());
  }
}

void BM_FieldFindCombinations(benchmark::State& state) {
  auto all = boards(state, fillOf(state));
  GameField::CombinationList result;
  std::size_t i = 0;
  for (auto _ : state) {
    BenchBoard& b = *all[i++ % all.size()];
    result.clear();
    b.field->findCombinations(b.stones, false, true, result);
    benchmark::DoNotOptimize(result.data());
  }
}

void BM_PossibleMoves(benchmark::State& state) {
  auto all = boards(state, Fill::NoMatches);
  std::size_t i = 0;
  std::size_t listed = 0;
  for (auto _ : state) {
    BenchBoard& b = *all[i++ % all.size()];
    auto moves = b.hints->findPossibleCombination(b.field.get(), BenchBoard::rule());
    listed += moves.size();
    benchmark::DoNotOptimize(moves.data());
  }
  state.counters["moves"] = benchmark::Counter(static_cast<double>(listed) / static_cast<double>(i));
}

void BM_AnyMoveLeft(benchmark::State& state) {
  auto all = boards(state, Fill::NoMatches);
  std::size_t i = 0;
  for (auto _ : state) {
    BenchBoard& b = *all[i++ % all.size()];
    benchmark::DoNotOptimize(b.hints->hasPossibleCombination(b.field.get(), BenchBoard::rule()));
  }
}

void BM_AnyMoveLeftNone(benchmark::State& state) {
  auto all = boards(state, Fill::NoMoves);
  for (auto _ : state)
    benchmark::DoNotOptimize(all[0]->hints->hasPossibleCombination(all[0]->field.get(), BenchBoard::rule()));
}

void sizesAndColours(benchmark::internal::Benchmark* b) {
  for (int size : {8, 9})
    for (int colours : {5, 6})
      for (int matches : {0, 1}) b->Args({size, colours, matches});
  b->ArgNames({"size", "colours", "matches"})->Repetitions(5)->ReportAggregatesOnly(true);
}

void sizesAndColoursOnly(benchmark::internal::Benchmark* b) {
  for (int size : {8, 9})
    for (int colours : {5, 6}) b->Args({size, colours});
  b->ArgNames({"size", "colours"})->Repetitions(5)->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK(BM_FindAll)->Apply(sizesAndColours);
BENCHMARK(BM_FieldFindCombinations)->Apply(sizesAndColours);
BENCHMARK(BM_PossibleMoves)->Apply(sizesAndColoursOnly);
BENCHMARK(BM_AnyMoveLeft)->Apply(sizesAndColoursOnly);
BENCHMARK(BM_AnyMoveLeftNone)->Args({9, 5})->ArgNames({"size", "colours"})->Repetitions(5)->ReportAggregatesOnly(true);
