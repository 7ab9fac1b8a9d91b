// The effects of a line bonus over nine stones started from warm pools on
// the demo board (level 4 on the recording back-end, the demo pack's clips):
// the bonus's own effect and each hit stone's burst and sound, and the clips
// handed back untimed. And the four duration queries the timeline makes for
// every explosion, headless play included. Counter: heap allocations per
// timed iteration.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/LevelScene.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/layers/EffectMovedLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/ui/accrualsEffect/AccrualsEffect.h"

namespace {

using namespace vantrel::game;

struct Scene : bench::LevelScene {
  explicit Scene(int number) : LevelScene(number) { effects = get<vantrel::graphics::layers::EffectsLayer>(); }

  std::shared_ptr<vantrel::graphics::layers::EffectsLayer> effects;
};

// A horizontal bonus in row 4 and the nine stones of the row it hits.
struct LineBonus {
  LineBonus() {
    const StoneType* colours[] = {StoneType::RED, StoneType::BLUE, StoneType::GREEN, StoneType::YELLOW,
                                  StoneType::PURPLE};
    bonus = std::make_shared<Explosion>(std::make_shared<GameStone>(StoneType::RED, 4, 4), ExplosionEffect::HORIZONTAL);
    for (int x = 0; x < 9; ++x) {
      auto child = bonus->addExplosion(std::make_shared<GameStone>(colours[x % 5], x, 4));
      child->parentExplosion = bonus;
      hits.push_back(child);
    }
  }
  std::shared_ptr<Explosion> bonus;
  std::vector<std::shared_ptr<Explosion>> hits;
};

void BM_LineBonusEffectsFromWarmPools(benchmark::State& state) {
  Scene scene(4);
  LineBonus line;
  vantrel::graphics::layers::EffectsLayer& effects = *scene.effects;
  vantrel::graphics::layers::EffectMovedLayer& layer = *effects.stoneEffects();
  // As between two frames of play: the clips go back and the juggler's
  // frame drops the armatures that left it.
  auto handBack = [&] {
    while (layer.numChildren() > 0) layer.getChildAt(layer.numChildren() - 1)->dispose();
    scene.juggler.advanceTime(0);
  };
  // Once untimed: every clip and record list at its size.
  int shown = 0;
  for (int i = 0; i < 2; ++i) {
    effects.showStoneEffect(line.bonus);
    for (const auto& hit : line.hits) effects.showStoneEffect(hit);
    shown = layer.numChildren();
    handBack();
  }
  // The bonus's own clips and at least one burst a hit stone.
  if (shown < 10) {
    state.SkipWithError("the bonus and its nine bursts were not shown");
    return;
  }
  long allocations = 0;
  for (auto _ : state) {
    const long before = testsupport::allocations;
    effects.showStoneEffect(line.bonus);
    for (const auto& hit : line.hits) effects.showStoneEffect(hit);
    allocations += testsupport::allocations - before;
    state.PauseTiming();
    if (layer.numChildren() != shown) {
      state.SkipWithError("a round showed other clips than the untimed one");
      break;
    }
    handBack();
    state.ResumeTiming();
  }
  state.counters["allocs_per_iteration"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["clips_shown"] = shown;
}
BENCHMARK(BM_LineBonusEffectsFromWarmPools);

void BM_DurationQueries(benchmark::State& state) {
  vantrel::graphics::EffectsConfiguration table;
  table.initialise();
  LineBonus line;
  Explosion crossHit(std::make_shared<GameStone>(StoneType::RED, 2, 4));
  crossHit.parentExplosion = line.bonus;
  crossHit.startEffect = StartEffect::CROSS_CHILD;
  const int query = static_cast<int>(state.range(0));
  const Explosion& child = *line.hits[7];
  const long before = testsupport::allocations;
  float sum = 0;
  for (auto _ : state) {
    switch (query) {
      case 0: sum += table.getStoneEffectDuration(child); break;
      case 1: sum += table.getChildExplodeDelay(*line.bonus, child); break;
      case 2: sum += table.getStoneStartEffectDurration(crossHit); break;
      default: sum += table.getConcreteEffectDuration(*ConcreteEffect::PUDDLE_CREATE); break;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["allocs_per_query"] =
      static_cast<double>(testsupport::allocations - before) / static_cast<double>(state.iterations());
  static const char* names[] = {"getStoneEffectDuration", "getChildExplodeDelay", "getStoneStartEffectDurration",
                                "getConcreteEffectDuration"};
  state.SetLabel(names[query]);
}
BENCHMARK(BM_DurationQueries)->DenseRange(0, 3);

// Twenty goal items flying to the panels at once, from 20 cells of the board
// to five panel points, until all have landed (60 frames a second). The
// demo pack has no goal-item clips yet; its yellow burst stands in (pooled,
// looping while it flies). Counters: clips made after the warm-up (the pool's
// idle count after landing less before), heap allocations per flight.
void BM_TwentyGoalItemsInFlight(benchmark::State& state) {
  Scene scene(4);
  vantrel::graphics::layers::EffectsLayer& effects = *scene.effects;
  const std::string clip = "jewelExplosion_yellow";
  int landed = 0;
  const vantrel::graphics::layers::EffectsLayer::StarCallback onLanding = [&](const foundation::Value&) { ++landed; };
  auto flyAll = [&] {
    landed = 0;
    for (int i = 0; i < 20; ++i) {
      const foundation::geom::Point from(static_cast<float>(64 * (i % 9) + 32), static_cast<float>(64 * (i / 9) + 32));
      const foundation::geom::Point to(static_cast<float>(700 + 40 * (i % 5)), 40);
      effects.createStarTween(from, to, 1, onLanding, foundation::Value(), nullptr,
                              vantrel::ui::accrualsEffect::AccrualsEffect::getEffect(clip), true);
    }
    while (landed < 20) scene.juggler.advanceTime(1.0f / 60);
  };
  flyAll();  // warm-up: the pool grows to twenty
  const std::size_t idle = vantrel::graphics::pools::EffectsPool::idleCount(clip);
  long made = 0;
  long allocations = 0;
  for (auto _ : state) {
    const long before = testsupport::allocations;
    flyAll();
    allocations += testsupport::allocations - before;
    made += static_cast<long>(vantrel::graphics::pools::EffectsPool::idleCount(clip)) - static_cast<long>(idle);
  }
  state.counters["clips_made"] = static_cast<double>(made);
  state.counters["allocs_per_flight"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations()) / 20.0;
}
BENCHMARK(BM_TwentyGoalItemsInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
