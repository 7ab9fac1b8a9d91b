#include "TweenFixture.h"
#include "display/tween/TweenTimeline.h"
#include "support/CountingAllocator.h"

using namespace tween;
using testsupport::allocations;
using tweentest::Box;

class TweenAllocation : public tweentest::TweenTest {};

// Warm frames of running tweens, a timeline, completions, delayed calls that
// fire and the garbage pass allocate nothing.
TEST_F(TweenAllocation, WarmFramesAllocateNothing) {
  std::vector<std::shared_ptr<Box>> boxes;
  for (int i = 0; i < 300; ++i) {
    boxes.push_back(std::make_shared<Box>());
    auto v = repeatTo("x", 100, i % 3 == 0 ? -1 : 0, true);
    v->prop("progress", 5).onUpdate(foundation::Callback<void()>::lambda([] {}));
    RepeatTween::to(boxes.back(), 0.5f + static_cast<float>(i % 7), v);
  }
  auto tl = TweenTimeline::create();
  // Side by side: a tween builds its property records when it starts, so
  // every one has started before the measured frames.
  for (int i = 0; i < 10; ++i) tl->insert(Tween::to(boxes[static_cast<std::size_t>(i)], 0.3f + 0.2f * i, to("y", 5)));
  int fired = 0;
  auto count = foundation::Callback<void()>::lambda([&] { ++fired; });
  for (int i = 0; i < 50; ++i) RepeatTween::delayedCall(0.02f * static_cast<float>(i), count);
  step(0.016f, 3);
  const long before = allocations.load();
  step(0.016f, 120);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(fired, 50);
}
