/*
 * Checks how the stone layer makes, finds, moves, explodes and drops the views of a board's
 * stones. Each test draws a board, asks the layer for views through addStone or findOrCreate, acts
 * on the model or the layer, and then compares the view, its parent and what the layer still
 * tracks. Falls and explosions run on the stepped clock, so a test steps past a duration before it
 * checks the end state. Cells are 64 units wide, which gives the expected coordinates.
 */
#include <gtest/gtest.h>

#include "support/ErrorText.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/gfx/SimpleStoneGfx.h"
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"
#include "vantrel/graphics/layers/StoneBlockerLayer.h"
#include "vantrel/stonelayer/StoneLayerFixture.h"

using vantrel::game::GameStone;
using vantrel::game::PathItemPool;
using vantrel::game::StoneType;
using vantrel::graphics::StoneWrapper;
using vantrel::graphics::gfx::SimpleStoneGfx;
using vantrel::graphics::layers::StoneLayer;
using vantrel::graphics::wrapperAnimators::FallAnimator;

namespace stonelayertest {
namespace {

// Replaces the stone's path and returns the old items to the pool first. The third argument is
// true only for rows on or below the top edge: {0, -1} passes false and {0, 0} passes true.
void path(GameStone& stone, std::initializer_list<std::pair<int, int>> cells) {
  PathItemPool::releasePathItems(stone.movePath);
  stone.movePath.clear();
  for (auto [x, y] : cells) stone.movePath.push_back(PathItemPool::getItem(x, y, y >= 0, false));
}

TEST_F(StoneLayerTest, ViewsSitAtTheirCellCentreInTheirSubLayer) {
  board({"R.", "BG"});
  auto red = layer->addStone(stone(0, 0));
  ASSERT_NE(red, nullptr);
  EXPECT_FLOAT_EQ(red->x(), 32);
  // A centre is the cell index times 64 plus 32: cell 0 gives 32, and cell 1 gives 96.
  EXPECT_FLOAT_EQ(red->y(), 32);
  EXPECT_EQ(red->parent(), layer->getDefaultLayer(StoneLayer::MIDDLE));
  auto* visual = dynamic_cast<SimpleStoneGfx*>(red->view().get());
  ASSERT_NE(visual, nullptr);
  EXPECT_EQ(visual->armatureId(), "red");
  EXPECT_EQ(layer->findOrCreate(stone(0, 0)), red);
  auto green = layer->findOrCreate(stone(1, 1));
  EXPECT_FLOAT_EQ(green->x(), 96);
  EXPECT_FLOAT_EQ(green->y(), 96);
  EXPECT_EQ(layer->getWrapperFast(1, 1), green.get());
  EXPECT_EQ(layer->getWrapper(1, 1), green.get());
  // One step beyond each edge of the 2 by 2 board gives null instead of reading outside it.
  for (auto [x, y] : {std::pair{-1, 0}, {2, 0}, {0, 2}, {0, -1}}) EXPECT_EQ(layer->getWrapperFast(x, y), nullptr) << x;
  EXPECT_EQ(layer->getStoneWrapper(nullptr), nullptr);
  // Points: the view's own place, or the cell centre without a view.
  red->x(10);
  EXPECT_FLOAT_EQ(layer->getPoint(*stone(0, 0)).x, 10);
  EXPECT_FLOAT_EQ(layer->getPoint(*stone(1, 0)).x, 96);
}

TEST_F(StoneLayerTest, AnEmptyStoneGetsAViewOnlyUnderABlocker) {
  board({"..", "RR"});
  const std::size_t mark = logMark();
  EXPECT_EQ(layer->addStone(stone(0, 0)), nullptr);
  // The stone gets a path so that the missing view, not an empty path, is what the fall reports.
  path(*stone(0, 0), {{0, -1}, {0, 0}});
  EXPECT_EQ(layer->fallStone(stone(0, 0), 0), 0);
  EXPECT_EQ(logged(mark, "FallStones wrapper - null, type= empty"), 1);

  stone(1, 0)->netLevel = 1;
  EXPECT_NE(layer->addStone(stone(1, 0)), nullptr);
  stone(0, 1)->netLevel = 1;
  auto net = layer->addStone(stone(0, 1));
  const auto& overlays = net->getBlockers();
  ASSERT_EQ(overlays.count(vantrel::graphics::gfx::StoneBlockerGfx::STONE_BLOCKER_NET), 1u);
  // The wrapper and the net layer hold the same overlay object, so a change through one is seen
  // through the other.
  EXPECT_EQ(layer->netLayer()->getView(0, 1), overlays.begin()->second.get());
  EXPECT_EQ(net->getBlockerLevel(vantrel::graphics::gfx::StoneBlockerGfx::STONE_BLOCKER_NET), 1);
  EXPECT_FALSE(layer->withoutBlockers(stone(0, 1).get()));
  EXPECT_TRUE(layer->withoutBlockers(stone(1, 1).get()));
  // The test took these items from the pool, so it returns them and clears the list, leaving the
  // stone no pointers to pooled items.
  PathItemPool::releasePathItems(stone(0, 0)->movePath);
  stone(0, 0)->movePath.clear();
}

TEST_F(StoneLayerTest, AFallMovesTheViewAlongItsPathAndContinuesInTheSameAnimator) {
  board({"_", "_", "R"});
  auto& red = stone(0, 2);
  // The path starts one row above the board, at -1 * 64 + 32 = -32, which is where the new view
  // must appear.
  path(*red, {{0, -1}, {0, 0}});
  const float first = layer->fallStone(red, 0);
  StoneWrapper* view = layer->getStoneWrapper(red.get());
  ASSERT_NE(view, nullptr);
  EXPECT_FLOAT_EQ(first, FallAnimator::CELL_SIZE / FallAnimator::START_SPEED);
  EXPECT_FLOAT_EQ(view->y(), -32) << "a new view starts where its path does";
  // Half the time of one cell covers 32 of its 64 units, from -32 to 0.
  step(first / 2);
  EXPECT_NEAR(view->y(), 0, 0.5);
  auto* animator = dynamic_cast<FallAnimator*>(view->currentAnimator());
  ASSERT_NE(animator, nullptr);

  // The next step of the same fall only adds its own time.
  red->spawnIteration = 2;
  path(*red, {{0, 1}, {0, 2}});
  const float added = layer->fallStone(red, 0);
  EXPECT_EQ(view->currentAnimator(), animator);
  EXPECT_GT(added, 0);
  EXPECT_LT(added, 2 * first) << "each cell faster than the last";
  EXPECT_NEAR(animator->totalTime(), first + added, 1e-5);
  // Half of the first cell has already been played, so this step runs past the end of the fall.
  // The view still rests exactly on row 2, at 2 * 64 + 32 = 160, and the bounce takes over.
  step(first + added);
  EXPECT_FLOAT_EQ(view->y(), 160);
  EXPECT_TRUE(view->visible());
  EXPECT_EQ(FallAnimator::poolSize(), 1u) << "the animator went back to its pool";
  step(0.2f);
  EXPECT_EQ(view->currentAnimator(), nullptr) << "and the settle after it";

  // A fall without a path is logged and goes on.
  const std::size_t mark = logMark();
  PathItemPool::releasePathItems(red->movePath);
  red->movePath.clear();
  red->spawnIteration = 0;
  EXPECT_EQ(layer->fallStone(red, 0), 0);
  EXPECT_EQ(logged(mark, "FallStones path.length - 0, type= red, effect=effect_none, x=0, y=2"), 1);
}

TEST_F(StoneLayerTest, ExplodingAStoneWithoutViewGivesItsUnlockDelay) {
  board({"RB"});
  // With no view to animate, the call returns the delay of the stone's type, and it does not
  // create a view just to explode it.
  EXPECT_FLOAT_EQ(layer->explodeStone(stone(0, 0), false), StoneType::RED->unlockFallDelay);
  EXPECT_EQ(layer->getStoneWrapper(stone(0, 0).get()), nullptr);
  // An explosion of no length ends at once: a destroyed stone's view goes.
  auto blue = layer->addStone(stone(1, 0));
  // Level 0 is what makes the stone count as destroyed. The plain visual's explosion lasts 0, so
  // the view is disposed inside the call, without any step of the clock.
  stone(1, 0)->setLevel(0);
  EXPECT_FLOAT_EQ(layer->explodeStone(stone(1, 0), false), 0);
  EXPECT_TRUE(blue->disposed());
  EXPECT_EQ(blue->parent(), nullptr);
  EXPECT_EQ(layer->getStoneWrapper(stone(1, 0).get()), nullptr);
}

TEST_F(StoneLayerTest, AnUntrackedViewStaysOnScreenAndANewOneCanBeMade) {
  board({"R"});
  auto first = layer->addStone(stone(0, 0));
  // With false the layer only forgets the view: it keeps its parent and is not disposed. With
  // true, as further down, the view is disposed as well.
  layer->removeWrapper(stone(0, 0).get(), false);
  EXPECT_EQ(layer->getStoneWrapper(stone(0, 0).get()), nullptr);
  EXPECT_NE(first->parent(), nullptr);
  EXPECT_FALSE(first->disposed());
  auto second = layer->findOrCreate(stone(0, 0));
  EXPECT_NE(second, first);
  layer->removeWrapper(stone(0, 0).get(), true);
  EXPECT_TRUE(second->disposed());
  layer->removeWrapper(stone(0, 0).get(), true);  // nothing tracked: nothing happens
  // The layer no longer knows the first view, so the test has to take it down itself.
  first->removeFromParent(true);
}

TEST_F(StoneLayerTest, CameraClippingFadesOnlyTheClippingKinds) {
  board({"RC"});
  auto red = layer->addStone(stone(0, 0));
  auto chest = layer->addStone(stone(1, 0));
  // While the flag is true, only the chest takes the given alpha and the red stone stays at 1.
  // When it is false both views are hidden, and the chest's alpha goes back to 1 even though 0.4
  // is passed again.
  layer->updateAlphaClipping(1, 0, true, 0.4f);
  layer->updateAlphaClipping(0, 0, true, 0.4f);
  EXPECT_FLOAT_EQ(chest->alpha(), 0.4f);
  EXPECT_FLOAT_EQ(red->alpha(), 1);
  layer->updateAlphaClipping(1, 0, false, 0.4f);
  layer->updateAlphaClipping(0, 0, false, 0.4f);
  EXPECT_FLOAT_EQ(chest->alpha(), 1);
  EXPECT_FALSE(chest->visible());
  EXPECT_FALSE(red->visible());
  layer->updateAlphaClipping(5, 5, false, 0);  // off the board: nothing
}

TEST_F(StoneLayerTest, SubLayersHaveTheirNamesAndBlockerLayersAreTheFourOnly) {
  board({"R"});
  for (const char* name : {StoneLayer::BOTTOM, StoneLayer::MIDDLE, StoneLayer::FLOWER, StoneLayer::BLOCKER_SAND,
                           StoneLayer::BLOCKER_NET, StoneLayer::BLOCKER_INK, StoneLayer::BLOCKER_AMBER, StoneLayer::TOP,
                           StoneLayer::LEVER, StoneLayer::MOTION, StoneLayer::GHOST}) {
    ASSERT_NE(layer->getDefaultLayer(name), nullptr) << name;
    EXPECT_EQ(layer->getDefaultLayer(name)->name(), name);
  }
  EXPECT_EQ(layer->getDefaultLayer(StoneLayer::SHUFFLE), nullptr) << "the shuffle layer is not a default layer";
  // The child count and the sand layer's index pin the drawing order, since later children are
  // drawn over earlier ones. A new sub-layer or another order has to be matched here.
  EXPECT_EQ(layer->mainLayer()->numChildren(), 7);
  EXPECT_EQ(layer->mainLayer()->getChildAt(3), layer->sandLayer());
  // Naming a sub-layer that holds no blockers is an error and not a silent no-op.
  EXPECT_NE(testsupport::errorText([&] { layer->removeBlocker(*stone(0, 0), StoneLayer::TOP); }), "");
}

TEST_F(StoneLayerTest, ABlockerLeftOffItsCellComesBackWithTheNextTableSync) {
  board({"RB"});
  stone(0, 0)->sandLevel = 1;
  auto view = layer->addStone(stone(0, 0));
  auto* sand = layer->sandLayer();
  auto* overlay = sand->getView(0, 0);
  ASSERT_NE(overlay, nullptr);
  // The stone moved; its overlay's cell is not yet in step.
  auto a = stone(0, 0), b = stone(1, 0);
  // The swap changes only the table. The sand layer still files the overlay under (0, 0), while
  // its stone now stands at (1, 0).
  table->swapStones(a, b);
  sand->removeBlocker(*stone(1, 0));
  EXPECT_EQ(sand->blockerCount(), 1u) << "no view at the stone's place: the entry stays";
  // The sync files the overlay under its stone's new cell, so the same removeBlocker call that
  // found nothing before now succeeds.
  sand->synkTable();
  EXPECT_EQ(sand->getView(1, 0), overlay);
  EXPECT_EQ(sand->getView(0, 0), nullptr);
  sand->removeBlocker(*stone(1, 0));
  EXPECT_EQ(sand->blockerCount(), 0u);
  EXPECT_EQ(sand->numChildren(), 0);
}

TEST_F(StoneLayerTest, DisposeTakesEveryViewDown) {
  board({"RB"});
  auto red = layer->addStone(stone(0, 0));
  auto blue = layer->addStone(stone(1, 0));
  layer->dispose();
  EXPECT_TRUE(red->disposed());
  EXPECT_TRUE(blue->disposed());
  EXPECT_EQ(layer->wrapperCount(), 0u);
  // The configuration asks for two red armatures, so a size of 2 shows that the one in use was
  // returned.
  EXPECT_EQ(vantrel::graphics::pools::ArmaturePool::getConcretePool("red").size(), 2u) << "armatures back in the pool";
}

}  // namespace
}  // namespace stonelayertest
