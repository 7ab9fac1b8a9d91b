/*
 * Checks the single cell layers against a small board whose model the tests change by hand. Most
 * tests follow one path: show builds and draws the board, the test edits a GameCell, calls an
 * update on the wrapper or a layer, and looks at the view or the quads that result. The model does
 * not inform the layers by itself here, so the update call between the edit and the check is
 * needed. Two of the later tests use a layer without a wrapper.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "support/ErrorText.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/gfx/CellArt.h"
#include "vantrel/graphics/gfx/CellViewBase.h"
#include "vantrel/graphics/layers/LayersSortOrder.h"
#include "vantrel/graphics/layers/PlatformMovedCellLayer.h"
#include "vantrel/graphics/layers/UpPanelLayer.h"
#include "vantrel/celllayers/CellLayersFixture.h"

namespace celltest {
namespace {

using vantrel::game::GameCell;

// Joins the names with single spaces, so one string comparison checks both the members and their
// order. An empty list gives an empty string.
std::string names(const std::vector<lumen::display::DisplayObject*>& list) {
  std::string out;
  for (auto* object : list) out += (out.empty() ? "" : " ") + object->name();
  return out;
}

TEST_F(CellLayersTest, TheStackHoldsTheLayersInDrawingOrderUnderTheirNames) {
  auto board = show({"RGB", "YOP"});
  EXPECT_EQ(names(board->wrapper->layerStack()),
            "layer_field_backgound layer_field_mask_back layer_field_cells layer_field_platform "
            "layer_field_cells_base layer_field_ice layer_field_puddle layer_field_ink layer_field_mask_front "
            "layer_field_clip");
  // The stuff layer is checked apart because it is not an entry of the wrapper's stack.
  EXPECT_EQ(board->cells->cellsStuffLayer()->name(), "layer_field_cells_stuff");
  // The display order is the stack's: each layer above the ones before it.
  for (std::size_t i = 0; i < board->wrapper->layerStack().size(); ++i)
    EXPECT_EQ(board->wrapper->getChildIndex(board->wrapper->layerStack()[i]), static_cast<int>(i));
  UpPanelLayer panel;
  EXPECT_EQ(panel.name(), "layer_field_up_panel");
  EXPECT_FALSE(panel.touchable);
}

// The texts are compared letter by letter, odd spellings included, so correcting "backgound" or
// "botom" on one side alone fails here.
TEST_F(CellLayersTest, TheCatalogueOfLayerNamesKeepsItsSpellings) {
  const auto& all = LayersSortOrder::all();
  ASSERT_EQ(all.size(), 74u);
  EXPECT_STREQ(all.front(), "layer_field_backgound");
  EXPECT_STREQ(all.back(), "layer_hints");
  EXPECT_STREQ(LayersSortOrder::LAYER_FIELD_RUNE_ESCAPE_BOTOM, "layer_field_rune_escape_botom");
  EXPECT_STREQ(LayersSortOrder::LAYER_FIELD_HINT, "layer_field_hints");
  EXPECT_STREQ(LayersSortOrder::LAYER_FIELD_CLIP_MASK, "layer_field_clip");
  EXPECT_STREQ(LayersSortOrder::LAYER_POPUPS, "layer_popup");
  EXPECT_STREQ(LayersSortOrder::LAYER_FIELD_CELLS_BASE, "layer_field_cells_base");
}

TEST_F(CellLayersTest, CellViewsSitAtTheirCentresColumnByColumnAndTheMapKeepsThatOrder) {
  auto board = show({"RG", "BY", "OP"});
  auto* stuff = board->cells->cellsStuffLayer();
  ASSERT_EQ(stuff->numChildren(), 6);
  const auto& entries = board->cells->cellViews();
  ASSERT_EQ(entries.size(), 6u);
  // The board has 2 columns of 3 rows, and child i stands at x = i / 3, y = i % 3. Child 4 is
  // therefore (1, 1), with its centre at (96, 96).
  for (int i = 0; i < 6; ++i) {
    const int x = i / 3, y = i % 3;
    auto* view = dynamic_cast<gfx::Cell*>(stuff->getChildAt(i));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->posX(), x);
    EXPECT_EQ(view->posY(), y);
    EXPECT_FLOAT_EQ(view->x(), 64.0f * x + 32);
    EXPECT_FLOAT_EQ(view->y(), 64.0f * y + 32);
    EXPECT_EQ(entries[static_cast<std::size_t>(i)].first, board->table->getCell(x, y));
    EXPECT_EQ(entries[static_cast<std::size_t>(i)].second.get(), view);
  }
  // Positions off the board give null, so callers can ask for a neighbour without a range check.
  EXPECT_EQ(board->cells->getCell(2, 0), nullptr);
  EXPECT_EQ(board->cells->getCell(-1, 0), nullptr);
  EXPECT_TRUE(board->cells->inRange(1, 2));
  EXPECT_FALSE(board->cells->inRange(2, 2));
  // A cell is 64 units wide and the point is its centre: 3 * 64 + 32 = 224 and 5 * 64 + 32 = 352.
  const auto point = CellsLayer::getPointStatic(3, 5);
  EXPECT_EQ(point.x, 224);
  EXPECT_EQ(point.y, 352);
  // The same formula for places between cells: 0.5 * 64 + 32 = 64 and 1.25 * 64 + 32 = 112.
  const auto discrete = CellsLayer::getDiscretePointStatic(0.5f, 1.25f);
  EXPECT_EQ(discrete.x, 64);
  EXPECT_EQ(discrete.y, 112);
}

TEST_F(CellLayersTest, CheckerboardBacksAlternateAndSkipCellsThatCoverThem) {
  auto board = show({"RGB", "Y#P", "OGR"});
  // A coloured cell and a platform cell draw over the back themselves.
  board->table->getCell(2, 0)->cellColor = vantrel::game::CellColor::LIGHT;
  board->table->getCell(0, 2)->platformUnion = true;
  board->table->getCell(2, 2)->mirror = true;
  // The cells were changed after show had drawn them, so the view is refreshed before the quads
  // are read.
  board->wrapper->udateFieldView();
  const auto quads = quadsOf(*board->back->batch());
  // The left texture coordinate tells the two back pictures apart: (0, 0) stands for the cells
  // with an even x + y, (1, 0) for the odd ones.
  const float uA = board->back->getBackImage(board->cells->getCell(0, 0))->uv()[0].x;
  const float uB = board->back->getBackImage(board->cells->getCell(1, 0))->uv()[0].x;
  // If both were equal, the alternation check below would pass even with one picture everywhere.
  ASSERT_NE(uA, uB);
  // Walked column by column: (0,0) (0,1) (1,0) (1,2) (2,1); the hole, the
  // coloured cell, the platform and the mirror have none.
  const std::vector<std::pair<int, int>> expected{{0, 0}, {0, 1}, {1, 0}, {1, 2}, {2, 1}};
  // Nine places less four without a back leave five. The count is asserted first because the loop
  // indexes the expected list with it.
  ASSERT_EQ(quads.size(), expected.size());
  for (std::size_t i = 0; i < quads.size(); ++i) {
    const auto [x, y] = expected[i];
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    EXPECT_NEAR(quads[i].left, 64.0f * x, 0.01);
    EXPECT_NEAR(quads[i].top, 64.0f * y, 0.01);
    EXPECT_NEAR(quads[i].width(), 64, 0.01);
    EXPECT_NEAR(quads[i].height(), 64, 0.01);
    // Each quad has four coordinates, so quad i starts at i * 4. Quad 3 is cell (1, 2): 1 + 2 is
    // odd, so it must show the second picture.
    const float u = board->back->batch()->uvs()[i * 4].x;
    EXPECT_FLOAT_EQ(u, (x + y) % 2 == 0 ? uA : uB);
  }
}

TEST_F(CellLayersTest, CellColourShowsOnlyWithoutIceOrSand) {
  auto board = show({"R_"});
  GameCell* cell = board->table->getCell(0, 0);
  gfx::Cell* view = board->cells->getCell(0, 0);
  cell->cellColor = vantrel::game::CellColor::DARKNESS;
  struct Case {
    int ice;
    int sand;
    bool shown;
  };
  // The case that shows the colour comes last, so the view holds a colour when it is read after
  // the loop.
  for (const Case& c : {Case{1, 0, false}, Case{0, 1, false}, Case{0, 0, true}}) {
    cell->iceLevel = c.ice;
    cell->getStone()->sandLevel = c.sand;
    board->cells->updateCellGfx(cell);
    EXPECT_EQ(view->cellColor.has_value(), c.shown) << "ice " << c.ice << " sand " << c.sand;
  }
  EXPECT_EQ(*view->cellColor, "colorCell2");
  // A null cell hides its view and leaves its marks as they were.
  cell->isNull = true;
  // The model's colour is cleared as well. Had the update copied it, the view's mark would be
  // gone, so the check below proves that a null cell is only hidden.
  cell->cellColor = nullptr;
  board->cells->updateCellGfx(cell);
  EXPECT_FALSE(view->visible());
  EXPECT_EQ(*view->cellColor, "colorCell2");
}

TEST_F(CellLayersTest, ViewsFollowTheirCellsWhenPlatformsMoveThem) {
  auto board = show({"RGB", "YOP"});
  GameCell* a = board->table->getCell(0, 0);
  GameCell* b = board->table->getCell(2, 1);
  gfx::Cell* viewA = board->cells->viewOf(a);
  gfx::Cell* viewB = board->cells->viewOf(b);
  // The model swaps the two cells' places; the layer hears of each.
  board->table->cells()->swap(0, 0, 2, 1);
  a->setPosition(2, 1);
  b->setPosition(0, 0);
  // Each moved cell needs its own call; the first one tells the layer nothing about the second
  // cell.
  board->cells->updateCellGraphics(a);
  board->cells->updateCellGraphics(b);
  // The same view objects are expected at the new places: views travel with their cells and are
  // not built again.
  EXPECT_EQ(board->cells->getCell(2, 1), viewA);
  EXPECT_EQ(board->cells->getCell(0, 0), viewB);
  // The whole board is walked to show that the four cells that did not move kept their views and
  // that no place was left empty.
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) {
      gfx::Cell* view = board->cells->getCell(x, y);
      ASSERT_NE(view, nullptr);
      EXPECT_EQ(view->posX(), x);
      EXPECT_EQ(view->posY(), y);
      EXPECT_FLOAT_EQ(view->x(), 64.0f * x + 32);
    }
}

TEST_F(CellLayersTest, TheBackRedrawsHalfASecondAfterTheLastChange) {
  auto board = show({"RG"});
  // An empty call that stays pending through the 1.5 seconds this test advances.
  tween::Tween::delayedCall(100, tween::core::TweenCallback::lambda([] {}));
  juggler.advanceTime(1);
  EXPECT_EQ(board->wrapper->redrawBackIfChanged(), CellsLayer::CHANGE_STATE_NO_CHANGE);
  board->table->getCell(1, 0)->cellColor = vantrel::game::CellColor::LIGHT;
  // The wait starts with this update. After 0.25 seconds the answer is still to wait and both old
  // backs remain; after 0.5 the back is redrawn and the newly coloured cell has lost its quad.
  board->wrapper->updateCell(board->table->getCell(1, 0));
  juggler.advanceTime(0.25f);
  EXPECT_EQ(board->wrapper->redrawBackIfChanged(), CellsLayer::CHANGE_STATE_NEED_WAIT);
  EXPECT_EQ(quadsOf(*board->back->batch()).size(), 2u);
  juggler.advanceTime(0.25f);
  EXPECT_EQ(board->wrapper->redrawBackIfChanged(), CellsLayer::CHANGE_STATE_UPDATE);
  EXPECT_EQ(quadsOf(*board->back->batch()).size(), 1u);
  // A redraw uses up the change, so asking again straight away does nothing.
  EXPECT_EQ(board->wrapper->redrawBackIfChanged(), CellsLayer::CHANGE_STATE_NO_CHANGE);
  board->wrapper->dispose();
  // After dispose the call must still be possible and answers 0.
  EXPECT_EQ(board->wrapper->redrawBackIfChanged(), 0);
}

TEST_F(CellLayersTest, BottomLayersKeepOneViewPerCellAndLoseItToItsLastHit) {
  auto board = show({"RG"});
  GameCell* cell = board->table->getCell(0, 0);
  cell->iceLevel = 2;
  board->wrapper->updateCell(cell);
  // The second update finds the view already there, so the count stays at one.
  board->wrapper->updateCell(cell);
  auto* view = dynamic_cast<gfx::CellViewBase*>(board->ice->getView(0, 0));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(board->ice->count(), 1);
  EXPECT_EQ(view->skin(), "ice_2");
  EXPECT_FLOAT_EQ(view->x(), 32);
  EXPECT_TRUE(board->ice->hasAnyClipVisibleItem());
  // A view steps down only once the model's ice is below it.
  EXPECT_FALSE(board->ice->explodeCell(nullptr, cell));
  EXPECT_EQ(view->skin(), "ice_2");
  // The model drops two levels at once, but the view goes down one step per hit: the first call
  // shows ice_1 and returns false, the second removes the view and returns true.
  cell->iceLevel = 0;
  EXPECT_FALSE(board->ice->explodeCell(nullptr, cell));
  EXPECT_EQ(view->skin(), "ice_1");
  EXPECT_TRUE(board->ice->explodeCell(nullptr, cell));
  EXPECT_EQ(board->ice->getView(0, 0), nullptr);
  EXPECT_EQ(board->ice->count(), 0);
  EXPECT_FALSE(board->ice->hasAnyClipVisibleItem());
  // Outside the table: nothing, and no error.
  EXPECT_EQ(board->ice->getView(5, 0), nullptr);
  EXPECT_EQ(board->ice->getView(-1, 0), nullptr);

  // A null cell loses its ice view whatever its level says.
  cell->iceLevel = 3;
  board->wrapper->updateCell(cell);
  ASSERT_NE(board->ice->getView(0, 0), nullptr);
  cell->isNull = true;
  board->wrapper->updateCell(cell);
  EXPECT_EQ(board->ice->getView(0, 0), nullptr);
  // Made a live cell again, as a null one would get no views in the steps below.
  cell->isNull = false;

  // A dried puddle goes with its hit; a platform never does.
  cell->puddleLevel = 1;
  cell->platformUnion = true;
  board->wrapper->updateCell(cell);
  ASSERT_NE(board->puddle->getView(0, 0), nullptr);
  ASSERT_NE(board->platforms->getView(0, 0), nullptr);
  cell->puddleLevel = 0;
  EXPECT_TRUE(board->puddle->explodeCell(nullptr, cell));
  EXPECT_EQ(board->puddle->getView(0, 0), nullptr);
  // The return value tells whether a view was removed, so a platform gives false and keeps its
  // view.
  EXPECT_FALSE(board->platforms->explodeCell(nullptr, cell));
  EXPECT_NE(board->platforms->getView(0, 0), nullptr);
  // A platform view is never copied: the platform carries its own.
  EXPECT_EQ(board->platforms->getClone(board->platforms->getView(0, 0)), nullptr);
}

TEST_F(CellLayersTest, PlatformViewsOnlyForPlainPlatformCells) {
  auto board = show({"R"});
  GameCell* cell = board->table->getCell(0, 0);
  struct Case {
    bool mirror;
    int road;
    bool view;
  };
  // All cases share one cell. The first creates the view, so the mirror case also proves that an
  // update takes an existing view away.
  for (const Case& c : {Case{false, 0, true}, Case{true, 0, false}, Case{false, 1, false}, Case{false, 2, false}}) {
    cell->platformUnion = true;
    cell->mirror = c.mirror;
    cell->roadType = c.road;
    board->platforms->updateCellGraphics(cell);
    EXPECT_EQ(board->platforms->getView(0, 0) != nullptr, c.view) << "mirror " << c.mirror << " road " << c.road;
  }
}

TEST_F(CellLayersTest, TheBaseLayerAsksForItsViewToBeSupplied) {
  // A layer that overrides nothing, so the calls below reach the base class.
  struct Bare : BaseCellLayer {
    Bare() : BaseCellLayer("bare") {}
  } bare;
  EXPECT_EQ(testsupport::errorText([&] { bare.getView(0, 0); }), "BaseLayer getView must be overwritten");
  // The answers a new layer gets if it does not override these methods.
  EXPECT_EQ(bare.isLayerId(), 0);
  EXPECT_TRUE(bare.getRevert());
  EXPECT_FALSE(bare.getRotate());
  EXPECT_TRUE(bare.changeVisible());
}

TEST_F(CellLayersTest, MovedCellLayerHandsItemsThatStayToTheCellNowThere) {
  auto table = fixture::board({"RG", "BY"});
  PlatformMovedCellLayer layer;
  // The layer is used without a wrapper, so its table is set by hand before initialize.
  layer._table = table.get();
  layer.initialize();
  GameCell* a = table->getCell(0, 0);
  GameCell* b = table->getCell(1, 0);
  auto item = std::make_shared<lumen::display::Quad>(4, 4);
  // The item is filed under the cell object, while getView looks it up by board position.
  layer.putView(a, item);
  // The platform carries a to (1, 0) and b comes to a's old place.
  table->cells()->swap(0, 0, 1, 0);
  a->setPosition(1, 0);
  b->setPosition(0, 0);
  // The swap comes after the model has moved, and updateTable then brings the lookup by position
  // into line. The item stays at (0, 0) on the board, so it passes from a to b, the cell now
  // standing there.
  layer.swap(a, b);
  layer.updateTable();
  EXPECT_EQ(layer.viewOf(b), item);
  EXPECT_EQ(layer.viewOf(a), nullptr);
  EXPECT_EQ(layer.getView(0, 0), item.get());
  EXPECT_EQ(layer.getView(1, 0), nullptr);
  EXPECT_EQ(layer.name(), "PlatformMovedCellLayer");
  // Removal goes by the view's address. The test still holds the item, so the pointer stays valid
  // during the call.
  layer.removeByView(item.get());
  EXPECT_TRUE(layer.cells().empty());
}

}  // namespace
}  // namespace celltest
