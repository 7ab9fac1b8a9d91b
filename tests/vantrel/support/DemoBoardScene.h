#pragma once
// A demo level on the headless engine with the demo pack's graphics: the
// level's board view and its layers as the window shows them, played by a
// seeded player on the display clock (so the view actions and their tweens
// run as in a window). Also the bare graphics, for layers made by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/m3/BoardGraphics.h"
#include "apps/m3/BoardScene.h"
#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "display/animation/Juggler.h"
#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "display/tween/Tween.h"
#include "host/headless/HeadlessEngine.h"
#include "inject/Injector.h"
#include "vantrel/DataSources.h"
#include "vantrel/game/generators/RandomGenerator.h"

#ifndef M3_TEST_CONTENT_DIR
#error "the layer tests need M3_TEST_CONTENT_DIR"
#endif

namespace demoboard {

// The demo graphics (skeletons, pools, class maps) under a headless engine,
// a display list and a juggler of the test's own that drives the tween clock.
struct Graphics {
  Graphics() {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
    graphics = std::make_unique<m3::BoardGraphics>(M3_TEST_CONTENT_DIR);
  }
  ~Graphics() {
    tween::Tween::destroy();
    graphics.reset();
    lumen->dispose();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  void step(float seconds, int frames = 1) {
    for (int i = 0; i < frames; ++i) juggler.advanceTime(seconds);
  }

  host::headless::HeadlessEngine engine;
  std::shared_ptr<lumen::display::Sprite> root = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);
  lumen::animation::Juggler juggler;
  std::unique_ptr<m3::BoardGraphics> graphics;
};

// A demo level played on the display clock with its board on screen.
struct Level {
  Level(int number, int seed) {
    m3::ContentPack pack(M3_TEST_CONTENT_DIR);
    source = pack.load(number);
    m3::HeadlessGame::prepare(*source);
    game = std::make_unique<m3::HeadlessGame>(*source, number, seed);
    scene = std::make_unique<m3::BoardScene>(*game, *graphics.root, 0.f, 0.f);
    random.initSeed(seed);
  }
  ~Level() {
    scene.reset();
    game.reset();
  }
  template <class T>
  std::shared_ptr<T> get() {
    return game->injector->getInstance<T>();
  }
  // Display frames until the level rests, then a few more for the tweens
  // and delayed calls that end the views' moves.
  bool settle() {
    const bool settled = game->settleDisplay({});
    for (int i = 0; i < 40; ++i) game->displayFrame();
    scene->sync();
    return settled;
  }
  // The seeded player's next move, settled; false when the level has none
  // or has ended.
  bool move() {
    if (game->status() != 0 || !game->playRandomMove(random)) return false;
    return settle();
  }

  Graphics graphics;
  std::shared_ptr<vantrel::DataSources> source;
  std::unique_ptr<m3::HeadlessGame> game;
  std::unique_ptr<m3::BoardScene> scene;
  vantrel::game::generators::RandomGenerator random;
};

}  // namespace demoboard
