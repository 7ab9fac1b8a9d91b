// The effects are made again with every level and a cascade delays many of
// their steps at once: the calls come from the thread's spares, which the
// board's set-up fills, and go back there with their effect. Counts every
// operator new of this test binary.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "foundation/Cc.h"
#include "foundation/LogWatch.h"
#include "foundation/MemoryLog.h"
#include "support/CountingAllocator.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/effects/EffectStoneExplosion.h"

namespace {

using namespace vantrel::game;
namespace fx = vantrel::graphics::effects;
using testsupport::allocations;

// Delays steps with the explosion it holds; each run adds its explosion's x
// to the sum of its kind.
class Delaying : public fx::EffectStoneExplosion {
 public:
  void hold(ExplosionPtr explosion) { _explosion = std::move(explosion); }
  void later(float delay, int* sum) {
    delayedExplosion(delay, [sum](const ExplosionPtr& e) { *sum += e ? e->posX() : -1000; });
  }
};

class DelayedCallAllocation : public ::testing::Test {
 protected:
  void SetUp() override {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
  }
  void TearDown() override {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  static std::vector<ExplosionPtr> explosions(int count) {
    std::vector<ExplosionPtr> list;
    for (int x = 1; x <= count; ++x)
      list.push_back(std::make_shared<Explosion>(std::make_shared<GameStone>(StoneType::RED, x, 0)));
    return list;
  }
  lumen::animation::Juggler juggler;
};

TEST_F(DelayedCallAllocation, ACascadesDelayedStepsTakeTheSpareCallsAndMakeNone) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  constexpr int CASCADE = 120;
  fx::BaseEffect::keepSpareCalls(CASCADE + 8);
  const auto stones = explosions(CASCADE);
  int sum = 0;
  int expected = 0;
  for (const auto& e : stones) expected += e->posX();
  {
    // First use of the roots and of the kept lists, apart from the count.
    auto warm = std::make_shared<Delaying>();
    warm->hold(stones[0]);
    warm->later(0.1f, &sum);
    juggler.advanceTime(0.2f);
    sum = 0;
  }
  const std::size_t spares = fx::BaseEffect::spareCalls();
  ASSERT_GE(spares, static_cast<std::size_t>(CASCADE));

  auto effect = std::make_shared<Delaying>();
  const long before = allocations.load();
  for (int i = 0; i < CASCADE; ++i) {
    effect->hold(stones[static_cast<std::size_t>(i)]);
    effect->later(0.05f + 0.01f * static_cast<float>(i % 7), &sum);
  }
  for (int step = 0; step < 20; ++step) juggler.advanceTime(0.05f);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(sum, expected);
  EXPECT_EQ(fx::BaseEffect::spareCalls(), spares - CASCADE);

}

TEST_F(DelayedCallAllocation, AGoneEffectsCallsServeTheNextLevelsEffectAsNewOnes) {
  fx::BaseEffect::keepSpareCalls(8);
  const auto stones = explosions(5);
  auto effect = std::make_shared<Delaying>();
  int done = 0;
  effect->hold(stones[1]);
  effect->later(0.1f, &done);
  juggler.advanceTime(0.2f);
  ASSERT_EQ(done, 2);
  // The level ends with a step still waiting: it never runs, and the calls
  // go back to the spares, from which the next level's effect takes them.
  int gone = 0;
  effect->hold(stones[0]);
  effect->later(0.5f, &gone);
  const std::size_t spares = fx::BaseEffect::spareCalls();
  effect.reset();
  EXPECT_EQ(fx::BaseEffect::spareCalls(), spares + 1);
  // Each as new: it runs once, at its own delay, with its own explosion.
  std::vector<std::shared_ptr<Delaying>> next{std::make_shared<Delaying>(), std::make_shared<Delaying>()};
  int again = 0;
  for (const auto& e : next) {
    e->hold(stones[4]);
    e->later(0.2f, &again);
  }
  juggler.advanceTime(0.15f);
  EXPECT_EQ(again, 0);
  juggler.advanceTime(0.1f);
  EXPECT_EQ(again, 10);
  juggler.advanceTime(1);
  EXPECT_EQ(again, 10);
  EXPECT_EQ(gone, 0);
}

// An effect the table lacks is told once a process, first maybe in a move:
// the line is put together in place and the logger copies it into the room
// it keeps, so telling it takes no block. The line reads as it always has.
TEST(EffectsTableAllocation, AnUnboundEffectsWarningTakesNoBlock) {
  vantrel::graphics::EffectsConfiguration table;
  table.initialise();
  // Only the log sink, as in a game's move: a watcher or the echo formats
  // every line anew.
  const bool echo = Cc::echoToStderr();
  Cc::setEchoToStderr(false);
  auto watcher = foundation::setLogWatcher(nullptr);
  foundation::MemoryLog& log = foundation::MemoryLog::instance();
  (void)log.lines();
  log.keepRoom();
  // The thread's logger, warmed by a line as long.
  Cc::warnch("EffectsTableAllocation", std::string_view("a line past a string's own room, as the warning is"));
  const long before = allocations.load();
  EXPECT_EQ(table.getConcreteEffectDuration(*ConcreteEffect::WAND), 0.0f);
  EXPECT_EQ(allocations.load() - before, 0);
  foundation::setLogWatcher(std::move(watcher));
  Cc::setEchoToStderr(echo);
  EXPECT_EQ(log.lines().back(), "[EffectsConfiguration]No cell effect for wand: 0 s \n");
}

}  // namespace
