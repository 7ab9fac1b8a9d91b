// The camera's view actions on a tall demo level: the board glides to the
// new camera in the move time and stands exactly on it at the end, even
// when the glide is cut short.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/m3/BoardGraphics.h"
#include "apps/m3/BoardScene.h"
#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "display/animation/Juggler.h"
#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "host/headless/HeadlessEngine.h"
#include "inject/Injector.h"
#include "vantrel/DataSources.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/view/CameraMoveEndAction.h"
#include "vantrel/game/timeline/actions/view/CameraMoveStartAction.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace {

using vantrel::game::timeline::actions::view::CameraMoveEndAction;
using vantrel::game::timeline::actions::view::CameraMoveStartAction;

// Demo level 25 running without a window, with its board on a stage and a record of the camera
// events. The constructor goes from data to picture: the level is loaded and prepared, the game is
// built on it, then the scene on the game.
struct TallLevel {
  TallLevel() : root(std::make_shared<lumen::display::Sprite>()), lumen(std::make_shared<lumen::core::Lumen>(root)) {
    level = pack.load(25);
    m3::HeadlessGame::prepare(*level);
    game = std::make_unique<m3::HeadlessGame>(*level, 25, 3);
    scene = std::make_unique<m3::BoardScene>(*game, *root, 32, 32);
    board = &scene->board();
    cameras = game->injector->getInstance<vantrel::game::camera::CameraController>();
    // Records the type of each event and keeps the listener, because the destructor needs the same
    // one to remove it. The lambda holds this object's address, so it must not stay registered
    // after the object is gone.
    auto listen = [this](const char* type) {
      auto heard = foundation::events::EventListener::lambda([this](foundation::events::Event& e) { events.push_back(e.type()); });
      game->dispatcher->addEventListener(type, heard);
      listeners.emplace_back(type, heard);
    };
    listen(CameraMoveStartAction::ANIMATION_START);
    listen(CameraMoveEndAction::ANIMATION_COMPLETE);
  }
  // Runs against the order of construction: the listeners go while the game's dispatcher still
  // exists, the scene before the game it was built on, and the stage last.
  ~TallLevel() {
    for (auto& [type, heard] : listeners) game->dispatcher->removeEventListener(type, heard);
    scene.reset();
    game.reset();
    lumen->dispose();
  }
  // Runs one of the camera's view actions as the timeline would.
  template <class Action, class... Args>
  void run(Args... args) {
    Action action(args...);
    // The action is built here by hand, so it gets its factory here too, before it executes.
    action.factory = game->factory;
    action.execute();
  }
  void toSecondCamera() {
    // Cameras count from zero, so the second is number 1. A failed assert leaves only this
    // function; the calling test runs on.
    ASSERT_GE(cameras->camerasCount(), 2);
    cameras->setCurrentCamera(cameras->getCamera(1));
  }
  // The animated position of the board, which changes from frame to frame during a glide.
  foundation::geom::Point at() const { return {board->fieldAnimationX(), board->fieldAnimationY()}; }

  // The engine, graphics and pack are declared before the root and the stage, so they are built
  // first and destroyed last.
  host::headless::HeadlessEngine engine;
  m3::BoardGraphics graphics{M3_TEST_CONTENT_DIR};
  m3::ContentPack pack{M3_TEST_CONTENT_DIR};
  std::shared_ptr<vantrel::DataSources> level;
  std::shared_ptr<lumen::display::Sprite> root;
  std::shared_ptr<lumen::core::Lumen> lumen;
  std::unique_ptr<m3::HeadlessGame> game;
  std::unique_ptr<m3::BoardScene> scene;
  // Points into the scene, so it is valid only until the scene is reset.
  vantrel::graphics::FieldWrapper* board = nullptr;
  std::shared_ptr<vantrel::game::camera::CameraController> cameras;
  std::vector<std::string> events;
  std::vector<std::pair<const char*, foundation::events::EventListener>> listeners;
};

TEST(CameraGlide, TheBoardGlidesToTheNewCameraInTheMoveTimeAndEndsOnIt) {
  TallLevel tall;
  ASSERT_TRUE(tall.game->settle());
  const foundation::geom::Point from = tall.at();
  tall.toSecondCamera();
  // Asked for after the switch, because the target follows the camera that is current at the time
  // of the call.
  const foundation::geom::Point to = CameraMoveStartAction::target(*tall.game->field);
  // If both cameras showed the same place, the checks below would pass without any glide.
  ASSERT_NE(to.y, from.y) << "the second camera shows another section";
  tall.run<CameraMoveStartAction>(1.5f);
  EXPECT_EQ(tall.events, std::vector<std::string>{"cameraMoveAnimationStart"});
  // Halfway through the move time the board is halfway there.
  for (int frame = 0; frame < 45; ++frame) tall.engine.step(1.0 / 60);
  // 45 frames of 1/60 s are 0.75 s of the 1.5 s. For a glide from 0 to -640 this expects -320,
  // give or take 64.
  EXPECT_NEAR(tall.at().y, from.y + (to.y - from.y) * 0.5f, 64.f);
  // Together with the first 45 this makes 1.75 s, a little past the move time.
  for (int frame = 0; frame < 60; ++frame) tall.engine.step(1.0 / 60);
  tall.run<CameraMoveEndAction>();
  EXPECT_FLOAT_EQ(tall.at().x, to.x);
  EXPECT_FLOAT_EQ(tall.at().y, to.y);
  EXPECT_EQ(tall.events.back(), "cameraMoveAnimationComplete");
}

TEST(CameraGlide, AGlideCutShortStillEndsOnTheCameraAndTheGlowStaysAsItWas) {
  for (bool glow : {false, true}) {
    TallLevel tall;
    ASSERT_TRUE(tall.game->settle());
    if (glow) tall.board->showGlow();
    tall.toSecondCamera();
    tall.run<CameraMoveStartAction>(1.5f);
    // One frame of the 90 the glide would take, so the end action has nearly the whole way left to
    // cover.
    tall.engine.step(1.0 / 60);
    tall.run<CameraMoveEndAction>();
    const foundation::geom::Point to = CameraMoveStartAction::target(*tall.game->field);
    EXPECT_FLOAT_EQ(tall.at().y, to.y) << "glow " << glow;
    // No tween is left to pull the board off the camera afterwards.
    for (int frame = 0; frame < 120; ++frame) tall.engine.step(1.0 / 60);
    // 120 frames are 2 s, longer than the rest of the glide, so a tween still running would have
    // moved the board by now.
    EXPECT_FLOAT_EQ(tall.at().y, to.y) << "glow " << glow;
    EXPECT_EQ(tall.board->glowShowed(), glow);
  }
}

}  // namespace
