#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display/Quad.h"
#include "host/engine/DrawCall.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/layers/AlphaClipStoneLayer.h"
#include "vantrel/celllayers/CellLayersFixture.h"

namespace celltest {
namespace {

using vantrel::game::GameCell;

// The tile of the mask batch that lies on cell (i, j) of the active area.
const QuadBox* tileAt(const std::vector<QuadBox>& tiles, int i, int j) {
  for (const QuadBox& q : tiles)
    if (q.left < 64.0f * i + 32 && q.right > 64.0f * i + 32 && q.top < 64.0f * j + 32 && q.bottom > 64.0f * j + 32)
      return &q;
  return nullptr;
}

void icedPlatform(GameCell* cell) {
  cell->platformUnion = true;
  cell->iceLevel = 1;
}

TEST_F(CellLayersTest, HolesGetFrontTilesAndEveryOtherCellABackTile) {
  auto board = show({"RGBY", "Y#PR", "OGRB"});
  const auto back = quadsOf(*board->mask->batchBack());
  const auto front = quadsOf(*board->mask->batchFront());
  EXPECT_EQ(back.size(), 11u);
  ASSERT_EQ(front.size(), 1u);
  // An inner hole: exactly its cell.
  EXPECT_FLOAT_EQ(front[0].left, 64);
  EXPECT_FLOAT_EQ(front[0].top, 64);
  EXPECT_FLOAT_EQ(front[0].width(), 64);
  EXPECT_FLOAT_EQ(front[0].height(), 64);
  // It shows the part of the picture that lies under it: the picture's
  // origin is at the background layer's place (-200, -220).
  EXPECT_NEAR(front[0].u0, (64.0f + 200) / PICTURE, 1e-5);
  EXPECT_NEAR(front[0].u1, (128.0f + 200) / PICTURE, 1e-5);
  EXPECT_NEAR(1 - front[0].v1, (64.0f + 220) / PICTURE, 1e-5);  // the engine's v runs upwards
  EXPECT_NEAR(1 - front[0].v0, (128.0f + 220) / PICTURE, 1e-5);
  // The board's outer tiles reach 1 unit past its edges.
  const QuadBox* corner = tileAt(back, 0, 0);
  ASSERT_NE(corner, nullptr);
  EXPECT_FLOAT_EQ(corner->left, -1);
  EXPECT_FLOAT_EQ(corner->top, -1);
  EXPECT_FLOAT_EQ(corner->width(), 65);
  const QuadBox* last = tileAt(back, 3, 2);
  ASSERT_NE(last, nullptr);
  EXPECT_FLOAT_EQ(last->right, 257);
  EXPECT_FLOAT_EQ(last->bottom, 193);
}

TEST_F(CellLayersTest, TilesMakeRoomForIcedPlatforms) {
  auto board = std::make_unique<Board>(fixture::board({"RGBY", "Y#PR", "OGRB"}));
  icedPlatform(board->table->getCell(0, 1));  // left of the hole
  icedPlatform(board->table->getCell(1, 2));  // below it
  icedPlatform(board->table->getCell(0, 0));  // the top-left corner
  board->wrapper->initialize();
  const auto front = quadsOf(*board->mask->batchFront());
  ASSERT_EQ(front.size(), 1u);
  EXPECT_FLOAT_EQ(front[0].left, 64 + 4);
  EXPECT_FLOAT_EQ(front[0].top, 64);
  EXPECT_FLOAT_EQ(front[0].width(), 60);
  EXPECT_FLOAT_EQ(front[0].height(), 60);
  const auto back = quadsOf(*board->mask->batchBack());
  const QuadBox* corner = tileAt(back, 0, 0);
  ASSERT_NE(corner, nullptr);
  EXPECT_FLOAT_EQ(corner->left, -5);
  EXPECT_FLOAT_EQ(corner->top, -5);
  EXPECT_FLOAT_EQ(corner->width(), 73);
  EXPECT_FLOAT_EQ(corner->height(), 73);
}

TEST_F(CellLayersTest, ANullCellWithATeleportIsNoHole) {
  auto table = fixture::board({"R#G", "B#Y"});
  table->getCell(1, 0)->teleportInId = 1;
  table->getCell(1, 1)->teleportOutId = 1;
  Board board(table);
  board.wrapper->initialize();
  EXPECT_EQ(quadsOf(*board.mask->batchBack()).size(), 6u);
  EXPECT_TRUE(quadsOf(*board.mask->batchFront()).empty());
}

TEST_F(CellLayersTest, ABoardWithoutColumnsHasNoTiles) {
  Board board(fixture::board({"RG", "BY"}));
  board.table->activeArea()->setTo(0, 0, 0, 2);
  board.wrapper->initialize();
  EXPECT_TRUE(quadsOf(*board.mask->batchBack()).empty());
  EXPECT_TRUE(quadsOf(*board.mask->batchFront()).empty());
}

TEST_F(CellLayersTest, ClipStripsCoverThePictureAroundTheActiveArea) {
  auto board = show({"RGB", "YOP"});  // 192 x 128 units; the picture starts at (-200, -220)
  const auto strips = quadsOf(*board->clip->batch());
  ASSERT_EQ(strips.size(), 4u);
  EXPECT_FLOAT_EQ(board->clip->batch()->x(), -200);
  EXPECT_FLOAT_EQ(board->clip->batch()->y(), -220);
  struct Box {
    float left, top, width, height;
  };
  // In the batch's frame (the picture's): above, below (1 unit past the
  // picture's bottom), left, right.
  const Box expected[] = {{0, 0, 1024, 220},
                          {0, 348, 1024, 1024 - 348 + 1},
                          {0, 220, 200, 128},
                          {392, 220, 1024 - 392, 128}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(strips[i].left, expected[i].left, 0.01);
    EXPECT_NEAR(strips[i].top, expected[i].top, 0.01);
    EXPECT_NEAR(strips[i].width(), expected[i].width, 0.01);
    EXPECT_NEAR(strips[i].height(), expected[i].height, 0.01);
    EXPECT_NEAR(strips[i].u0, expected[i].left / PICTURE, 1e-5);
    // The engine's v runs upwards.
    EXPECT_NEAR(1 - strips[i].v0, (expected[i].top + expected[i].height) / PICTURE, 1e-5);
  }
  const auto& rect = board->clip->fieldClipRect();
  EXPECT_FLOAT_EQ(rect.x, 200);
  EXPECT_FLOAT_EQ(rect.y, 220);
  EXPECT_FLOAT_EQ(rect.width, 192);
  EXPECT_FLOAT_EQ(rect.height, 128);
}

TEST_F(CellLayersTest, AStripOfNoSizeIsLeftOutRatherThanDrawnOverTheBoard) {
  // The picture begins below the board's top edge: the strip above would be
  // negative and, drawn, would turn over onto the board's top rows.
  auto board = show({"RGB", "YOP"}, -200, 20);
  const auto strips = quadsOf(*board->clip->batch());
  ASSERT_EQ(strips.size(), 3u);
  for (const QuadBox& strip : strips) {
    EXPECT_GT(strip.width(), 0);
    EXPECT_GT(strip.height(), 0);
    // Nothing of them lies inside the board (batch frame: the board at (200, -20)).
    const bool inside = strip.left < 392 && strip.right > 200 && strip.top < 108 && strip.bottom > -20;
    EXPECT_FALSE(inside) << strip.left << "," << strip.top;
  }
}

TEST_F(CellLayersTest, PartialBackgroundCoversTheBoardAndAMargin) {
  auto board = show({"RGB", "YOP"});
  auto* part = board->background->partialBack();
  ASSERT_NE(part, nullptr);
  // In the layer's frame the board's (-16, -16) is (184, 204).
  EXPECT_FLOAT_EQ(part->x(), 184);
  EXPECT_FLOAT_EQ(part->y(), 204);
  EXPECT_NEAR(part->width(), 192 + 32, 0.01);
  EXPECT_NEAR(part->height(), 128 + 32, 0.01);
  EXPECT_NEAR(part->uv()[0].x, 184.0f / PICTURE, 1e-5);
  // Masks shown, background hidden; the switch flips both.
  EXPECT_TRUE(board->mask->getMaskVisible());
  EXPECT_FALSE(board->background->visible());
  board->wrapper->toogleVisibilityOfHelpersLayers(false);
  EXPECT_FALSE(board->mask->batchBack()->visible());
  EXPECT_TRUE(board->background->visible());
}

// A layer in the stones' place, above the cells and below the front mask.
class StoneStandIn : public FieldWrapper {
 public:
  std::shared_ptr<lumen::display::BaseLayer> stones = std::make_shared<lumen::display::BaseLayer>("stones");
  std::shared_ptr<lumen::display::Quad> stone = std::make_shared<lumen::display::Quad>(64, 64, 0xff0000);

 protected:
  void initStoneLayers() override {
    stones->addChild(stone);
    pushLayer(stones.get());
  }
};

TEST_F(CellLayersTest, AHoleCoversWhatPassesUnderItAndTheOutsideIsClipped) {
  auto board = std::make_unique<Board>(fixture::board({"RGB", "Y#P", "OGR"}));
  auto wrapper = std::make_shared<StoneStandIn>();
  // The fixture's board view hands its layers on (its disposal would take
  // them down with it).
  board->wrapper = wrapper;
  board->background->_wrapper = wrapper.get();
  board->mask->_wrapper = wrapper.get();
  wrapper->_table = board->table.get();
  wrapper->_backgroundLayer = board->background.get();
  wrapper->_cellsBackLayer = board->back.get();
  wrapper->_cellsLayer = board->cells.get();
  wrapper->_maskLayer = board->mask.get();
  wrapper->_clipMaskLayer = board->clip.get();
  board->background->x(-200);
  board->background->y(-220);
  wrapper->initialize();
  scene.root->addChild(wrapper);
  // A stone falling through the hole, and one straying above the board.
  wrapper->stone->x(64);
  wrapper->stone->y(64);
  scene.frame();
  const auto& draws = scene.draws();
  auto indexOf = [&](int layerId) {
    for (std::size_t i = 0; i < draws.size(); ++i)
      if (draws[i].sortingLayerID == layerId) return static_cast<int>(i);
    return -1;
  };
  // The front mask and the clip strips draw after the stones, and the
  // front tile lies exactly over the hole the stone is passing.
  const int stoneIndex = indexOf(wrapper->stones->sortingLayer());
  const int frontIndex = indexOf(board->mask->layerFront->sortingLayer());
  ASSERT_GE(stoneIndex, 0);
  ASSERT_GE(frontIndex, 0);
  EXPECT_GT(frontIndex, stoneIndex);
  // The clip strips share the picture's material: they join the front
  // mask's call, which ends at the clip layer.
  EXPECT_EQ(draws.back().sortingLayerID, board->mask->layerFront->sortingLayer());
  EXPECT_EQ(draws.back().rendererCount, 2);
  const auto front = quadsOf(*board->mask->batchFront());
  ASSERT_EQ(front.size(), 1u);
  EXPECT_FLOAT_EQ(front[0].left, 64);
  EXPECT_FLOAT_EQ(front[0].top, 64);
  // The top strip ends where the board begins.
  const auto strips = quadsOf(*board->clip->batch());
  EXPECT_NEAR(strips[0].bottom + board->clip->batch()->y(), 0, 0.01);
  wrapper->dispose();
}

// Fading stones at the camera's edge: a child counts when it shows a stone.
struct StoneView : lumen::display::Quad {
  explicit StoneView(vantrel::game::GameStone* s) : Quad(8, 8), stone(s) {}
  vantrel::game::GameStone* stone;
};

TEST_F(CellLayersTest, AlphaClipLayerFadesOnlyTheStonesItHolds) {
  AlphaClipStoneLayer::setStoneOf([](const lumen::display::DisplayObject& o) -> vantrel::game::GameStone* {
    auto* view = dynamic_cast<const StoneView*>(&o);
    return view ? view->stone : nullptr;
  });
  auto table = fixture::board({"RG", "#B"});
  AlphaClipStoneLayer layer("layer_field_stone_lever");
  layer.setup(table.get());
  EXPECT_FALSE(layer.hasAnyClipAlphaItem());
  auto red = std::make_shared<StoneView>(table->getCell(0, 0)->getStone().get());
  auto plain = std::make_shared<lumen::display::Quad>(8, 8);
  layer.addChild(red);
  layer.addChild(red);  // moved to the top: still one
  layer.addChild(plain);
  EXPECT_EQ(layer.count(), 1);
  layer.updateAlphaClipping(0, 0, true, 0.25f);
  EXPECT_FLOAT_EQ(red->alpha(), 0.25f);
  layer.updateAlphaClipping(0, 0, false, 1);
  EXPECT_FALSE(red->visible());
  EXPECT_FLOAT_EQ(red->alpha(), 0.25f);
  layer.updateAlphaClipping(0, 1, true, 0.5f);  // a null cell
  layer.updateAlphaClipping(9, 9, true, 0.5f);  // outside
  layer.removeChild(red.get());
  EXPECT_FALSE(layer.hasAnyClipAlphaItem());
  red->visible(true);
  layer.updateAlphaClipping(0, 0, false, 1);
  EXPECT_TRUE(red->visible());
  AlphaClipStoneLayer::setStoneOf(nullptr);
}

}  // namespace
}  // namespace celltest
