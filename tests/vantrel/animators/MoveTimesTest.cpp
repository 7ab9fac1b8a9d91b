// What model and view agree on: the time of a belt step, a swap block's
// slide and a platform's route, measured by the static functions the model
// schedules with; and what a route or path of one cell, or an effect that
// goes back to its pool mid-move, does to the animators.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"
#include "vantrel/graphics/FieldItemsVisibilityController.h"
#include "vantrel/graphics/layers/EffectMovedLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/wrapperAnimators/CellAnimator.h"
#include "vantrel/graphics/wrapperAnimators/ContainerConveyorAnimator.h"
#include "vantrel/graphics/wrapperAnimators/ConveyorAnimator.h"
#include "vantrel/graphics/wrapperAnimators/SwapblockAnimator.h"

namespace {

using vantrel::game::Direction;
using vantrel::game::PathItem;
using vantrel::game::PathItemPool;
using vantrel::graphics::wrapperAnimators::CellAnimator;
using vantrel::graphics::wrapperAnimators::ContainerConveyorAnimator;
using vantrel::graphics::wrapperAnimators::ConveyorAnimator;
using vantrel::graphics::wrapperAnimators::Segments;
using vantrel::graphics::wrapperAnimators::SwapblockAnimator;
using Swapblock = vantrel::game::core::controllers::swapblock::Swapblock;

// A path point; 'T' makes it a portal item entered from (inX, inY).
struct Step {
  int x, y;
  bool portal = false;
  int inX = 0, inY = 0;
};

std::vector<std::shared_ptr<PathItem>> pathOf(const std::vector<Step>& steps) {
  std::vector<std::shared_ptr<PathItem>> path;
  for (const Step& s : steps) {
    auto item = PathItemPool::getItem(s.x, s.y, true, false);
    item->teleport = s.portal;
    item->inX = s.inX;
    item->inY = s.inY;
    if (s.portal) {
      item->teleportInDirection = Direction::LEFT;
      item->teleportOutDirection = Direction::LEFT;
    }
    path.push_back(item);
  }
  return path;
}

CellAnimator::Route routeOf(const std::vector<std::pair<int, int>>& cells) {
  CellAnimator::Route route;
  for (auto [x, y] : cells) route.push_back(std::make_shared<vantrel::game::data::Position>(x, y));
  return route;
}

TEST(MoveTimes, ABeltStepTakesItsPathLengthAtSevenMillisecondsAUnitThroughPortalsToo) {
  struct Case {
    const char* shape;
    std::vector<Step> path;
    double seconds;
    std::size_t legs;
  };
  const Case cases[] = {
      {"one cell", {{1, 3}, {2, 3}}, 0.448, 1},
      {"two cells in a line", {{1, 3}, {2, 3}, {3, 3}}, 0.896, 2},
      {"round a corner", {{1, 3}, {2, 3}, {2, 4}}, 0.896, 2},
      // Out of (0,5) through the portal pair, out of the exit beside (0,3):
      // entering costs nothing, the slide out of the exit counts one cell.
      {"one cell through portals", {{0, 5}, {-1, 3, true, 0, 5}, {0, 3}}, 0.448, 1},
      {"through portals and on", {{0, 5}, {-1, 3, true, 0, 5}, {0, 3}, {1, 3}}, 0.896, 2},
      {"a step in place", {{2, 3}, {2, 3}}, 0, 0},
      {"one cell only", {{2, 3}}, 0, 0},
      {"no path", {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    const auto path = pathOf(c.path);
    EXPECT_NEAR(ConveyorAnimator::getTempDistance(path) * ContainerConveyorAnimator::TIME, c.seconds, 1e-9);
    Segments legs;
    legs.build(path, true);
    EXPECT_EQ(legs.size(), c.legs);
    // The tween's time (the legs built) and the model's agree.
    EXPECT_DOUBLE_EQ(legs.distance(), ConveyorAnimator::getTempDistance(path));
  }
}

TEST(MoveTimes, ASwapBlockSlidesTheSquareRootOfItsPathAtItsSpeedTime) {
  struct Case {
    const char* shape;
    std::vector<Step> path;
    int speedTime;
    double seconds;
  };
  const Case cases[] = {
      {"one cell", {{2, 2}, {3, 2}}, 65, 8 * 0.065},
      {"two cells in a line", {{2, 2}, {3, 2}, {4, 2}}, 65, std::sqrt(128.0) * 0.065},
      {"two cells round a corner", {{2, 2}, {3, 2}, {3, 3}}, 100, std::sqrt(128.0) * 0.1},
      // No redirect: the step into a portal item is a straight leg to it,
      // the step out of it none.
      {"into a portal item", {{2, 2}, {2, 6, true, 2, 2}, {3, 6}}, 65, std::sqrt(256.0) * 0.065},
      {"one cell only", {{2, 2}}, 65, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    auto data = std::make_shared<vantrel::game::stonesComponents::SwapblockData>();
    data->speedTime = c.speedTime;
    auto block = std::make_shared<Swapblock>(data);
    block->path = pathOf(c.path);
    EXPECT_NEAR(SwapblockAnimator::getTotalTime(*block), c.seconds, 1e-9);
    const SwapblockAnimator animator(block, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(animator.getTime(), SwapblockAnimator::getTotalTime(*block));
  }
}

TEST(MoveTimes, APlatformRouteIsMeasuredLikeASwapBlocksAndOneCellMovesNothing) {
  struct Case {
    const char* shape;
    std::vector<std::pair<int, int>> route;
    double units;
    std::size_t legs;
  };
  const Case cases[] = {
      {"one cell", {{4, 4}, {5, 4}}, 64, 1},
      {"two cells in a line", {{4, 4}, {5, 4}, {6, 4}}, 128, 2},
      {"a diagonal", {{4, 4}, {5, 5}}, 64 * std::sqrt(2.0), 1},
      {"waits on the way", {{4, 4}, {4, 4}, {5, 4}, {5, 4}}, 64, 1},
      {"one cell only", {{4, 4}}, 0, 0},
      {"stays", {{4, 4}, {4, 4}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    const auto route = routeOf(c.route);
    EXPECT_NEAR(CellAnimator::getTempDistance(route), c.units, 1e-9);
    vantrel::game::GameCell cell(c.route.front().first, c.route.front().second);
    CellAnimator animator(&cell, route, 0, nullptr, nullptr, {}, nullptr);
    EXPECT_EQ(animator.segmentCount(), c.legs);
    EXPECT_NEAR(animator.getDistance(), c.units, 1e-4);
  }
  // The default speedTime 65: one cell 0.52 s, two in a line about 0.735 s.
  EXPECT_NEAR(std::sqrt(CellAnimator::getTempDistance(routeOf({{4, 4}, {5, 4}}))) * 0.065, 0.52, 1e-9);
  EXPECT_NEAR(std::sqrt(CellAnimator::getTempDistance(routeOf({{4, 4}, {5, 4}, {6, 4}}))) * 0.065, 0.7354, 1e-4);
}

// A cell effect on the platform cell at (1, 1), in a moved effect layer.
struct CarriedEffect {
  vantrel::game::GameCell cell{1, 1};
  std::shared_ptr<vantrel::graphics::layers::EffectMovedLayer> layer =
      std::make_shared<vantrel::graphics::layers::EffectMovedLayer>("cell_effects");
  std::shared_ptr<lumen::display::Sprite> effect = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::display::Sprite> other = std::make_shared<lumen::display::Sprite>();
  CarriedEffect() {
    effect->x(96);
    effect->y(96);
    other->x(90);
    other->y(100);
    layer->addView(&cell, effect, true);
    layer->addView(&cell, other, true);
  }
  void backToPool() {
    lumen::events::Event event(vantrel::graphics::pools::EffectAnimation::PUT_TO_POOL);
    effect->dispatchEvent(&event);
  }
};

TEST(CarriedViews, AnEffectThatGoesBackToItsPoolMidMoveIsDroppedAndNoLongerMoved) {
  CarriedEffect board;
  CellAnimator platform(&board.cell, routeOf({{1, 1}, {3, 1}}), 0, nullptr, nullptr, {board.layer.get()}, nullptr);
  ASSERT_EQ(platform.views().size(), 2u);
  platform.progress(0.5);
  EXPECT_FLOAT_EQ(board.effect->x(), 96 + 64);
  EXPECT_FLOAT_EQ(board.other->x(), 90 + 64);
  board.backToPool();
  EXPECT_EQ(platform.views().size(), 1u);
  platform.progress(1);
  EXPECT_FLOAT_EQ(board.effect->x(), 96 + 64) << "a pooled view stays where it was left";
  EXPECT_FLOAT_EQ(board.other->x(), 90 + 128);
  platform.onComplete();
  // The effect layer does not put its views back: they end on the new cell.
  EXPECT_FLOAT_EQ(board.other->x(), 90 + 128);
  EXPECT_FLOAT_EQ(board.other->y(), 100);
}

TEST(CarriedViews, ABeltCellsEffectIsCarriedAlongThePathAndDroppedWhenPooled) {
  CarriedEffect board;
  auto stone = std::make_shared<vantrel::game::GameStone>(vantrel::game::StoneType::RED, 1, 1);
  stone->conveurMove = pathOf({{0, 1}, {1, 1}, {2, 1}});
  ConveyorAnimator belt(nullptr, stone.get(), &board.cell, nullptr, nullptr, nullptr, {board.layer.get()}, nullptr);
  ASSERT_EQ(belt.views().size(), 2u);
  EXPECT_DOUBLE_EQ(belt.getDistance(), 128);
  belt.updateProgress(0.25);
  EXPECT_FLOAT_EQ(board.effect->x(), 96 + 32);
  board.backToPool();
  belt.updateProgress(1);
  EXPECT_FLOAT_EQ(board.effect->x(), 96 + 32);
  EXPECT_FLOAT_EQ(board.other->x(), 90 + 128);
  belt.onComplete();
  PathItemPool::releasePathItems(stone->conveurMove);
}

// A turning cell layer with one view at (1, 1).
struct TurningLayer : vantrel::graphics::layers::BaseCellLayer {
  TurningLayer() : BaseCellLayer("turning") {}
  lumen::display::DisplayObject* getView(int x, int y) override { return x == 1 && y == 1 ? view.get() : nullptr; }
  bool getRotate() override { return true; }
  std::shared_ptr<lumen::display::Sprite> view = std::make_shared<lumen::display::Sprite>();
};

TEST(CarriedViews, APlatformCellHidesOutsideTheCameraAreaAndTurnsAnewEachLeg) {
  CarriedEffect board;
  auto turning = std::make_shared<TurningLayer>();
  turning->view->x(64);
  turning->view->y(64);
  turning->view->rotation(0.25f);
  auto camera = std::make_shared<vantrel::graphics::FieldItemsVisibilityController>();
  camera->processedRect(0, 0, 3, 3);
  // Right two cells, then down one.
  CellAnimator platform(&board.cell, routeOf({{1, 1}, {3, 1}, {3, 2}}), 1.0f, nullptr, nullptr,
                        {turning.get(), board.layer.get()}, camera.get());
  ASSERT_EQ(platform.segmentCount(), 2u);
  struct Probe {
    double p;
    bool visible;
    float rotation;
  };
  // Leg one runs from (1,1) to (3,1): the cell under the offset is (3,1),
  // outside the area, from three quarters of the leg on (halves round up);
  // leg two ends on (3,2), outside too.
  for (const Probe& probe : {Probe{0.1, true, 0.25f + 0.2f}, Probe{0.3, true, 0.25f + 0.6f},
                             Probe{0.45, false, 0.25f + 0.9f}, Probe{0.75, false, 0.25f + 0.5f}}) {
    SCOPED_TRACE(probe.p);
    platform.progress(probe.p);
    EXPECT_EQ(turning->view->visible(), probe.visible);
    EXPECT_EQ(board.effect->visible(), probe.visible);
    EXPECT_NEAR(turning->view->rotation(), probe.rotation, 1e-4) << "turns from its recorded rotation each leg";
    EXPECT_FLOAT_EQ(board.effect->rotation(), 0) << "effects do not turn";
  }
  platform.onComplete();
  EXPECT_TRUE(turning->view->visible());
  EXPECT_TRUE(board.effect->visible());
  // Cell layers put their views back; the board redraws the cells.
  EXPECT_FLOAT_EQ(turning->view->x(), 64);
  EXPECT_FLOAT_EQ(turning->view->y(), 64);
}

TEST(CarriedViews, ARouteOrPathOfOneCellMovesNothing) {
  CarriedEffect board;
  CellAnimator platform(&board.cell, routeOf({{1, 1}}), 1.5f, nullptr, nullptr, {board.layer.get()}, nullptr);
  auto stone = std::make_shared<vantrel::game::GameStone>(vantrel::game::StoneType::RED, 1, 1);
  stone->conveurMove = pathOf({{1, 1}});
  ConveyorAnimator belt(nullptr, stone.get(), &board.cell, nullptr, nullptr, nullptr, {board.layer.get()}, nullptr);
  for (double p : {0.0, 0.5, 1.0}) {
    platform.progress(p);
    belt.updateProgress(p);
  }
  platform.onComplete();
  belt.onComplete();
  EXPECT_FLOAT_EQ(board.effect->x(), 96);
  EXPECT_FLOAT_EQ(board.effect->y(), 96);
  EXPECT_FLOAT_EQ(board.effect->rotation(), 0);
  PathItemPool::releasePathItems(stone->conveurMove);
}

}  // namespace
