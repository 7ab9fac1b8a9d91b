// Frames of a level on the recording back-end with the demo pack's graphics,
// on m3's headless wiring. BM_PreparationFrame: one frame of the level's
// warm-up tasks (30 armatures, then 60 effect clips a frame), the pools
// emptied and queued again, untimed, whenever they are full. BM_CascadeFrame:
// one display frame of demo level 4 (9 x 9) while a move's cascade runs:
// the model's timeline, the view actions and tweens, the board's views
// brought up to date and the frame drawn; the seeded player's next move is
// made, untimed, whenever the board rests. Counters: the longest and the
// median frame in milliseconds over every timed frame, and their number.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/LevelScene.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/state/loadTasks/WarmUpArmaturePool.h"
#include "vantrel/state/loadTasks/WarmUpEffectPool.h"

namespace {

using Clock = std::chrono::steady_clock;
using vantrel::graphics::pools::ArmaturePool;
using vantrel::graphics::pools::EffectsPool;

struct FrameTimes {
  std::vector<double> ms;
  void add(Clock::time_point from) { ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - from).count()); }
  void report(benchmark::State& state) {
    if (ms.empty()) return;
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    state.counters["longest_ms"] = sorted.back();
    state.counters["median_ms"] = sorted[sorted.size() / 2];
    state.counters["frames"] = static_cast<double>(sorted.size());
  }
};

using Stage = bench::GraphicsStage;

void queueAgain(Stage& stage) {
  EffectsPool::reset();
  ArmaturePool::reset();
  auto& assets = stage.graphics->assets();
  EffectsPool::init(assets.poolConfig(), assets.effectsClassMap());
  ArmaturePool::init(assets.poolConfig());
}

void BM_PreparationFrame(benchmark::State& state) {
  Stage stage;
  queueAgain(stage);
  FrameTimes times;
  for (auto _ : state) {
    if (ArmaturePool::ready() && EffectsPool::ready()) {
      state.PauseTiming();
      queueAgain(stage);
      state.ResumeTiming();
    }
    const auto from = Clock::now();
    if (!ArmaturePool::ready())
      ArmaturePool::warmUpNext(vantrel::state::loadTasks::WarmUpArmaturePool::COUNT_PER_FRAME);
    else
      EffectsPool::warmUpNext(vantrel::state::loadTasks::WarmUpEffectPool::COUNT_PER_FRAME);
    times.add(from);
  }
  times.report(state);
  state.counters["armatures_queued"] = ArmaturePool::totalCount();
  state.counters["clips_queued"] = EffectsPool::totalCount();
}
BENCHMARK(BM_PreparationFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_CascadeFrame(benchmark::State& state) {
  Stage stage;
  m3::ContentPack pack(M3_BENCH_CONTENT_DIR);
  auto source = pack.load(4);
  m3::HeadlessGame::prepare(*source);
  auto game = std::make_unique<m3::HeadlessGame>(*source, 4, 1);
  auto scene = std::make_unique<m3::BoardScene>(*game, *stage.root, 0.f, 0.f);
  vantrel::game::generators::RandomGenerator choice;
  choice.initSeed(7);
  FrameTimes times;
  constexpr float FRAME = 1.0f / 60.0f;
  int moves = 0;
  for (auto _ : state) {
    if (!game->busy()) {
      state.PauseTiming();
      // A level that ended starts again, so that every timed frame is a cascade's.
      if (game->status() != 0 || !game->playRandomMove(choice)) {
        scene.reset();
        game.reset();
        game = std::make_unique<m3::HeadlessGame>(*source, 4, 1 + moves);
        scene = std::make_unique<m3::BoardScene>(*game, *stage.root, 0.f, 0.f);
        game->playRandomMove(choice);
      }
      ++moves;
      state.ResumeTiming();
    }
    const auto from = Clock::now();
    game->displayFrame(FRAME);
    scene->sync(FRAME);
    stage.engine.step(FRAME);
    times.add(from);
  }
  times.report(state);
  state.counters["moves"] = moves;
  scene.reset();
  game.reset();
}
BENCHMARK(BM_CascadeFrame)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace

BENCHMARK_MAIN();
