// The motion layers on the demo motion levels: a view per special motion
// cell by the title's class map, road pieces on the road cells, the views'
// trip to the bottom layer during camera moves, and the layers following
// their cells through a seeded play.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "display/textures/LumenTexture.h"
#include "display/display/Image.h"
#include "foundation/events/Event.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/layers/MotionCellLayer.h"
#include "vantrel/graphics/layers/MotionLayer.h"
#include "vantrel/graphics/layers/MotionRoadLayer.h"
#include "vantrel/game/Direction.h"
#include "vantrel/graphics/layers/motion/CatsMotionFinishView.h"
#include "vantrel/graphics/layers/motion/MotionFinishView.h"
#include "vantrel/graphics/layers/motion/MotionPortalInView.h"
#include "vantrel/graphics/layers/motion/MotionPortalOutView.h"
#include "vantrel/support/BoardFixture.h"
#include "vantrel/support/DemoBoardScene.h"

namespace {

using vantrel::game::GameCell;
using vantrel::graphics::M3GameEvent;
using vantrel::graphics::layers::MotionCellLayer;
using vantrel::graphics::layers::MotionLayer;
using vantrel::graphics::layers::MotionRoadLayer;
using namespace vantrel::graphics::layers::motion;

// The middle of a cell on a grid of 64 units: position 2 gives 2 * 64 + 32 = 160.
float centre(int position) { return static_cast<float>(position * 64 + 32); }

TEST(MotionLayers, EachSpecialMotionCellGetsTheTitlesViewInTheTopLayer) {
  demoboard::Level level(30, 2);
  auto motion = level.get<MotionLayer>();
  vantrel::game::FieldTable& table = *level.game->field->table();
  // Start (0,2) has no view; entrance (2,2), exit (6,6), finish (8,6).
  ASSERT_EQ(motion->views().size(), 3u);
  EXPECT_EQ(motion->viewOf(table.getCell(0, 2)), nullptr);
  EXPECT_NE(dynamic_cast<MotionPortalInView*>(motion->viewOf(table.getCell(2, 2))), nullptr);
  EXPECT_NE(dynamic_cast<MotionPortalOutView*>(motion->viewOf(table.getCell(6, 6))), nullptr);
  EXPECT_NE(dynamic_cast<CatsMotionFinishView*>(motion->viewOf(table.getCell(8, 6))), nullptr);
  for (const auto& [cell, view] : motion->views()) {
    EXPECT_EQ(view->parent(), motion->top());
    // The layer finds a view by its place and motion finds it by its cell; both ways have to lead
    // to the same object.
    EXPECT_EQ(motion->top()->getView(cell->posX(), cell->posY()), view.get());
    EXPECT_FLOAT_EQ(view->x(), centre(cell->posX()));
    EXPECT_FLOAT_EQ(view->y(), centre(cell->posY()));
  }
  auto* entrance = static_cast<MotionPortalInView*>(motion->viewOf(table.getCell(2, 2)));
  // The level of an entrance is the number of keys it still needs, and it also picks the clip.
  EXPECT_EQ(entrance->level(), 1);
  EXPECT_EQ(entrance->clipId(), "motion_portal_in_lvl_1");
  // The board view stacks the bottom layer under the clip, the top one above.
  auto board = level.get<vantrel::graphics::FieldWrapper>();
  const auto& stack = board->layerStack();
  // The index of a layer in the stack. A lower index is drawn earlier and so lies underneath.
  auto at = [&](const lumen::display::DisplayObject* layer) {
    return std::find(stack.begin(), stack.end(), layer) - stack.begin();
  };
  EXPECT_LT(at(motion->bottom()), at(motion->top()));
  // Together with the check above, this gives the order road, bottom layer, top layer.
  EXPECT_LT(at(board->_motionRoadLayer), at(motion->bottom()));
  // A cell without a view: nothing plays.
  GameCell* plain = table.getCell(0, 0);
  // The result is the length of the effect played, so 0 tells the caller there is nothing to wait
  // for.
  EXPECT_EQ(motion->portalEffect(plain), 0);
  EXPECT_EQ(motion->finishEffect(plain, nullptr), 0);
  motion->explode(plain);
  EXPECT_FALSE(motion->getCenterView(plain).has_value());
  // An entrance can be exploded, a finish cannot.
  EXPECT_TRUE(motion->availableExplode(table.getCell(2, 2)));
  EXPECT_FALSE(motion->availableExplode(table.getCell(8, 6)));
  // An explosion on the entrance reads the keys the cell still needs.
  table.getCell(2, 2)->motionData->keyCount = 0;
  // The view is not told about the new keyCount; explode reads it from the cell's motionData and
  // brings the level from 1 down to 0.
  motion->explode(table.getCell(2, 2));
  EXPECT_EQ(entrance->level(), 0);
}

TEST(MotionLayers, DuringACameraMoveTheViewsStandInTheBottomLayer) {
  demoboard::Level level(31, 2);
  auto motion = level.get<MotionLayer>();
  // Without a view the loops below would pass without checking anything.
  ASSERT_FALSE(motion->views().empty());
  foundation::events::Event start(M3GameEvent::CAMERA_MOVE_ANIMATION_START);
  // The event is sent by hand and no camera moves, so the change of layer is the effect of the
  // event alone.
  level.game->dispatcher->dispatchEvent(start);
  for (const auto& [cell, view] : motion->views()) {
    EXPECT_EQ(view->parent(), motion->bottom());
    EXPECT_EQ(motion->bottom()->getView(cell->posX(), cell->posY()), view.get());
    // The view also has to leave the top layer's grid. A leftover entry would give two layers the
    // same view for one cell.
    EXPECT_EQ(motion->top()->getView(cell->posX(), cell->posY()), nullptr);
  }
  foundation::events::Event end(M3GameEvent::CAMERA_MOVE_ANIMATION_COMPLETE);
  level.game->dispatcher->dispatchEvent(end);
  for (const auto& [cell, view] : motion->views()) {
    // The end event reverses the change completely: parent, grid entry and position are as they
    // were before the start.
    EXPECT_EQ(view->parent(), motion->top());
    EXPECT_EQ(motion->top()->getView(cell->posX(), cell->posY()), view.get());
    EXPECT_FLOAT_EQ(view->y(), centre(cell->posY()));
  }
}

TEST(MotionLayers, RoadPiecesFollowTheirCellsTypeTurnAndHoles) {
  demoboard::Graphics graphics;
  auto table = fixture::board({"RGB", "BYR"});
  MotionRoadLayer road;
  // The layer is used without a level around it, so it gets its table by hand, before initialize.
  road._table = table.get();
  road.initialize();
  // Road types start at 1; a roadType of 0 means the cell has no road.
  for (int type = 1; type <= MotionRoadLayer::ROAD_TYPES; ++type) EXPECT_NE(road.textureOf(type), nullptr) << type;
  GameCell* cell = table->getCell(1, 0);
  cell->roadType = 3;
  road.updateCellGraphics(cell);
  auto* piece = dynamic_cast<lumen::display::Image*>(road.getView(1, 0));
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->texture(), road.textureOf(3));
  EXPECT_FLOAT_EQ(piece->x(), centre(1));
  // The 1-unit inset is stretched back over the edges.
  EXPECT_FLOAT_EQ(piece->width(), road.textureOf(3)->width() + 2);
  // A turn of the cell turns the same piece; another type replaces it.
  cell->platformRotation = 1.5;
  road.updateCellGraphics(cell);
  // The same pointer shows that turning the cell does not rebuild the piece.
  EXPECT_EQ(road.getView(1, 0), piece);
  EXPECT_NEAR(piece->rotation(), 1.5, 1e-4);
  cell->roadType = 2;
  road.updateCellGraphics(cell);
  EXPECT_EQ(static_cast<lumen::display::Image*>(road.getView(1, 0))->texture(), road.textureOf(2));
  // One child left means the piece of type 3 was taken out when the piece of type 2 came in.
  EXPECT_EQ(road.numChildren(), 1);
  // A hole loses its road; a type the atlas lacks shows nothing.
  cell->isNull = true;
  road.updateCellGraphics(cell);
  EXPECT_EQ(road.getView(1, 0), nullptr);
  cell->isNull = false;
  // The cell is a normal one again, so the missing texture is what leaves it without a piece.
  cell->roadType = 12;
  road.updateCellGraphics(cell);
  EXPECT_EQ(road.getView(1, 0), nullptr);
  EXPECT_EQ(road.numChildren(), 0);
  EXPECT_TRUE(road.getRotate());
}

// When two cells change places, the view redrawn first moves to a place the other view still
// holds. The second redraw must not wipe out that new entry, so both orders are tried.
TEST(MotionLayers, ViewsThatExchangeCellsAreFoundAtTheirNewPlacesWhicheverIsRedrawnFirst) {
  demoboard::Graphics graphics;
  for (bool firstFirst : {true, false}) {
    auto table = fixture::board({"RGB"});
    MotionCellLayer layer("layer_field_motion_top");
    layer._table = table.get();
    layer.initialize();
    auto one = std::make_shared<MotionFinishView>();
    auto two = std::make_shared<MotionFinishView>();
    // The test holds both cells itself. The first putCell puts a in the place of b, and b has to
    // outlive that until it is put back in the table.
    auto a = table->getCell(0, 0)->sharedFromThis<GameCell>();
    auto b = table->getCell(2, 0)->sharedFromThis<GameCell>();
    layer.addView(a.get(), one);
    layer.addView(b.get(), two);
    // A platform carries the two cells over each other.
    table->putCell(2, 0, a);
    table->putCell(0, 0, b);
    // The table and the cells store the position separately, so both are changed before the layer
    // is redrawn.
    a->setPosition(2, 0);
    b->setPosition(0, 0);
    if (firstFirst) {
      layer.updateCellGraphics(a.get());
      layer.updateCellGraphics(b.get());
    } else {
      layer.updateCellGraphics(b.get());
      layer.updateCellGraphics(a.get());
    }
    EXPECT_EQ(layer.getView(2, 0), one.get()) << firstFirst;
    EXPECT_EQ(layer.getView(0, 0), two.get()) << firstFirst;
    EXPECT_EQ(one->posX, 2);
    EXPECT_EQ(two->posX, 0);
    // The view is removed through its cell, which now stands at (2, 0), so the entry at the new
    // place has to go.
    layer.removeView(a.get());
    EXPECT_EQ(layer.getView(2, 0), nullptr);
    EXPECT_EQ(one->parent(), nullptr);
    // The other view is still in the layer.
    EXPECT_TRUE(layer.hasAnyClipVisibleItem());
  }
}

// The motion levels played on: after every move (and camera move) each view
// stands in the top layer on its cell, and the road pieces on road cells.
class MotionLevels : public ::testing::TestWithParam<int> {};

TEST_P(MotionLevels, LayersFollowTheirCellsThroughASeededPlay) {
  const int number = GetParam();
  demoboard::Level level(number, 3);
  ASSERT_TRUE(level.settle());
  auto motion = level.get<MotionLayer>();
  auto road = level.get<MotionRoadLayer>();
  vantrel::game::FieldTable& table = *level.game->field->table();
  // The views as first built. Comparing pointers with these later shows that play moves the views
  // and does not replace them.
  std::map<const GameCell*, const MotionView*> built;
  for (const auto& [cell, view] : motion->views()) built[cell] = view.get();
  ASSERT_FALSE(built.empty());
  int cameraMoves = 0;
  foundation::events::EventListener counted = foundation::events::EventListener::lambda(
      [&](foundation::events::Event&) { ++cameraMoves; });
  level.game->dispatcher->addEventListener(M3GameEvent::CAMERA_MOVE_ANIMATION_COMPLETE, counted);
  int moves = 0;
  // Compares both layers with the table as it stands now. It runs once before the first move and
  // then after each one.
  auto check = [&](const std::string& where) {
    EXPECT_EQ(motion->views().size(), built.size()) << where;
    for (const auto& [cell, view] : motion->views()) {
      // A cell that was not there at the start gives a null entry here, and the comparison fails.
      EXPECT_EQ(built[cell], view.get()) << where;
      EXPECT_EQ(view->parent(), motion->top()) << where;
      EXPECT_EQ(motion->top()->getView(cell->posX(), cell->posY()), view.get()) << where;
      // A portal stands half a cell, 32 units, towards its side. With a pivot to the left, x() is
      // -1 and a centre of 96 becomes 64.
      const auto* pivot = cell->motionData->portalPivot;
      EXPECT_FLOAT_EQ(view->x(), centre(cell->posX()) + (pivot ? pivot->x() * 32.f : 0)) << where;
      EXPECT_FLOAT_EQ(view->y(), centre(cell->posY()) + (pivot ? pivot->y() * 32.f : 0)) << where;
    }
    for (int y = 0; y < table.height(); ++y)
      for (int x = 0; x < table.width(); ++x) {
        GameCell* cell = table.getCell(x, y);
        // getCell may give null, so the cell is tested before its fields are read. A hole shows no
        // road even if its roadType is set.
        const bool hasRoad = cell && !cell->isNull && cell->roadType > 0;
        auto* piece = dynamic_cast<lumen::display::Image*>(road->getView(x, y));
        EXPECT_EQ(piece != nullptr, hasRoad) << where << " at " << x << "," << y;
        if (piece) {
          EXPECT_EQ(piece->texture(), road->textureOf(cell->roadType)) << where;
        }
      }
  };
  check("start");
  while (moves < 12 && level.move()) check("level " + std::to_string(number) + " move " + std::to_string(++moves));
  // The listener refers to cameraMoves, which is destroyed before level is. Removing it keeps an
  // event sent during the level's teardown from reaching a dead variable.
  level.game->dispatcher->removeEventListener(M3GameEvent::CAMERA_MOVE_ANIMATION_COMPLETE, counted);
  // A play that ends after a move or two would prove little, so fewer than 4 moves fail the test.
  EXPECT_GE(moves, 4);
  // The number goes into the test report and is not checked, as a play may end without a camera
  // move.
  RecordProperty("cameraMoves", cameraMoves);
}

// Makes one test per level number, with names such as level_29, so a failure points to its level.
INSTANTIATE_TEST_SUITE_P(Location5, MotionLevels, ::testing::Values(29, 30, 31, 32),
                         [](const auto& info) { return "level_" + std::to_string(info.param); });

}  // namespace
