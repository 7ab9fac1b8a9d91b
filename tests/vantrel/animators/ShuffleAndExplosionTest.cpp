// The shuffle swirls the views round the board's centre and flies them home;
// an exploding plain view leaves at once.
#include <gtest/gtest.h>

#include <cmath>

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "foundation/geom/Rectangle.h"
#include "vantrel/animators/AnimatorsFixture.h"
#include "vantrel/graphics/gfx/SimpleStoneGfx.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace animatortest {
namespace {

using vantrel::graphics::StoneWrapper;
using vantrel::graphics::gfx::SimpleStoneGfx;
using vantrel::graphics::layers::StoneLayer;
using vantrel::graphics::pools::ArmaturePool;
using vantrel::graphics::wrapperAnimators::ShuffleAnimator;

class ShuffleTest : public AnimatorsTest {
 protected:
  // Walks the model's table row by row, so the list follows the cells as they stand now; called
  // again after the stones have been swapped, it gives them in their new order.
  std::vector<vantrel::game::GameStonePtr> all() const {
    std::vector<vantrel::game::GameStonePtr> stones;
    for (int y = 0; y < table->height(); ++y)
      for (int x = 0; x < table->width(); ++x) stones.push_back(stone(x, y));
    return stones;
  }
  // The board's rectangle; the swirl's centre lies 32 units right of and
  // below its middle.
  const foundation::geom::Rectangle rect{0, 0, 128, 128};
  // The rectangle's middle is 128 / 2 = 64 on both axes, and 64 + 32 = 96; the ring's distances
  // are measured from here.
  const float cx = 96, cy = 96;
};

TEST_F(ShuffleTest, ViewsSwirlOnTheRingShrunkThenFlyHomeAtFullSize) {
  viewsOf({"RBG", "BGR", "GRB"});
  // With false the views leave for the swirl; the same call with true, further down, sends them
  // home.
  layer->shuffleStones(all(), false, rect);
  for (const auto& [stone, view] : layer->wrappers()) {
    EXPECT_EQ(view->parent(), layer->shuffleLayer().get());
    EXPECT_NE(dynamic_cast<ShuffleAnimator*>(view->currentAnimator()), nullptr);
  }
  // 32 steps of 0.05 s make 1.6 s.
  step(0.05f, 32);  // past the longest delay and the swirl
  int turned = 0;
  for (const auto& [stone, view] : layer->wrappers()) {
    const float distance = std::hypot(view->x() - cx, view->y() - cy);
    EXPECT_GT(distance, ShuffleAnimator::SHUFFLE_RADIUS - 15);
    EXPECT_LT(distance, ShuffleAnimator::SHUFFLE_RADIUS + 15);
    EXPECT_LT(view->scaleX(), 0.9f);
    EXPECT_GE(view->scaleX(), 0.8f);
    // The comparison adds 0 or 1 per view. One turned view is enough, since a view may stand at
    // rotation 0 at the moment it is looked at.
    turned += view->rotation() != 0;
  }
  EXPECT_GT(turned, 0);

  // The model's shuffle has moved the stones; the way back takes each view
  // to its stone's new cell.
  table->swapStones(stone(0, 0), stone(2, 2));
  table->swapStones(stone(1, 0), stone(0, 1));
  layer->shuffleStones(all(), true, rect);
  // 0.3 s into the flight the view of the stone now in cell (0, 0) must still be more than a unit
  // off; 0.3 s later it must be home. Together the two checks show a flight and not a jump.
  step(0.05f, 6);
  EXPECT_GT(std::hypot(view(0, 0).x() - centre(0), view(0, 0).y() - centre(0)), 1);
  step(0.05f, 6);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      StoneWrapper& home = view(x, y);
      EXPECT_FLOAT_EQ(home.x(), centre(x));
      EXPECT_FLOAT_EQ(home.y(), centre(y));
      EXPECT_FLOAT_EQ(home.scaleX(), 1);
      EXPECT_FLOAT_EQ(home.rotation(), 0);
      EXPECT_EQ(home.currentAnimator(), nullptr);
      EXPECT_EQ(home.parent(), layer->getDefaultLayer(StoneLayer::MIDDLE));
    }
  // Two shuffles ran over nine views, yet nine animators lie in the pool: the way back leaves no
  // second set behind.
  EXPECT_EQ(ShuffleAnimator::poolSize(), 9u);
}

TEST_F(ShuffleTest, ASwirlCutShortLeavesTheViewOnItsCell) {
  viewsOf({"RB"});
  layer->shuffleStones(all(), false, rect);
  step(0.1f, 5);
  // Without this guard the checks below would also pass for a view that had never left its cell.
  ASSERT_NE(view(1, 0).x(), centre(1));
  // Taking the animator away has to undo what the swirl changed: position, scale, rotation and
  // parent layer.
  view(1, 0).currentAnimator(nullptr);
  EXPECT_FLOAT_EQ(view(1, 0).x(), centre(1));
  EXPECT_FLOAT_EQ(view(1, 0).y(), centre(0));
  EXPECT_FLOAT_EQ(view(1, 0).scaleX(), 1);
  EXPECT_FLOAT_EQ(view(1, 0).rotation(), 0);
  EXPECT_EQ(view(1, 0).parent(), layer->getDefaultLayer(StoneLayer::MIDDLE));
  // Two more seconds show that the dropped animator no longer writes to the view.
  step(0.1f, 20);
  EXPECT_FLOAT_EQ(view(1, 0).x(), centre(1));
}

class ExplosionTest : public AnimatorsTest {};

// A plain stone has no destroy animation of its own (its explosion effect
// draws it), so it reports no time and is done at once.
TEST_F(ExplosionTest, ADestroyedPlainStoneGoesAtOnceAndGivesItsArmatureBack) {
  viewsOf({"RB"});
  auto* visual = dynamic_cast<SimpleStoneGfx*>(view(0, 0).view().get());
  ASSERT_NE(visual, nullptr);
  // A shared reference keeps the armature alive, so it can still be looked at once the view has
  // let go of it.
  auto armature = visual->armatureObject()->sharedFromThis<vantrel::graphics::pools::ArmaturePoolObject>();
  // Counted before the explosion, because the pool may already hold idle armatures; one more than
  // this is expected afterwards.
  const std::size_t idle = ArmaturePool::getConcretePool("red").size();
  // The layer forgets the wrapper when the stone explodes, so the test holds it to read its parent
  // afterwards.
  auto shown = layer->getStoneWrapper(stone(0, 0).get())->sharedFromThis<StoneWrapper>();
  stone(0, 0)->setLevel(0);
  EXPECT_EQ(layer->explodeStone(stone(0, 0), false), 0);
  EXPECT_EQ(layer->getStoneWrapper(stone(0, 0).get()), nullptr);
  EXPECT_EQ(shown->parent(), nullptr);
  EXPECT_EQ(ArmaturePool::getConcretePool("red").size(), idle + 1);
  EXPECT_EQ(armature->parent(), nullptr);
}

TEST_F(ExplosionTest, AStoneThatStaysKeepsItsPicture) {
  viewsOf({"RB"});
  auto* visual = dynamic_cast<SimpleStoneGfx*>(view(1, 0).view().get());
  ASSERT_NE(visual, nullptr);
  auto* armature = visual->armatureObject();
  EXPECT_EQ(layer->explodeStone(stone(1, 0), true), 0);
  StoneWrapper* stays = layer->getStoneWrapper(stone(1, 0).get());
  ASSERT_NE(stays, nullptr);
  // The raw pointer taken before the call is used again below, so the test first makes sure that
  // the wrapper still holds that very picture.
  ASSERT_EQ(stays->view().get(), visual);
  EXPECT_EQ(visual->armatureObject(), armature);
  EXPECT_EQ(armature->parent(), visual);
}

}  // namespace
}  // namespace animatortest
