#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "display/display/BaseLayer.h"
#include "host/engine/DrawCall.h"
#include "vantrel/graphics/FieldGlow.h"
#include "vantrel/graphics/FieldItemsVisibilityController.h"
#include "vantrel/graphics/layers/BonusLollipopLayer.h"
#include "vantrel/graphics/layers/ClimbOutLayer.h"
#include "vantrel/graphics/layers/ColumnLayer.h"
#include "vantrel/graphics/layers/DropArrowLayer.h"
#include "vantrel/graphics/layers/EffectMovedLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/FieldBorder.h"
#include "vantrel/graphics/layers/FlareLayer.h"
#include "vantrel/graphics/layers/FriendHelpLayer.h"
#include "vantrel/graphics/layers/HintsLayer.h"
#include "vantrel/graphics/layers/MotionCellLayer.h"
#include "vantrel/graphics/layers/MotionLayer.h"
#include "vantrel/graphics/layers/MotionRoadLayer.h"
#include "vantrel/graphics/layers/PlatformGlowLayer.h"
#include "vantrel/graphics/layers/PostersLayer.h"
#include "vantrel/graphics/layers/RuneEscapeLayer.h"
#include "vantrel/graphics/layers/ScoreLayer.h"
#include "vantrel/graphics/layers/SelectedLayer.h"
#include "vantrel/graphics/layers/SpecialDropLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/layers/SwapblockLayer.h"
#include "vantrel/graphics/layers/TeleportBaseLayer.h"
#include "vantrel/graphics/layers/TeleportsLayer.h"
#include "vantrel/graphics/layers/conveyor/ConveyorLayer.h"
#include "vantrel/graphics/layers/conveyor/ConveyorPortalLayer.h"
#include "vantrel/graphics/layers/wave/ConveyorWaveLayer.h"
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
  // The stack of 47 less the frame's two (this level wires no frame); all
  // 24 cell layers and 14 conveyor layers, the three effect layers among them.
  EXPECT_EQ(wrapper->layerStack().size(), 47u - 2);
  EXPECT_EQ(wrapper->cellLayers().size(), 24u);
  EXPECT_EQ(wrapper->conveyorLayers().size(), 14u);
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
  // Backs, ink, ice; the colours and puddles are clips of the effects pool,
  // which this board has not.
  EXPECT_EQ(draws[1].rendererCount, 1 + 2 + 6);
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

namespace celltest {
namespace {

using lumen::display::DisplayObject;

// The board's draw order, bottom first, as the layers' owners supply them.
std::vector<DisplayObject*> drawOrder(FieldWrapper& w) {
  auto* stones = w._stoneLayer;
  auto* effects = w._effects;
  return {w._backgroundLayer, w._maskLayer->layerBack.get(), w._cellsBackLayer,
          w._fieldBorder ? w._fieldBorder->layerBack.get() : nullptr, w._platformsLayer, w._conveyorLayer,
          w._conveyorWaveLayer, w._cellsLayer, w._motionRoadLayer, w._postersLayer, w._iceLayer, w._puddleLayer,
          w._inkLayer, effects->cellEffects(), w._columnLayer, w._teleportsLayer->bottomLayer(), stones->mainLayer(),
          effects->blockerEffects(), w._maskLayer->layerFront.get(), w._dropArrowLayer, w._motionLayer->bottom(),
          w._clipMaskLayer, w._fieldBorder ? w._fieldBorder->layerFront.get() : nullptr,
          w._teleportsLayer->topLayer(), w._swapblockLayer, w._conveyorLayer->portals(), w._climbOutLayer, w._flare,
          w._selectedLayer, w._specialDropLayer->layerForBigViews.get(),
          w._specialDropLayer->layerForSmallViews.get(), stones->ghostLayer().get(), w._motionLayer->top(),
          stones->leverLayer().get(), stones->motionLayer().get(), stones->topLayer().get(), w._runeEscapeLayer,
          w._platformGlowLayer, w._fieldGlow, w._friendHelp, effects->stoneEffects(), effects->overStoneEffects(),
          effects->posterEffects(), w._hints, w._scores, w._lollipopLayer, stones->shuffleLayer().get()};
}

void sortingLayersOf(DisplayObject* object, std::size_t index, std::map<int, std::size_t>& out) {
  if (auto* layer = dynamic_cast<lumen::display::BaseLayer*>(object)) out.emplace(layer->sortingLayer(), index);
  if (auto* container = dynamic_cast<lumen::display::DisplayObjectContainer*>(object))
    for (int i = 0; i < container->numChildren(); ++i) sortingLayersOf(container->getChildAt(i), index, out);
}

TEST_F(CellLayersTest, TheBoardStacksItsLayersInTheFixedOrderAndDrawsInIt) {
  auto level = nineByNine();
  auto wrapper = level->get<FieldWrapper>();
  wrapper->initialize();
  std::vector<DisplayObject*> expected = drawOrder(*wrapper);
  ASSERT_EQ(expected.size(), 47u);
  expected.erase(std::remove(expected.begin(), expected.end(), nullptr), expected.end());
  EXPECT_EQ(wrapper->layerStack(), expected);
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(wrapper->getChildIndex(expected[i]), static_cast<int>(i)) << expected[i]->name();

  // What stays still under the camera: the background, the masks, the clip and the scores.
  const auto& moving = wrapper->layerToMove();
  for (DisplayObject* still : std::initializer_list<DisplayObject*>{
           wrapper->_backgroundLayer, wrapper->_maskLayer->layerBack.get(), wrapper->_maskLayer->layerFront.get(),
           wrapper->_clipMaskLayer, wrapper->_scores})
    EXPECT_EQ(std::count(moving.begin(), moving.end(), still), 0) << still->name();
  EXPECT_EQ(std::count(moving.begin(), moving.end(), wrapper->_columnLayer), 2);
  EXPECT_EQ(moving.front(), wrapper->_cellsBackLayer);

  // The frame's draw calls come layer by layer in the stack's order.
  scene.root->addChild(wrapper);
  scene.frame();
  std::map<int, std::size_t> stackIndex;
  for (std::size_t i = 0; i < expected.size(); ++i) sortingLayersOf(expected[i], i, stackIndex);
  std::size_t last = 0;
  ASSERT_FALSE(scene.draws().empty());
  for (const auto& call : scene.draws()) {
    ASSERT_EQ(stackIndex.count(call.sortingLayerID), 1u) << "a call outside the board's layers";
    EXPECT_GE(stackIndex[call.sortingLayerID], last);
    last = stackIndex[call.sortingLayerID];
  }
  wrapper->dispose();
}

}  // namespace
}  // namespace celltest
