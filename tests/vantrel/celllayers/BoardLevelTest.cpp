#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "host/engine/DrawCall.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/gfx/CellArt.h"
#include "vantrel/graphics/gfx/CellViewBase.h"
#include "vantrel/support/MechanicsLevel.h"
#include "vantrel/celllayers/CellLayersFixture.h"

namespace celltest {
namespace {

// A 9 x 9 level with every cell item the layers draw: holes, ice of three
// thicknesses, ink, puddles and coloured cells.
const mechtest::Legend kItems{
    {'1', R"({"random_type":1,"ice":1})"},
    {'2', R"({"random_type":1,"ice":2})"},
    {'3', R"({"random_type":1,"ice":3})"},
    {'K', R"({"random_type":1,"ink":1})"},
    {'U', R"({"random_type":1,"puddle":1})"},
    {'C', R"({"random_type":1,"cellColor":"colorCell1"})"},
    {'D', R"({"random_type":1,"cellColor":"colorCell2"})"},
};

std::unique_ptr<mechtest::Level> nineByNine() {
  return std::make_unique<mechtest::Level>(std::initializer_list<std::string>{
                                               "#???????#",
                                               "?1?2?3???",
                                               "??K??U???",
                                               "?C?D?C?D?",
                                               "????#????",
                                               "?3?2?1???",
                                               "??U??K???",
                                               "?D?C?D?C?",
                                               "#???????#",
                                           },
                                           kItems);
}

TEST_F(CellLayersTest, ALevelsBoardViewGetsItsLayersFromTheLevelAndDrawsItsCells) {
  auto level = nineByNine();
  auto wrapper = level->get<FieldWrapper>();
  ASSERT_NE(wrapper->_cellsLayer, nullptr);
  ASSERT_NE(wrapper->_maskLayer, nullptr);
  wrapper->initialize();
  // Ten cell and mask layers, the posters and columns, the stone layer's six,
  // the effects over the stones, seven of special drops, drop arrows, exits
  // and teleports, and the conveyor, wave, conveyor portal, motion road, two
  // motion and swap-block layers.
  EXPECT_EQ(wrapper->layerStack().size(), 19u + 7u + 7u);
  // Five cell layers, the posters and columns, six of special drops, drop
  // arrows, exits and teleports, and four of swap blocks and motion.
  EXPECT_EQ(wrapper->cellLayers().size(), 7u + 6u + 4u);
  // The views the level's cells ask for, in board units.
  auto* ice = dynamic_cast<gfx::CellViewBase*>(wrapper->_iceLayer->getView(5, 1));
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(ice->skin(), "ice_3");
  EXPECT_FLOAT_EQ(ice->x(), 5 * 64 + 32);
  EXPECT_FLOAT_EQ(ice->y(), 1 * 64 + 32);
  EXPECT_NE(wrapper->_inkLayer->getView(2, 2), nullptr);
  EXPECT_NE(wrapper->_puddleLayer->getView(5, 2), nullptr);
  EXPECT_EQ(*wrapper->_cellsLayer->getCell(1, 3)->cellColor, "colorCell1");
  EXPECT_FALSE(wrapper->_cellsLayer->getCell(4, 4)->visible());
  // 81 positions less 5 holes less 8 coloured cells get a back; the 5
  // holes a front tile.
  EXPECT_EQ(quadsOf(*wrapper->_cellsBackLayer->batch()).size(), 81u - 5 - 8);
  EXPECT_EQ(quadsOf(*wrapper->_maskLayer->batchFront()).size(), 5u);
  EXPECT_EQ(quadsOf(*wrapper->_maskLayer->batchBack()).size(), 76u);
  const auto rect = wrapper->fieldRect();
  EXPECT_FLOAT_EQ(rect.width, 9 * 64);
  EXPECT_FLOAT_EQ(rect.height, 9 * 64);
  wrapper->dispose();
}

TEST_F(CellLayersTest, TheCellLayersOfANineByNineBoardDrawInThreeCalls) {
  auto level = nineByNine();
  auto wrapper = level->get<FieldWrapper>();
  wrapper->initialize();
  scene.root->addChild(wrapper);
  scene.frame();
  // The back mask (picture), every atlas item from the cell backs up to the
  // puddles (one texture, one call), then the front mask and the clip
  // strips (the picture again). The background layer is hidden while the
  // masks show. Only the calls that begin in a cell layer count: stone
  // layers may stand between.
  std::set<int> cellLayers{wrapper->_cellsLayer->cellsStuffLayer()->sortingLayer()};
  for (lumen::display::DisplayObject* layer : std::initializer_list<lumen::display::DisplayObject*>{
           wrapper->_backgroundLayer, wrapper->_maskLayer->layerBack.get(), wrapper->_cellsBackLayer,
           wrapper->_platformsLayer, wrapper->_cellsLayer, wrapper->_inkLayer, wrapper->_iceLayer, wrapper->_puddleLayer,
           wrapper->_maskLayer->layerFront.get(), wrapper->_clipMaskLayer})
    cellLayers.insert(layer->sortingLayer());
  std::vector<host::engine::DrawCall> draws;
  for (const auto& call : scene.draws())
    if (cellLayers.count(call.sortingLayerID)) draws.push_back(call);
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].texture, draws[2].texture);
  EXPECT_NE(draws[0].texture, draws[1].texture);
  EXPECT_EQ(draws[1].rendererCount, 1 + 8 + 2 + 6 + 2);  // backs, colours, ink, ice, puddles
  wrapper->dispose();
}

}  // namespace
}  // namespace celltest

namespace celltest {
namespace {

TEST_F(CellLayersTest, BackgroundPicturesComeFromTheTextureFolderByPlainIdOnly) {
  vantrel::loader::AssetManager::setTextureFolder(M3_TEST_CONTENT_DIR);
  auto picture = vantrel::loader::AssetManager::getTexture("misc/level_backgrounds/back_1");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 1024);
  for (const char* id : {"../content/misc/level_backgrounds/back_1", "/misc/level_backgrounds/back_1",
                         "misc//level_backgrounds/back_1", "misc/./level_backgrounds/back_1",
                         "misc/level_backgrounds/..", "misc/level_backgrounds/back_9", ""})
    EXPECT_EQ(vantrel::loader::AssetManager::getTexture(id), nullptr) << id;
  vantrel::loader::AssetManager::setTextureFolder("");
  EXPECT_EQ(vantrel::loader::AssetManager::getTexture("misc/level_backgrounds/back_1"), nullptr);
}

TEST_F(CellLayersTest, TheBoardAtlasHoldsEveryRegionTheCellViewsDraw) {
  for (const std::string& region : gfx::CellArt::regionIds())
    EXPECT_NE(GraphicsFactory::getRegionByName(region), nullptr) << region;
  // A level past the art shows the thickest ice; a picture missing from the
  // atlas leaves the view empty rather than failing.
  EXPECT_EQ(gfx::CellArt::iceRegion(7), "ice_3");
  GraphicsFactory::reset();
  auto board = show({"R"});
  board->table->getCell(0, 0)->iceLevel = 1;
  board->wrapper->updateCell(board->table->getCell(0, 0));
  auto* view = dynamic_cast<gfx::CellViewBase*>(board->ice->getView(0, 0));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->numChildren(), 0);
}

}  // namespace
}  // namespace celltest
