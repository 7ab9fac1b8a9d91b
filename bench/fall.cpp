// Falls on a 9 x 9 board: one gravity step, and the whole refill after a
// third of the board (its three middle rows) was cleared, with spawn cells
// along the top. Each step is completed at once, as on the headless board.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "foundation/Value.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/stonesComponents/DropData.h"

namespace {

using namespace vantrel::game;

// Side of the board in cells. clearThird names rows 3 to 5 outright, so those rows are the middle
// third only while this is 9.
constexpr int SIZE = 9;

// A repeatable supply of stones: the kind depends only on how many stones were asked for before,
// not on the cell, so two runs that ask in the same order get the same colours.
class CyclingGenerator : public generators::GeneratorContainer {
 public:
  StonePtr nextFallStone(int x, int y) override {
    const auto& kinds = StoneType::regularsTypes();
    // The counter picks one of the first five kinds and wraps: requests 0 to 4 give kinds 0 to 4,
    // and request 5 gives kind 0 again. The kinds table must hold at least five entries.
    return std::make_shared<GameStone>(kinds[_next++ % 5], x, y);
  }
  StonePtr nextStartStone(int x, int y, const StoneEffect*) override { return nextFallStone(x, y); }
  StonePtr getShuffleStone(int x, int y) override { return nextFallStone(x, y); }
  // From here on the overrides answer null or do nothing, so a caller that reached one would get
  // no stone, not one from the cycle.
  const StoneType* getStoneTypeForCombination(Combination&, bool) override { return nullptr; }
  void increaseAvailableCounters(GameStone*) override {}
  void decreaseAvailableCounters(GameStone*) override {}
  void dispose() override {}
  const StoneType* getPatternStoneType(int) override { return nullptr; }
  StonePtr getRune(bool, bool) override { return nullptr; }
  std::shared_ptr<StoneList> getSpecialArrowThumbnailStones(int, int) override { return nullptr; }

 private:
  // Start and shuffle stones are forwarded to nextFallStone, so they advance this same count.
  std::size_t _next = 0;
};

// The board's services that falls never reach are left empty.
const char* const unusedServices[] = {
    "com.tramlo.vantrel.game.CombinationFinder",
    "com.tramlo.vantrel.game.CombinationHintFinder",
    "com.tramlo.vantrel.game.BonusCollector",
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
};

// Maps a ready object under the class T. Callers spell T out, which is how the CyclingGenerator
// gets filed under GeneratorContainer, the class it stands for, and not under its own.
template <class T>
void mapValue(inject::Injector& injector, const std::shared_ptr<T>& value) {
  injector.map(inject::reflection::classOf<T>())
      .toValue(foundation::Value(std::static_pointer_cast<foundation::Object>(value)));
}

struct FallBench {
  FallBench() {
    auto& registry = inject::reflection::ClassRegistry::instance();
    injector = std::make_shared<inject::Injector>();
    // Every mapping is made before the field and the finder are instantiated, because the injector
    // supplies them from what is mapped at that moment.
    for (const char* name : unusedServices) injector->map(registry.resolve(name)).toValue(foundation::Value());
    injector->map<FieldTable>().toSingleton<FieldTable>();
    auto counter = std::make_shared<StoneCounter>();
    mapValue<StoneCounter>(*injector, counter);
    mapValue<LevelCounter>(*injector, std::make_shared<LevelCounter>());
    mapValue<generators::GeneratorContainer>(*injector, std::make_shared<CyclingGenerator>());
    mapValue<controllers::MirrorController>(*injector, std::make_shared<controllers::MirrorController>());
    auto random = std::make_shared<generators::RandomGenerator>();
    // A fixed seed keeps the random choices the same from run to run.
    random->initSeed(11);
    mapValue<generators::RandomGenerator>(*injector, random);
    mapValue<vantrel::FieldBuilderDO>(*injector, std::make_shared<vantrel::FieldBuilderDO>());
    field = injector->instantiateUnmapped<GameField>();
    // The counter gets the table as a raw pointer. The singleton mapping makes it the same table
    // the injector gives to others.
    counter->fieldTable(injector->getInstance<FieldTable>().get());
    field->setLevelSize(SIZE, SIZE);
    field->setActiveSize(SIZE, SIZE);
    const auto& kinds = StoneType::regularsTypes();
    // Neighbours never share a kind: a step right adds 3 and a step down adds 1, modulo 5. Cells
    // (0,0), (1,0) and (2,0) get kinds 0, 3 and 1, and (0,1) gets 1, so the board starts without
    // matches.
    for (int x = 0; x < SIZE; ++x)
      for (int y = 0; y < SIZE; ++y)
        field->getCell(x, y)->putStone(std::make_shared<GameStone>(kinds[(x * 3 + y) % 5], x, y));
    // Row 0 gets its drop data before findSpawnPoint looks for spawn cells below.
    for (int x = 0; x < SIZE; ++x)
      field->getCell(x, 0)->dropData =
          std::make_shared<stonesComponents::DropData>(CellDropArrowType::REGULAR, nullptr);
    finder = injector->instantiateUnmapped<StepStonePathFinder>();
    // The finder takes the field as a raw pointer and needs it before the two set-up calls that
    // follow.
    finder->setField(field.get());
    finder->buildTeleportsDirections();
    finder->findSpawnPoint();
    counter->update();
  }
  // The finder goes before the field it points to, and the injector is torn down last.
  ~FallBench() {
    finder.reset();
    field.reset();
    injector->teardown();
  }

  // Replaces 27 of the 81 stones with EMPTY ones, so the cells still hold a stone object. The
  // finder's cached directions are reset afterwards because the stones were changed without its
  // knowledge.
  void clearThird() {
    for (int x = 0; x < SIZE; ++x)
      for (int y = 3; y < 6; ++y)
        field->getCell(x, y)->putStone(std::make_shared<GameStone>(StoneType::EMPTY, x, y));
    finder->resetPrimaryDirectionsCache();
  }

  // One step, completed at once; answers how many stones moved.
  std::size_t step() {
    const auto& moved = finder->findStonesPaths();
    for (const GameStonePtr& stone : moved) {
      // Items go back to the pool before the list is cleared. If the list kept them, the next step
      // would release them a second time.
      PathItemPool::releasePathItems(stone->movePath);
      stone->movePath.clear();
      stone->finishFall = true;
      if (stone->spawnedCell) {
        // The cell is unlocked first, since the stone's pointer to it is dropped on the next line.
        stone->spawnedCell->spawnLocked = false;
        stone->spawnedCell = nullptr;
      }
    }
    return moved.size();
  }

  // Counts only steps that moved something; the last, idle step ends the loop. A board already at
  // rest gives 0.
  int refill() {
    int steps = 0;
    while (step() > 0) ++steps;
    return steps;
  }

  std::shared_ptr<inject::Injector> injector;
  std::shared_ptr<GameField> field;
  std::shared_ptr<StepStonePathFinder> finder;
};

// A full board where nothing can move: the cost of looking.
void BM_FallStepAtRest(benchmark::State& state) {
  FallBench bench;
  // Brings the board to rest, so each timed step is a search that finds nothing to complete.
  bench.refill();
  for (auto _ : state) benchmark::DoNotOptimize(bench.step());
}
BENCHMARK(BM_FallStepAtRest);

// The first step after the clear: every stone above the hole moves and the
// top row spawns.
void BM_FallStepAfterClear(benchmark::State& state) {
  FallBench bench;
  bench.refill();
  for (auto _ : state) {
    state.PauseTiming();
    // The clear and the rest of the refill stay outside the timing. Each round therefore times one
    // step from a full board with the same hole, though the colours shift as the generator runs
    // on.
    bench.clearThird();
    state.ResumeTiming();
    benchmark::DoNotOptimize(bench.step());
    state.PauseTiming();
    bench.refill();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FallStepAfterClear);

// Clear a third, then step until the board is full again.
void BM_FallRefillThird(benchmark::State& state) {
  FallBench bench;
  bench.refill();
  int steps = 0;
  for (auto _ : state) {
    // Here the clear is timed too, including its 27 new EMPTY stones.
    bench.clearThird();
    steps = bench.refill();
  }
  // The step count of the last round, not an average.
  state.counters["steps"] = steps;
}
BENCHMARK(BM_FallRefillThird);

}  // namespace
