/*
 * Drives the full board view along its cameras and checks that the board's offset, the clipping of
 * cells and the layers stay in step. The fixture builds one demo level and takes the board, the
 * clipping controller and the camera controller from it, so they work on the same field. One test
 * moves the board by hand, frame by frame, and another lets the preview run on the display clock.
 * The rest resize the stage and try small switches of the board view.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/events/Event.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/graphics/FieldItemsVisibilityController.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "display/textures/LumenTexture.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/graphics/layers/BackgroundLayer.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/IceLayer.h"
#include "vantrel/graphics/layers/InteractiveStoneLayer.h"
#include "vantrel/graphics/layers/PostersLayer.h"
#include "vantrel/graphics/layers/conveyor/ConveyorLayer.h"
#include "vantrel/graphics/layers/ScoreLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/support/DemoBoardScene.h"

namespace boardviewtest {
namespace {

using vantrel::graphics::FieldItemsVisibilityController;
using vantrel::graphics::FieldWrapper;

// Demo level 25: a board 9 wide with two cameras, one above the other.
class CameraGlideTest : public ::testing::Test {
 protected:
  // The level comes first because the other members are fetched from it, and members are
  // initialised in the order they are declared.
  demoboard::Level level{25, 3};
  std::shared_ptr<FieldWrapper> board = level.get<FieldWrapper>();
  std::shared_ptr<FieldItemsVisibilityController> clip = level.get<FieldItemsVisibilityController>();
  std::shared_ptr<vantrel::game::camera::CameraController> cameras =
      level.get<vantrel::game::camera::CameraController>();

  vantrel::graphics::StoneWrapper* viewAt(int x, int y) {
    // An empty cell gives null instead of a view, so callers test the result before using it.
    const auto& stone = level.game->field->getStone(x, y);
    return stone ? level.get<vantrel::graphics::layers::StoneLayer>()->getStoneWrapper(stone.get()) : nullptr;
  }
};

TEST_F(CameraGlideTest, TheBoardGlidesSectionBySectionAndHidesWhatLeavesIt) {
  ASSERT_EQ(cameras->camerasCount(), 2);
  const auto& area = *level.game->field->activeArea();
  const int w = area.boundsX() - area.posX(), h = area.boundsY() - area.posY();
  ASSERT_LT(h, level.game->field->height()) << "a tall board";
  EXPECT_TRUE(board->hasVerticalScroll());
  EXPECT_FALSE(board->hasHorisontalScroll());
  EXPECT_FLOAT_EQ(board->yClipTop(), 14);
  EXPECT_FLOAT_EQ(board->yClipBottom(), 0);
  const auto top = cameras->getCamera(0), bottom = cameras->getCamera(1);
  const auto from = board->getCoordsForCamera(*top), to = board->getCoordsForCamera(*bottom);
  // The offset brings the camera's row to the middle of the section. With h = 8, a camera at row 4
  // gives 0 and one at row 12 gives (4 - 12) * 64 = -512.
  EXPECT_FLOAT_EQ(from.y, static_cast<float>((h / 2 - top->posY()) * 64));
  EXPECT_FLOAT_EQ(board->fieldAnimationY(), from.y) << "the board stands on its current camera";
  EXPECT_TRUE(clip->visiblePosition(0, 0));
  EXPECT_FALSE(clip->visiblePosition(0, h));

  // Frame by frame to the lower camera: each frame visits at most the union
  // of the last and the new section, one row more than a section.
  const int frames = 30;
  for (int i = 1; i <= frames; ++i) {
    const float y = from.y + (to.y - from.y) * static_cast<float>(i) / frames;
    const long before = clip->visitedCells();
    board->onMoveFieldNextStepStarring(foundation::geom::Point(from.x, y));
    board->fieldAnimationX(from.x);
    board->fieldAnimationY(y);
    // A section lying between cells covers h + 1 rows, and a step that crosses into the next row
    // adds one more, hence h + 2. The bound holds as long as one frame moves the board by less
    // than a cell.
    EXPECT_LE(clip->visitedCells() - before, static_cast<long>(w * (h + 2))) << i;
  }
  // The row at the top once the board has arrived: with h = 8 and a camera at row 12 it is 8,
  // which matches an offset of -512.
  const int firstRow = bottom->posY() - h / 2;
  EXPECT_FALSE(clip->visiblePosition(0, firstRow - 1));
  EXPECT_TRUE(clip->visiblePosition(0, firstRow));
  for (int x = 0; x < w; ++x) {
    if (auto* gone = viewAt(x, 0)) { EXPECT_FALSE(gone->visible()) << x; }
    if (auto* shown = viewAt(x, firstRow + 1)) { EXPECT_TRUE(shown->visible()) << x; }
  }
  // Every layer moved but the background, the masks, the clip and the scores.
  for (auto* layer : board->layerToMove()) EXPECT_FLOAT_EQ(layer->y(), to.y) << layer->name();
  EXPECT_FLOAT_EQ(board->_scores->y(), 0);
}

TEST_F(CameraGlideTest, ThePreviewWaitsASecondThenMovesAtFourHundredUnitsASecond) {
  board->centerFieldOnLastCamera();
  const auto last = board->getCoordsForCamera(*cameras->getLastPreviewCamera());
  EXPECT_FLOAT_EQ(board->fieldAnimationY(), last.y);
  EXPECT_FALSE(clip->visibility()) << "the helpers hide for the preview";
  bool finished = false;
  // The callback is kept in a variable because removing the listener at the end takes the same
  // object. It writes to the local flag by reference, so it must not stay registered after the
  // test returns.
  auto onFinish = foundation::Callback<void(foundation::events::Event&)>::lambda(
      [&](foundation::events::Event&) { finished = true; });
  level.game->dispatcher->addEventListener(vantrel::graphics::M3GameEvent::LEVEL_PREVIEW_FINISH, onFinish);
  board->startLevelPreview();
  const auto current = board->getCoordsForCamera(*level.game->field->currentCamera());
  const float distance = std::hypot(current.x - last.x, current.y - last.y);
  // With both cameras in one place, the half-way checks below would prove nothing.
  ASSERT_GT(distance, 1);
  // A distance of 800 units, for example, takes 2 seconds.
  EXPECT_NEAR(board->previewDuration(), distance / 400, 1e-4);
  // Two steps of half a second use up the waiting time, so the travel begins with the next step.
  level.graphics.step(0.5f, 2);
  EXPECT_NEAR(board->fieldAnimationY(), last.y, 0.01f) << "still during the first second";
  // Half-way in time is half-way in space: the ease spans the whole preview.
  level.graphics.step(board->previewDuration() / 2);
  EXPECT_NEAR(board->fieldAnimationY(), (last.y + current.y) / 2, 1);
  EXPECT_FALSE(finished);
  // The other half of the travel, plus 0.05 s so that rounding cannot leave the ease short of its
  // end.
  level.graphics.step(board->previewDuration() / 2 + 0.05f);
  EXPECT_FLOAT_EQ(board->fieldAnimationY(), current.y);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(clip->visibility());
  level.game->dispatcher->removeEventListener(vantrel::graphics::M3GameEvent::LEVEL_PREVIEW_FINISH, onFinish);
}

TEST_F(CameraGlideTest, TheBoardIsCentredAndTheBackgroundCoversTheStage) {
  const auto& area = *level.game->field->activeArea();
  const float columns = static_cast<float>(area.boundsX() - area.posX());
  const float rows = static_cast<float>(area.boundsY() - area.posY());
  struct Stage {
    float width, height, scale;
  };
  for (const Stage& stage : {Stage{1280, 720, 1}, Stage{720, 1280, 0.75f}}) {
    board->resize(stage.width / 2, stage.height / 2, stage.scale, stage.width, stage.height);
    // The board's position is its top left corner, and 32 is half a cell. Nine columns at scale 1
    // reach 288 to either side of the middle, so x is 640 - 288 = 352; on the 720 wide stage at
    // scale 0.75 it is 360 - 216 = 144.
    EXPECT_FLOAT_EQ(board->x() + columns * 32 * stage.scale, stage.width / 2);
    EXPECT_FLOAT_EQ(board->y() + rows * 32 * stage.scale, stage.height / 2);
    // The background, in the board's units, starts left of and above the
    // stage and reaches past its far edges.
    auto* back = board->_backgroundLayer;
    ASSERT_NE(back->texture(), nullptr);
    const float left = board->x() + back->x() * stage.scale, topEdge = board->y() + back->y() * stage.scale;
    EXPECT_LE(left, 0.5f);
    EXPECT_LE(topEdge, 0.5f);
    // The far edge is the start plus the picture's size under both scales, the background's own
    // and the board's. The start alone would not reveal a picture that is too small.
    EXPECT_GE(left + back->texture()->width() * back->scaleX() * stage.scale, stage.width - 0.5f);
    EXPECT_GE(topEdge + back->texture()->height() * back->scaleY() * stage.scale, stage.height - 0.5f);
  }
}

TEST_F(CameraGlideTest, TheBoardViewsOwnSmallOperations) {
  // Nothing to average before the first move.
  board->combinationsCount(7);
  // With no moves made the average is 0 instead of a division by zero. After 3 moves, 7 / 3 is cut
  // down to 2.
  ASSERT_EQ(board->_levelCounter->getValue(vantrel::game::LevelCounter::MOVES_MADE), 0);
  EXPECT_EQ(board->avgCombinations(), 0);
  board->_levelCounter->addCounterValue(vantrel::game::LevelCounter::MOVES_MADE, 3);
  EXPECT_EQ(board->avgCombinations(), 2);

  // Booster mode is read from the interactive layer type, so the board's layer has to be of that
  // type before the switches can be checked.
  auto* interactive = dynamic_cast<vantrel::graphics::layers::InteractiveStoneLayer*>(board->_stoneLayer);
  ASSERT_NE(interactive, nullptr);
  board->enableBoosterMode();
  EXPECT_TRUE(interactive->isBoosterMode());
  board->disableBoosterMode();
  EXPECT_FALSE(interactive->isBoosterMode());

  // Child-order changes stop at the layers, except where the order matters.
  EXPECT_FALSE(board->_cellsLayer->treeSortingEnabled());
  EXPECT_FALSE(board->_postersLayer->treeSortingEnabled());
  EXPECT_TRUE(board->_iceLayer->treeSortingEnabled());
  EXPECT_TRUE(board->_conveyorLayer->treeSortingEnabled());
  EXPECT_TRUE(board->touchGroup);

  board->setState("playState");
  EXPECT_EQ(board->currentStateName(), "playState");
}

}  // namespace
}  // namespace boardviewtest
