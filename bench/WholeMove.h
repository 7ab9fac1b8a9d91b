#pragma once
// One whole move per iteration on a level: the seeded player's swap, its
// explosions, falls and cascades, until the board has settled. A level is
// built afresh (untimed, from the next seed) when it has ended or has no move
// left, so boards come from many seeds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include "pollek/support/PlayedLevel.h"
#include "vantrel/DataSources.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"

namespace benchsupport {

// Set by a benchmark that counts the program's allocations: each move's
// count is then reported (allocs/move, and the moves that allocated).
inline const std::atomic<long>* countedAllocations = nullptr;

// The calling thread's CPU time, as the benchmark's own CPU column counts it.
inline double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The timed part of a move, kept out of line so that a profiler can count it
// alone: valgrind --tool=callgrind --collect-atstart=no
// --toggle-collect='benchsupport::playMove*'.
[[gnu::noinline]] inline void playMove(playtest::PlayedLevel& played, const vantrel::game::GameStonePtr& stone,
                                       const vantrel::game::Direction* direction) {
  played.drag(stone, direction);
  played.settle();
}

inline void wholeMoves(benchmark::State& state, const vantrel::DataSources& level, int number) {
  using namespace playtest;
  using namespace vantrel::game;
  generators::RandomGenerator choice;
  choice.initSeed(number);
  std::unique_ptr<PlayedLevel> played;
  int seed = 1;
  long frames = 0;
  std::uint64_t walked = 0;
  long allocations = 0;
  long allocatingMoves = 0;
  std::vector<double> moveTimes;
  moveTimes.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    state.PauseTiming();
    PlayedLevel::CombinationList moves;
    while (!played || played->status() != 0 || played->movesLeft() <= 0 ||
           (moves = played->field->findPossibleCombination(directionRules::RULE_EQUAL_TYPE::instance)).empty()) {
      played.reset();
      played = std::make_unique<PlayedLevel>(level, number, seed++);
      // The tests' trace of every cascade end is no part of a move.
      played->traceCascades = false;
      played->settle();
    }
    const auto& move = moves[static_cast<std::size_t>(choice.nextInt(static_cast<int>(moves.size())))];
    GameStonePtr stone = move->stone()->sharedFromThis<GameStone>();
    const Direction* direction = move->direction();
    moves.clear();
    const int before = played->timeline->currentFrame();
    const std::uint64_t walkedBefore = played->timeline->framesWalked();
    state.ResumeTiming();
    const long allocationsBefore = countedAllocations ? countedAllocations->load() : 0;
    const double start = threadSeconds();
    playMove(*played, stone, direction);
    benchmark::DoNotOptimize(played->field.get());
    moveTimes.push_back(threadSeconds() - start);
    if (countedAllocations) {
      const long made = countedAllocations->load() - allocationsBefore;
      allocations += made;
      allocatingMoves += made > 0 ? 1 : 0;
    }
    frames += played->timeline->currentFrame() - before;
    walked += played->timeline->framesWalked() - walkedBefore;
  }
  state.counters["frames/move"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  // The frames that walked the each-frame list (the rest only counted).
  state.counters["walked/move"] = benchmark::Counter(static_cast<double>(walked), benchmark::Counter::kAvgIterations);
  state.counters["boards"] = seed - 1;
  if (countedAllocations) {
    state.counters["allocs/move"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["allocating_moves"] = static_cast<double>(allocatingMoves);
  }
  if (!moveTimes.empty()) {
    std::sort(moveTimes.begin(), moveTimes.end());
    const auto at = [&](double share) {
      return moveTimes[std::min(moveTimes.size() - 1, static_cast<std::size_t>(share * static_cast<double>(moveTimes.size())))] * 1e6;
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p90_us"] = at(0.9);
  }
}

// Registers `run` once for each 9x9 demo level (its number the argument),
// 2000 moves each.
inline void registerNineByNine(const char* name, void (*run)(benchmark::State&)) {
  for (const int number : playtest::demoLevelNumbers()) {
    const auto level = playtest::demoLevel(number);
    const auto& size = level->levelSize();
    if (!size || size->width != 9 || size->height != 9) continue;
    benchmark::RegisterBenchmark(name, run)->Arg(number)->Unit(benchmark::kMicrosecond)->Iterations(2000);
  }
}

}  // namespace benchsupport
