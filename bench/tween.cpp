// The tween clock's frame step with 1000 live tweens on display-like
// objects, and 10 000 delayed calls scheduled with half of them cancelled.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/game/Delayed.h"
#include "display/tween/DisplayProperties.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/RepeatTweenVars.h"
#include "display/tween/easing/Back.h"
#include "display/tween/easing/BackIn.h"
#include "display/tween/easing/BackInOut.h"
#include "display/tween/easing/BackOut.h"
#include "display/tween/easing/Cubic.h"
#include "display/tween/easing/Linear.h"
#include "display/tween/easing/Power1.h"
#include "display/tween/easing/Sine.h"
#include "tests/support/CountingAllocator.h"


namespace {

// A display object's six properties behind accessors, as the display list has them.
class Sprite : public foundation::Object {
 public:
  float x() const { return _x; }
  void x(float v) { _x = v; }
  float y() const { return _y; }
  void y(float v) { _y = v; }
  float scaleX() const { return _sx; }
  void scaleX(float v) { _sx = v; }
  float scaleY() const { return _sy; }
  void scaleY(float v) { _sy = v; }
  float rotation() const { return _r; }
  void rotation(float v) { _r = v; }
  float alpha() const { return _a; }
  void alpha(float v) { _a = v; }

 private:
  float _x = 0, _y = 0, _sx = 1, _sy = 1, _r = 0, _a = 1;
};

[[maybe_unused]] const bool spriteProperties = tween::registerDisplayProperties<Sprite>();

const tween::easing::Ease* const kEases[] = {tween::easing::Linear::easeNone, tween::easing::Power1::easeOut,
                                              tween::easing::Cubic::easeInOut, tween::easing::Sine::easeIn,
                                              tween::easing::Back::easeOut};
const char* const kProps[] = {"x", "y", "scaleX", "scaleY", "rotation", "alpha"};

struct Scene {
  lumen::animation::Juggler juggler;
  std::vector<std::shared_ptr<Sprite>> sprites;

  explicit Scene(unsigned seed, int count) {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> duration(0.2f, 3.0f), value(-500, 500);
    for (int i = 0; i < count; ++i) {
      sprites.push_back(std::make_shared<Sprite>());
      auto v = std::make_shared<tween::RepeatTweenVars>();
      v->yoyo(true);
      v->setRepeat(-1);
      const int props = 1 + static_cast<int>(rng() % 3);
      for (int p = 0; p < props; ++p) v->prop(kProps[rng() % 6], value(rng));
      v->ease(kEases[rng() % 5]);
      if (rng() % 4 == 0) v->setDelay(duration(rng) / 4);
      tween::RepeatTween::to(sprites.back(), duration(rng), v);
    }
  }
  ~Scene() {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
};

// One frame of the tween clock with 1000 live tweens, warm (every tween
// started); the scene changes every repetition so no layout is learnt.
void BM_AdvanceThousandTweens(benchmark::State& state) {
  unsigned seed = 1;
  long frames = 0, allocs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>(seed++, 1000);
    for (int i = 0; i < 60; ++i) scene->juggler.advanceTime(1.0f / 60);  // warm: every tween has started
    const long before = testsupport::allocations.load();
    state.ResumeTiming();
    for (int i = 0; i < 100; ++i) scene->juggler.advanceTime(1.0f / 60);
    state.PauseTiming();
    allocs += testsupport::allocations.load() - before;
    frames += 100;
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["frame_us"] = benchmark::Counter(static_cast<double>(frames) * 1e-6,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_AdvanceThousandTweens)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

struct Target {
  int hits = 0;
  void fire() { ++hits; }
};

// 10 000 delayed calls on 5000 objects (two each, random delays), the calls of
// every other object cancelled with a callback made afresh, then run out.
void BM_DelayedCallsHalfCancelled(benchmark::State& state) {
  unsigned seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>(seed, 0);
    std::vector<Target> targets(5000);
    std::mt19937 rng(seed++);
    std::uniform_real_distribution<float> delay(0, 2);
    state.ResumeTiming();
    for (int i = 0; i < 10000; ++i)
      vantrel::game::Delayed::call0(delay(rng),
                                    foundation::Callback<void()>(&targets[static_cast<std::size_t>(i % 5000)], &Target::fire));
    for (std::size_t i = 0; i < targets.size(); i += 2)
      vantrel::game::Delayed::killCallsTo(foundation::Callback<void()>(&targets[i], &Target::fire));
    for (int f = 0; f < 130; ++f) scene->juggler.advanceTime(1.0f / 60);
    state.PauseTiming();
    int hits = 0;
    for (const Target& t : targets) hits += t.hits;
    if (hits != 5000) state.SkipWithError("wrong number of calls");
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DelayedCallsHalfCancelled)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
