// Swaps, shuffles and the explosion of a stone that stays play every move:
// once their pools are warm they must not allocate. Counts every operator
// new of this test binary.
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/geom/Rectangle.h"
#include "support/CountingAllocator.h"
#include "vantrel/animators/AnimatorsFixture.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/core/controllers/motion/MotionMove.h"
#include "vantrel/game/timeline/actions/view/MotionMoveActionView.h"
#include "vantrel/game/timeline/actions/view/PlayAnimationAction.h"
#include "vantrel/game/timeline/actions/view/DummySwapViewAction.h"
#include "vantrel/game/timeline/actions/view/RegularSwapViewAction.h"

namespace animatortest {
namespace {

using namespace vantrel::game::timeline::actions::view;
using testsupport::allocations;

class AnimatorAllocation : public AnimatorsTest {
 protected:
  void swaps(RegularSwapViewAction& regular, DummySwapViewAction& dummy) {
    run(regular);
    step(0.05f, 8);
    run(dummy);
    step(0.05f, 14);
  }
  void shuffle(const std::vector<vantrel::game::GameStonePtr>& stones) {
    const foundation::geom::Rectangle rect{0, 0, 128, 64};
    layer->shuffleStones(stones, false, rect);
    step(0.05f, 32);
    layer->shuffleStones(stones, true, rect);
    step(0.05f, 12);
  }
};

TEST_F(AnimatorAllocation, SwapsAndShufflesAllocateNothingOnceWarm) {
  viewsOf({"RBGY"});
  RegularSwapViewAction regular(stoneAt(0), stoneAt(1), 0.3f);
  DummySwapViewAction dummy(stoneAt(2), stoneAt(3));
  const std::vector<vantrel::game::GameStonePtr> stones{stoneAt(0), stoneAt(1), stoneAt(2), stoneAt(3)};
  swaps(regular, dummy);  // grows the pools and the juggler's list
  shuffle(stones);
  const long before = allocations.load();
  testsupport::trapAllocations = std::getenv("ANIMATOR_TRAP") != nullptr;
  swaps(regular, dummy);
  shuffle(stones);
  testsupport::trapAllocations = false;
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_FLOAT_EQ(view(1, 0).x(), centre(1));
}

TEST_F(AnimatorAllocation, AnExplosionThatLeavesTheStoneAllocatesNothingOnceWarm) {
  viewsOf({"RB"});
  layer->explodeStone(stoneAt(0), true);
  step(0.1f, 7);
  const long before = allocations.load();
  testsupport::trapAllocations = std::getenv("ANIMATOR_TRAP") != nullptr;
  layer->explodeStone(stoneAt(0), true);
  step(0.1f, 7);
  testsupport::trapAllocations = false;
  EXPECT_EQ(allocations.load() - before, 0);
}

// A process's first motion level: the set-up made the step table and the
// animation names, so a step's animation, named in a string of its own,
// makes nothing.
TEST(MotionNamesAllocation, AStepsAnimationNamesAreMadeAtTheSetUp) {
  MotionMoveActionView::keepNames();
  using vantrel::game::Direction;
  using vantrel::game::core::controllers::motion::MotionMove;
  std::vector<std::string> names{"motion_stone_collect", "_blocker"};
  for (const Direction* direction : Direction::NORMAL)
    for (const char* mark : {"", MotionMove::TYPE_START, MotionMove::TYPE_LINE, MotionMove::TYPE_END, "_blocker"})
      names.push_back(std::string(direction->name()) + mark);
  const long before = allocations.load();
  for (const std::string& name : names) PlayAnimationAction action(nullptr, name, 0.f, false);
  const float line = MotionMoveActionView::DURATIONS().at(MotionMove::TYPE_LINE);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_FLOAT_EQ(line, 0.37f);
}

}  // namespace
}  // namespace animatortest
