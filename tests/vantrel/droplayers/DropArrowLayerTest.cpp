/*
 * Checks which cells get an arrow picture from the two arrow layers, and when that picture goes
 * away. Each test builds a small board, plants drop data on chosen cells, asks the layer to redraw
 * just those cells and counts the layer's children. The layers are locals that shadow the
 * fixture's own layer member, which stays empty here, so each test disposes its layer itself.
 */
#include <cmath>

#include "vantrel/droplayers/DropLayersFixture.h"
#include "pollek/graphics/layers/PollekDropArrowLayer.h"
#include "vantrel/graphics/layers/DropArrowLayer.h"

namespace droptest {
namespace {

using vantrel::graphics::layers::DropArrowLayer;

class DropArrowLayerTest : public DropLayersTest {
 protected:
  template <class Layer>
  std::shared_ptr<Layer> arrows() {
    // The layer keeps a plain pointer to the table, so the board goes into the fixture member,
    // which outlives the test's local layer.
    table = fixture::board({"R#G", "GBR"});
    auto made = std::make_shared<Layer>();
    made->_table = table.get();
    made->initialize();
    return made;
  }
  void arrow(int x, int y, const CellDropArrowType* type, const Direction* fall) {
    GameCell* cell = table->getCell(x, y);
    cell->setDirection(fall);
    cell->dropData = std::make_shared<vantrel::game::stonesComponents::DropData>(type, nullptr);
  }
};

TEST_F(DropArrowLayerTest, ARegularArrowIsDrawnOnceTurnedAndNeverOnANullCell) {
  auto layer = arrows<DropArrowLayer>();
  arrow(1, 0, CellDropArrowType::REGULAR, Direction::BOTTOM);
  arrow(0, 1, CellDropArrowType::SPECIAL, Direction::BOTTOM);
  // Two different refusals: (1, 0) is the '#' cell and gets nothing even with a REGULAR arrow,
  // while (0, 1) is an ordinary cell whose arrow is SPECIAL.
  layer->updateCellGraphics(table->getCell(1, 0));
  layer->updateCellGraphics(table->getCell(0, 1));
  EXPECT_EQ(layer->numChildren(), 0);
  EXPECT_FALSE(layer->hasAnyClipVisibleItem());

  arrow(2, 1, CellDropArrowType::REGULAR, Direction::LEFT);
  layer->updateCellGraphics(table->getCell(2, 1));
  // The repeated redraw must find the first picture and keep it, so the child count stays at 1.
  layer->updateCellGraphics(table->getCell(2, 1));
  ASSERT_EQ(layer->numChildren(), 1);
  auto* view = layer->getView(2, 1);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->x(), 2 * 64 + 32);
  EXPECT_EQ(view->y(), 64 + 32);
  EXPECT_NEAR(view->rotation(), M_PI / 2, 1e-5);
  layer->updateVisibility(2, 1, false, 1);
  EXPECT_FALSE(view->visible());

  // Redrawing is also how a picture is removed: once the arrow is NONE, the view leaves both the
  // lookup and the child list.
  table->getCell(2, 1)->dropData->setDropArrow(CellDropArrowType::NONE);
  layer->updateCellGraphics(table->getCell(2, 1));
  EXPECT_EQ(layer->getView(2, 1), nullptr);
  EXPECT_EQ(layer->numChildren(), 0);
  layer->dispose();
}

TEST_F(DropArrowLayerTest, TheTitleDrawsNoRegularArrows) {
  auto layer = arrows<pollek::graphics::layers::PollekDropArrowLayer>();
  arrow(2, 1, CellDropArrowType::REGULAR, Direction::BOTTOM);
  layer->updateCellGraphics(table->getCell(2, 1));
  EXPECT_EQ(layer->numChildren(), 0);
  EXPECT_FALSE(layer->hasAnyClipVisibleItem());
  layer->dispose();
}

}  // namespace
}  // namespace droptest
