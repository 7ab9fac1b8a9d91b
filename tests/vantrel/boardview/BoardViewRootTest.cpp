/*
 * Follows the board view through the work that goes on around play: a timed flare, overlays above
 * blocked stones, the background's fit to the stage and stars flying to a target. Most tests build
 * a demo level, take the board view from it and reach into its layers. Two clocks are involved:
 * the shared ticker, moved by tickSeconds, drives the flare timer, while level.graphics.step moves
 * the camera preview and the star.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/display/Sprite.h"
#include "display/textures/LumenTexture.h"
#include "foundation/Value.h"
#include "vantrel/Ticker.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/BackgroundLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/FlareLayer.h"
#include "vantrel/graphics/layers/StoneBlockerLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/support/DemoBoardScene.h"

namespace boardviewtest {
namespace {

using vantrel::graphics::FieldWrapper;
using vantrel::graphics::layers::FlareLayer;

// Moves the ticker in steps of one second instead of one jump. The ticker is a single shared
// instance, so other listeners still registered with it are reached as well.
void tickSeconds(int seconds) {
  for (int i = 0; i < seconds; ++i) vantrel::Ticker::getInstance()->advanceTime(1.0f);
}

// Demo level 25 opens with a camera preview.
TEST(BoardViewRootTest, TheFlareTimerRunsWhilePlayRunsAndRestsDuringThePreview) {
  demoboard::Level level{25, 3};
  auto board = level.get<FieldWrapper>();
  FlareLayer* flare = board->_flare;
  ASSERT_NE(flare, nullptr);
  EXPECT_TRUE(flare->timerRunning()) << "started with the level";
  tickSeconds(2);
  EXPECT_EQ(flare->seriesShown(), 0);
  tickSeconds(1);
  EXPECT_EQ(flare->seriesShown(), 1) << "a series every third second";
  EXPECT_EQ(flare->spentSec(), 0);

  board->centerFieldOnLastCamera();
  board->startLevelPreview();
  EXPECT_FALSE(flare->timerRunning()) << "no blinks while the camera shows the level";
  // Three seconds would bring the next series if the timer still ran.
  tickSeconds(3);
  EXPECT_EQ(flare->seriesShown(), 1);
  // Waiting time and travel time are added up, and the extra 0.1 s keeps rounding from leaving the
  // preview just short of its end.
  level.graphics.step(FieldWrapper::PREVIEW_DELAY + board->previewDuration() + 0.1f);
  EXPECT_TRUE(flare->timerRunning()) << "back once the preview is over";

  board->stop();
  EXPECT_FALSE(flare->timerRunning());
  tickSeconds(6);
  EXPECT_EQ(flare->seriesShown(), 1);
}

TEST(BoardViewRootTest, AFlareLayerGoneBeforeTheTickerIsNotCalled) {
  demoboard::Graphics graphics;
  // The ticker outlives a single test, so the check is relative to the count found here, not to a
  // fixed number.
  const std::size_t before = vantrel::Ticker::getInstance()->listenerSec1Count();
  {
    // The inner block drops the layer while its timer is still running, with no stop call first.
    auto flare = std::make_shared<FlareLayer>();
    flare->startTimer();
    EXPECT_EQ(vantrel::Ticker::getInstance()->listenerSec1Count(), before + 1);
  }
  tickSeconds(3);  // under ASan a dangling layer would be reached here
}

// Demo level 7 holds stones under nets.
TEST(BoardViewRootTest, TheBlockerOverlaysFollowTheStonesToTheirNewPlaces) {
  demoboard::Level level{7, 1};
  auto board = level.get<FieldWrapper>();
  vantrel::game::GameField& field = *level.game->field;
  auto* nets = board->_stoneLayer->netLayer();
  int fromX = -1, fromY = -1, toX = -1;
  for (int y = 0; y < field.height() && fromX < 0; ++y)
    for (int x = 0; x + 1 < field.width() && fromX < 0; ++x) {
      // Takes the first netted stone whose right-hand neighbour is free. The bound x + 1 < width
      // keeps that neighbour on the board, and setting fromX ends both loops; -1 is left when no
      // such pair exists.
      const auto& a = field.getStone(x, y);
      const auto& b = field.getStone(x + 1, y);
      if (a && b && a->netLevel > 0 && b->netLevel == 0) fromX = x, fromY = y, toX = x + 1;
    }
  ASSERT_GE(fromX, 0) << "a netted stone beside a free one";
  auto* overlay = nets->getView(fromX, fromY);
  ASSERT_NE(overlay, nullptr);
  // The swap changes the model, and the overlays catch up in syncBlockersTables. Comparing with
  // the pointer taken before the swap shows that the same view moved along and was not built anew.
  field.swapStones(field.getStone(fromX, fromY), field.getStone(toX, fromY));
  board->syncBlockersTables();
  EXPECT_EQ(nets->getView(toX, fromY), overlay);
  EXPECT_EQ(nets->getView(fromX, fromY), nullptr);
}

TEST(BoardViewRootTest, TheBackgroundsBoundsCoverTheStage) {
  demoboard::Level level{4, 1};
  auto board = level.get<FieldWrapper>();
  board->toogleVisibilityOfHelpersLayers(false);  // the background picture shows
  struct Stage {
    float width, height, scale;
  };
  for (const Stage& stage : {Stage{1280, 720, 1}, Stage{720, 1280, 0.75f}}) {
    board->resize(stage.width / 2, stage.height / 2, stage.scale, stage.width, stage.height);
    const auto bounds = board->backBounds();
    auto* back = board->_backgroundLayer;
    ASSERT_NE(back->texture(), nullptr);
    // The background's position is in the board's own units, so it is multiplied by the scale and
    // shifted by the board's position before it is compared with bounds in stage units.
    EXPECT_NEAR(bounds.x, board->x() + back->x() * stage.scale, 0.5f);
    EXPECT_NEAR(bounds.y, board->y() + back->y() * stage.scale, 0.5f);
    EXPECT_LE(bounds.x, 0.5f);
    EXPECT_LE(bounds.y, 0.5f);
    EXPECT_GE(bounds.x + bounds.width, stage.width - 0.5f);
    EXPECT_GE(bounds.y + bounds.height, stage.height - 0.5f);
  }
}

// Records the star flights asked of it and lands them.
class RecordingEffects : public vantrel::graphics::layers::EffectsLayer {
 public:
  struct Flight {
    foundation::geom::Point from, to;
    double speed;
    lumen::display::DisplayObjectContainer* parent;
  };
  std::shared_ptr<tween::RepeatTween> createStarTween(const foundation::geom::Point& startPoint,
                                                      const foundation::geom::Point& targetPoint, double speed,
                                                      const StarCallback& callback, const foundation::Value& param,
                                                      lumen::display::DisplayObjectContainer* parent, DisplayPtr effect,
                                                      bool autoRotate, std::optional<double> scale,
                                                      std::optional<double> alpha, std::optional<bool> immidiately,
                                                      std::optional<double> duration) override {
    // Notes the arguments, then hands them on to the base layer, so the star still flies and the
    // landing callback runs.
    flights.push_back({startPoint, targetPoint, speed, parent});
    return EffectsLayer::createStarTween(startPoint, targetPoint, speed, callback, param, parent, effect, autoRotate,
                                         scale, alpha, immidiately, duration);
  }
  std::vector<Flight> flights;
};

TEST(BoardViewRootTest, AStarFliesBetweenGlobalPointsInsideItsParentAndCallsBackOnLanding) {
  demoboard::Level level{4, 1};
  auto board = level.get<FieldWrapper>();
  auto* own = board->_effects;
  RecordingEffects effects;
  // The board holds this layer by plain pointer, so its own layer is put back right after the
  // launch. The recorder must live on until the landing, because the flight was started on it.
  board->_effects = &effects;
  auto parent = std::make_shared<lumen::display::Sprite>();
  parent->x(100);
  parent->y(40);
  level.graphics.root->addChild(parent);
  int landed = 0;
  board->addStarEffect({10, 20}, {300, 400}, 1.5f, [&](const foundation::Value&) { ++landed; }, parent.get());
  board->_effects = own;
  ASSERT_EQ(effects.flights.size(), 1u);
  const auto& flight = effects.flights[0];
  // The flight turns them into the parent's points once; handing it local
  // points would move the star by the parent's offset (100, 40) twice.
  EXPECT_FLOAT_EQ(flight.from.x, 10);
  EXPECT_FLOAT_EQ(flight.from.y, 20);
  EXPECT_FLOAT_EQ(flight.to.x, 300);
  EXPECT_FLOAT_EQ(flight.to.y, 400);
  EXPECT_DOUBLE_EQ(flight.speed, 1.5);
  EXPECT_EQ(flight.parent, parent.get());
  // The pack's star clip flies on the display clock, then lands once.
  EXPECT_EQ(landed, 0);
  // A hundred steps of 0.1 make 10 seconds, enough to land; a count of exactly 1 shows that the
  // remaining steps do not call back again.
  level.graphics.step(0.1f, 100);
  EXPECT_EQ(landed, 1);
}

}  // namespace
}  // namespace boardviewtest
