#pragma once
// The demo pack's graphics on the recording back-end, and a demo level on
// m3's headless wiring drawn into them: the set-up the board benchmarks share.
#include <functional>
#include <memory>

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

namespace bench {

// A display root with its own juggler and the demo pack's graphics; the
// tweens of an earlier case are dropped first so that none reaches this one.
struct GraphicsStage {
  GraphicsStage() {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
    graphics = std::make_unique<m3::BoardGraphics>(M3_BENCH_CONTENT_DIR);
  }
  ~GraphicsStage() {
    tween::Tween::destroy();
    graphics.reset();
    lumen->dispose();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  GraphicsStage(const GraphicsStage&) = delete;
  GraphicsStage& operator=(const GraphicsStage&) = delete;

  // One display frame: the juggler's clips and the engine's frame.
  void frame() {
    juggler.advanceTime(1.f / 60);
    engine.step(1.0 / 60.0);
  }

  host::headless::HeadlessEngine engine;
  std::shared_ptr<lumen::display::Sprite> root = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);
  lumen::animation::Juggler juggler;
  std::unique_ptr<m3::BoardGraphics> graphics;
};

// Demo level `number` on the stage (seed 1). `beforeLevel` runs once the
// graphics are up and before the level is loaded (fonts, text pools).
// The level's views go before the graphics they draw with.
struct LevelScene : GraphicsStage {
  explicit LevelScene(int number, const std::function<void()>& beforeLevel = {}) {
    if (beforeLevel) beforeLevel();
    m3::ContentPack pack(M3_BENCH_CONTENT_DIR);
    source = pack.load(number);
    m3::HeadlessGame::prepare(*source);
    game = std::make_unique<m3::HeadlessGame>(*source, number, 1);
    scene = std::make_unique<m3::BoardScene>(*game, *root, 0.f, 0.f);
  }
  ~LevelScene() {
    scene.reset();
    game.reset();
  }
  template <class T>
  std::shared_ptr<T> get() {
    return game->injector->getInstance<T>();
  }

  std::shared_ptr<vantrel::DataSources> source;
  std::unique_ptr<m3::HeadlessGame> game;
  std::unique_ptr<m3::BoardScene> scene;
};

}  // namespace bench
