// The swaps' pictures on the display clock: both views slide, a swap that
// makes nothing slides back, and wherever a move is cut short the view is
// left on its cell.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "vantrel/animators/AnimatorsFixture.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/timeline/actions/view/BlockedSwapViewAction.h"
#include "vantrel/game/timeline/actions/view/DummySwapViewAction.h"
#include "vantrel/game/timeline/actions/view/MergeSwapViewAction.h"
#include "vantrel/game/timeline/actions/view/OneDummySwapViewAction.h"
#include "vantrel/game/timeline/actions/view/RegularSwapViewAction.h"

namespace animatortest {
namespace {

using namespace vantrel::game::timeline::actions::view;
using vantrel::game::Direction;
using vantrel::graphics::wrapperAnimators::StoneMoveAnimator;

using Stone = std::shared_ptr<vantrel::game::GameStone>;

struct Probe {
  float at;      // seconds after the action ran
  float first;   // x of the first stone's view (cell 0)
  float second;  // x of the second stone's view (cell 1)
};

struct Case {
  const char* name;
  std::function<std::shared_ptr<BaseActionView>(Stone, Stone)> make;
  std::vector<Probe> probes;
};

class SwapViewsTest : public AnimatorsTest {};

TEST_F(SwapViewsTest, ViewsFollowEachKindOfSwapAndEndOnTheirCells) {
  const float one = centre(0), two = centre(1), middle = (one + two) / 2;
  const Case cases[] = {
      // The model has exchanged the stones: each view comes from the other's cell.
      {"regular",
       [](Stone a, Stone b) { return std::make_shared<RegularSwapViewAction>(a, b, 0.3f); },
       {{0, two, one}, {0.15f, two + (one - two) * 0.75f, one + (two - one) * 0.75f}, {0.7f, one, two}}},
      {"regular of no length",
       [](Stone a, Stone b) { return std::make_shared<RegularSwapViewAction>(a, b, 0); },
       {{0, one, two}}},
      {"dummy",
       [](Stone a, Stone b) { return std::make_shared<DummySwapViewAction>(a, b); },
       {{0.3f, two, one}, {0.45f, two + (one - two) * 0.75f, one + (two - one) * 0.75f}, {0.7f, one, two}}},
      {"one dummy",
       [](Stone a, Stone b) { return std::make_shared<OneDummySwapViewAction>(a, b); },
       {{0.3f, two, two}, {0.7f, one, two}}},
      {"merge",
       [](Stone a, Stone b) { return std::make_shared<MergeSwapViewAction>(a, b); },
       {{0.3f, one, two}, {0.7f, middle, middle}}},
      {"blocked to the right",
       [](Stone a, Stone) { return std::make_shared<BlockedSwapViewAction>(a, Direction::RIGHT); },
       {{0.15f, one + 10, two}, {0.4f, one, two}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    viewsOf({"RB"});
    auto action = c.make(stoneAt(0), stoneAt(1));
    run(*action);
    float played = 0;
    for (const Probe& probe : c.probes) {
      // Small frames up to the probe's time.
      while (played + 0.01f < probe.at) {
        step(0.01f);
        played += 0.01f;
      }
      SCOPED_TRACE(probe.at);
      EXPECT_NEAR(view(0, 0).x(), probe.first, 1.5f);
      EXPECT_NEAR(view(1, 0).x(), probe.second, 1.5f);
      EXPECT_FLOAT_EQ(view(0, 0).y(), 32);
    }
    step(0.5f);
    EXPECT_EQ(view(0, 0).currentAnimator(), nullptr);
    EXPECT_EQ(view(1, 0).currentAnimator(), nullptr);
    if (std::string(c.name) == "merge") {
      EXPECT_EQ(view(0, 0).parent(), layer->topLayer().get());
    }
    layer.reset();
  }
  // Every animator went back to its pool.
  EXPECT_GE(StoneMoveAnimator::poolSize(), 2u);
}

TEST_F(SwapViewsTest, ASwapCutShortLeavesBothViewsOnTheirCells) {
  viewsOf({"RB"});
  DummySwapViewAction dummy(stoneAt(0), stoneAt(1));
  run(dummy);
  step(0.1f, 4);
  ASSERT_GT(view(0, 0).x(), centre(0) + 10);
  // A fall, say, takes the first view over; the second is stopped outright.
  view(0, 0).currentAnimator(nullptr);
  layer->getStoneWrapper(stoneAt(1).get())->currentAnimator(nullptr);
  EXPECT_FLOAT_EQ(view(0, 0).x(), centre(0));
  EXPECT_FLOAT_EQ(view(1, 0).x(), centre(1));
  step(0.1f, 5);
  EXPECT_FLOAT_EQ(view(0, 0).x(), centre(0));
  EXPECT_EQ(StoneMoveAnimator::poolSize(), 2u);
}

TEST_F(SwapViewsTest, WithoutStoneViewsNothingMoves) {
  board({"RB"});
  stonelayertest::TestLayer headless;
  headless.wire(table.get(), nullptr);
  level.stonesLayer = &headless;
  RegularSwapViewAction swap(stoneAt(0), stoneAt(1), 0.3f);
  run(swap);
  EXPECT_EQ(StoneMoveAnimator::poolSize(), 0u);
  EXPECT_TRUE(headless.wrappers().empty());
}

}  // namespace
}  // namespace animatortest
