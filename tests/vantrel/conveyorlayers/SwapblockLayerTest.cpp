// The swap blocks' layers: a wall piece per walled side, the views filed
// under their blocks' cells, and the covers where wall ends meet.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "foundation/Value.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/core/controllers/swapblock/SwapblockController.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"
#include "vantrel/graphics/layers/CoverSwapblockLayer.h"
#include "vantrel/graphics/layers/SwapblockView.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/wrapperAnimators/SwapblockAnimator.h"
#include "vantrel/support/BoardFixture.h"
#include "vantrel/support/DemoBoardScene.h"

namespace {

using foundation::Value;
using vantrel::game::core::controllers::swapblock::Swapblock;
using vantrel::game::core::controllers::swapblock::SwapblockController;
using vantrel::game::stonesComponents::SwapblockData;
using vantrel::graphics::layers::CoverSwapblockLayer;
using vantrel::graphics::layers::SwapblockLayer;
using vantrel::graphics::layers::SwapblockView;

// A controller that only hands out the blocks it is given.
struct Blocks : SwapblockController {
  // The order of adding is the order of getSwapblocks(), and the tests count on the views
  // following it: swapViews()[1] belongs to the second block added.
  void add(std::shared_ptr<Swapblock> block) { _swapblocks.push_back(std::move(block)); }
};

// The members are public because the case lambdas call block() through a reference to this base
// class, which protected access would refuse from within a derived test. Layers point straight at
// the table and at the blocks member, so a test destroys its layer before the fixture goes.
class SwapblockLayerTest : public ::testing::Test {
 public:
  void SetUp() override { table = fixture::board({"RGBY", "BYRG", "RGBY"}); }
  // A block on (x, y) walled on the named sides.
  std::shared_ptr<Swapblock> block(int x, int y, std::initializer_list<const char*> sides, bool movable = false) {
    Value walls = Value::array();
    for (const char* side : sides) walls.push(side);
    auto data = std::make_shared<SwapblockData>(Value::map({{"movable", movable}, {"conformation", walls}}));
    auto made = std::make_shared<Swapblock>(data);
    // The tests move a block by writing this pointer; the layer takes the change up at the next
    // updateCells().
    made->currentCell = table->getCell(x, y);
    blocks.add(made);
    return made;
  }
  // Add the blocks first: the table and the controller are set before initialise(), and the views
  // or covers are expected to stand as soon as it returns.
  template <class Layer>
  std::shared_ptr<Layer> build() {
    auto layer = std::make_shared<Layer>();
    layer->_table = table.get();
    layer->_swapblockController = &blocks;
    layer->initialise();
    return layer;
  }
  // The corner points that hold a cover, as (cx, cy).
  static std::vector<std::pair<int, int>> covers(const CoverSwapblockLayer& layer, int width, int height) {
    std::vector<std::pair<int, int>> out;
    // Corner points outnumber the cells by one each way: a board of 4 by 3 cells has 5 by 4
    // points, hence the <= in both loops. The scan goes by cx first, so expected lists have to be
    // sorted by x and then y.
    for (int cx = 0; cx <= width; ++cx)
      for (int cy = 0; cy <= height; ++cy)
        if (layer.cornerAt(cx, cy)) out.emplace_back(cx, cy);
    return out;
  }

  demoboard::Graphics graphics;
  std::shared_ptr<vantrel::game::FieldTable> table;
  Blocks blocks;
};

using Points = std::vector<std::pair<int, int>>;

TEST_F(SwapblockLayerTest, ABlockWalledOnAllSidesGetsFourWallPiecesTurnedAndPlacedOnItsSides) {
  block(1, 1, {"BOTTOM", "LEFT", "TOP", "RIGHT"});
  block(2, 1, {"TOP"}, true);
  auto layer = build<SwapblockLayer>();
  ASSERT_EQ(layer->swapViews().size(), 2u);
  const SwapblockView& view = *layer->swapViews()[0];
  EXPECT_FLOAT_EQ(view.x(), 96);
  EXPECT_FLOAT_EQ(view.y(), 96);
  ASSERT_EQ(view.effects().size(), 4u);
  const double pi = std::numbers::pi;
  struct Wall {
    float x, y;
    double rotation;
  };
  // Offsets from the view's centre, half a cell of 64 to each side, in the order in which the
  // block names its walls: bottom, left, top, right.
  const Wall walls[] = {{0, 32, 0}, {-32, 0, pi / 2}, {0, -32, -pi}, {32, 0, -pi / 2}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(view.effects()[i]->id(), SwapblockView::STATIC);
    EXPECT_FLOAT_EQ(view.effects()[i]->x(), walls[i].x) << i;
    EXPECT_FLOAT_EQ(view.effects()[i]->y(), walls[i].y) << i;
    // Turns are kept modulo a full turn.
    const double turn = std::remainder(view.effects()[i]->rotation() - walls[i].rotation, 2 * pi);
    // The difference is compared, not the angle: a stored pi against the expected -pi differs by 2
    // * pi, whose remainder is 0.
    EXPECT_NEAR(turn, 0, 1e-4) << i;
  }
  EXPECT_EQ(layer->swapViews()[1]->effects()[0]->id(), SwapblockView::DYNAMIC);
  EXPECT_EQ(layer->viewAt(1, 1), &view);
  EXPECT_EQ(layer->getSwapblockView(blocks.getSwapblocks()[1].get()), layer->swapViews()[1].get());
  layer->destroy();
}

TEST_F(SwapblockLayerTest, TheListOfACellsViewsIsOneReusedListEmptyWithoutABlock) {
  block(1, 1, {"TOP"});
  auto layer = build<SwapblockLayer>();
  const auto* some = layer->getListView(table->getCell(1, 1));
  ASSERT_EQ(some->size(), 1u);
  // Read before the next getListView(), which empties and refills the same list.
  EXPECT_EQ((*some)[0].view.get(), layer->swapViews()[0].get());
  const auto* none = layer->getListView(table->getCell(0, 0));
  EXPECT_EQ(none, some);
  EXPECT_TRUE(none->empty());
  EXPECT_FALSE(layer->getRevert());
  layer->destroy();
}

TEST_F(SwapblockLayerTest, AfterAMoveTheViewsAreFiledUnderTheirBlocksPresentCells) {
  auto moving = block(0, 0, {"RIGHT"}, true);
  auto layer = build<SwapblockLayer>();
  moving->currentCell = table->getCell(3, 2);
  // Refiles the views: the old cell loses its view, and the view's own cell pointer follows the
  // block.
  layer->updateCells();
  EXPECT_EQ(layer->viewAt(0, 0), nullptr);
  EXPECT_EQ(layer->viewAt(3, 2), layer->swapViews()[0].get());
  EXPECT_EQ(layer->swapViews()[0]->cell, table->getCell(3, 2));
  // Clipping by the camera goes by the filed position.
  layer->updateAlphaClipping(3, 2, false, 1);
  EXPECT_FALSE(layer->swapViews()[0]->visible());
  layer->updateAlphaClipping(3, 2, true, 0.5f);
  EXPECT_TRUE(layer->swapViews()[0]->visible());
  EXPECT_FLOAT_EQ(layer->swapViews()[0]->alpha(), 0.5f);
  layer->destroy();
}

TEST_F(SwapblockLayerTest, CoversStandWhereTwoWallEndsMeet) {
  struct Case {
    const char* name;
    std::function<void(SwapblockLayerTest&)> blocks;
    Points covers;
  };
  // A top wall of cell (x,y) ends at the points (x,y) and (x+1,y), a left wall at (x,y) and
  // (x,y+1). TOP and LEFT on (1,1) thus share the point (1,1), and TOP on (1,1) and (2,1) share
  // (2,1). A lone wall has two single ends and gets no cover.
  const Case cases[] = {
      {"one block walled on top and left", [](SwapblockLayerTest& t) { t.block(1, 1, {"TOP", "LEFT"}); }, {{1, 1}}},
      {"two neighbours walled on top",
       [](SwapblockLayerTest& t) {
         t.block(1, 1, {"TOP"});
         t.block(2, 1, {"TOP"});
       },
       {{2, 1}}},
      {"a block walled all round",
       [](SwapblockLayerTest& t) { t.block(1, 1, {"TOP", "LEFT", "BOTTOM", "RIGHT"}); },
       {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
      {"a lone wall", [](SwapblockLayerTest& t) { t.block(1, 1, {"TOP"}); }, {}},
  };
  for (const Case& c : cases) {
    // Empties the controller in place, so that blocks of one case do not reach the next and the
    // address given to the layers stays the same.
    blocks = Blocks();
    c.blocks(*this);
    auto layer = build<CoverSwapblockLayer>();
    EXPECT_EQ(covers(*layer, 4, 3), c.covers) << c.name;
    for (const auto& [cx, cy] : c.covers) {
      auto* cover = layer->cornerAt(cx, cy);
      // Covers stand on the grid points, not on cell centres: the point (2,1) is at x 128 and y
      // 64.
      EXPECT_FLOAT_EQ(cover->view->x(), 64.f * cx) << c.name;
      EXPECT_FLOAT_EQ(cover->view->y(), 64.f * cy) << c.name;
      EXPECT_FLOAT_EQ(cover->view->scaleX(), 0.5f) << c.name;
      // Shown by the next clipping pass only.
      EXPECT_FALSE(cover->view->visible()) << c.name;
    }
    for (const auto& [cx, cy] : c.covers) {
      // Clipping goes by cells, and a cover carries the cell it answers to in positionX and
      // positionY, which need not equal its corner point.
      auto* cover = layer->cornerAt(cx, cy);
      layer->updateAlphaClipping(cover->positionX, cover->positionY, true, 1);
      EXPECT_TRUE(cover->view->visible()) << c.name;
    }
    layer->destroy();
  }
}

TEST_F(SwapblockLayerTest, WhereStillAndMovingWallsMeetTheMovingCoverReplacesTheStillOneAtOnce) {
  block(1, 1, {"RIGHT"});
  auto moving = block(2, 1, {"LEFT", "BOTTOM"}, true);
  auto layer = build<CoverSwapblockLayer>();
  // The moving block's left wall and the still block's right wall lie on one
  // line: its two ends (2,1) and (2,2) have two entries each.
  ASSERT_EQ(covers(*layer, 4, 3), (Points{{2, 1}, {2, 2}}));
  EXPECT_TRUE(layer->cornerAt(2, 1)->movable);
  EXPECT_TRUE(layer->cornerAt(2, 2)->movable);
  // The still block is alone now: the covers go without shrinking.
  moving->currentCell = table->getCell(3, 2);
  // Takes the cell the block has left, while currentCell already names the new one. At (3,2) the
  // left and bottom walls meet in the point (3,3), where updateCells() puts the one remaining
  // cover. No time is stepped, so a cover that shrank first would show here.
  layer->hideMovedCorners({table->getCell(2, 1)});
  layer->updateCells();
  EXPECT_EQ(covers(*layer, 4, 3), (Points{{3, 3}}));
  layer->destroy();
}

TEST_F(SwapblockLayerTest, TheCoversOfAMovedCellShrinkAwayAndNewOnesGrow) {
  block(1, 1, {"TOP", "LEFT"}, true);
  auto layer = build<CoverSwapblockLayer>();
  // Taken while the corner still has its entry: hideMovedCorners() drops the entry at once, but
  // the view stays on screen until it has shrunk.
  auto shrinking = layer->cornerAt(1, 1)->view;
  layer->hideMovedCorners({table->getCell(1, 1)});
  EXPECT_EQ(layer->cornerAt(1, 1), nullptr);
  EXPECT_TRUE(layer->cornersOf(1, 1).empty());
  graphics.step(0.05f);
  EXPECT_LT(shrinking->scaleX(), 0.5f);
  EXPECT_NE(shrinking->parent(), nullptr);
  // At 0.15 s in all the shrinking is over and the view has left its parent.
  graphics.step(0.1f);
  EXPECT_EQ(shrinking->parent(), nullptr);
  blocks.getSwapblocks()[0]->currentCell = table->getCell(2, 2);
  layer->updateCells();
  // A cover made by updateCells() after a move starts at scale 0.05 and grows to 0.5 within 0.2 s,
  // whereas covers made by initialise() have their full 0.5 from the start.
  auto* grown = layer->cornerAt(2, 2);
  ASSERT_NE(grown, nullptr);
  EXPECT_FLOAT_EQ(grown->view->scaleX(), 0.05f);
  graphics.step(0.2f);
  EXPECT_FLOAT_EQ(grown->view->scaleX(), 0.5f);
  layer->destroy();
}

}  // namespace

namespace {

TEST_F(SwapblockLayerTest, BlocksSharingACellAllFollowTheCamerasClipping) {
  block(1, 1, {"TOP"});
  block(1, 1, {"LEFT"}, true);
  auto layer = build<SwapblockLayer>();
  // The call has to go through the cell's whole list: changing one view per cell would leave the
  // other block's view as it was.
  layer->updateAlphaClipping(1, 1, false, 1);
  for (const auto& view : layer->swapViews()) EXPECT_FALSE(view->visible());
  layer->updateAlphaClipping(1, 1, true, 0.25f);
  for (const auto& view : layer->swapViews()) EXPECT_FLOAT_EQ(view->alpha(), 0.25f);
  EXPECT_EQ(layer->getListView(table->getCell(1, 1))->size(), 2u);
  layer->destroy();
}

}  // namespace

namespace {

TEST_F(SwapblockLayerTest, ACoverHiddenWithOneCellIsNoLongerReachedThroughTheOtherCellThatListsIt) {
  // The shared corner (2,1) is listed with both cells.
  block(1, 1, {"TOP"});
  block(2, 1, {"TOP"});
  auto layer = build<CoverSwapblockLayer>();
  auto cover = layer->cornerAt(2, 1)->view;
  // The cell (2,1) lists one corner, the shared point (2,1); the far end of its top wall, (3,1),
  // meets no other wall.
  ASSERT_EQ(layer->cornersOf(2, 1).size(), 1u);
  layer->hideMovedCorners({table->getCell(1, 1)});
  graphics.step(0.2f);
  // Back in its pool: a clipping pass over the other cell leaves it alone.
  ASSERT_EQ(cover->parent(), nullptr);
  // Set by hand so that a pass still reaching the view would show up: it would turn the view
  // visible again.
  cover->visible(false);
  layer->updateAlphaClipping(2, 1, true, 1);
  EXPECT_FALSE(cover->visible());
  layer->destroy();
}

}  // namespace

namespace {

// The block's view slides along the legs from where it stood; a progress
// off the move leaves it, and once the view is gone nothing is touched.
TEST_F(SwapblockLayerTest, ASwapBlocksAnimatorSlidesItsViewAlongThePathUntilTheViewIsGone) {
  using vantrel::graphics::wrapperAnimators::SwapblockAnimator;
  auto moved = block(1, 1, {"TOP"}, true);
  // The items are read in pairs, start and end of a leg: (1,1) to (2,1), then (2,1) to (2,2). The
  // repeated (2,1) ends one leg and begins the next, and each leg takes half of the progress.
  for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {2, 1}, {2, 2}})
    moved->path.push_back(vantrel::game::PathItemPool::getItem(x, y, true, false));
  auto layer = build<SwapblockLayer>();
  // A weak pointer, so that the test does not keep the view alive itself; expired() below then
  // also shows that the animator does not own it.
  std::weak_ptr<SwapblockView> watched = layer->swapViews()[0];
  SwapblockView& view = *layer->swapViews()[0];
  view.x(90);  // off the cell centre: the legs start where the view stands
  SwapblockAnimator animator(moved, layer.get(), nullptr);
  ASSERT_EQ(animator.views().size(), 1u);
  struct Step {
    float progress, x, y;
  };
  // From x 90 the first leg adds 64 to reach 154, so a quarter of the progress gives 90 + 32 =
  // 122. Progress off the range is ignored, not clamped: -0.5 leaves the view at the end instead
  // of the start, and 1.5 leaves it at 122 instead of going to 154, 160.
  const Step steps[] = {{0, 90, 96},       {0.25f, 122, 96}, {0.5f, 154, 96}, {0.75f, 154, 128},
                        {1, 154, 160},     {-0.5f, 154, 160}, {0.25f, 122, 96}, {1.5f, 122, 96}};
  for (const Step& step : steps) {
    animator.progress(step.progress);
    EXPECT_FLOAT_EQ(view.x(), step.x) << step.progress;
    EXPECT_FLOAT_EQ(view.y(), step.y) << step.progress;
  }
  layer->destroy();
  // The last owner of the view goes here, so the reference taken above must not be used from this
  // line on.
  layer.reset();
  ASSERT_TRUE(watched.expired());
  animator.progress(0.5f);  // a gone view is not written (the sanitizer build sees a stray write)
  animator.onComplete();
}

}  // namespace
