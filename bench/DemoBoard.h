#pragma once
// A demo level's board on the recording back-end: the pack's graphics, the
// level settled once and then held still (its timeline off the display
// clock), and its board view, so that a benchmark times only the views.
#include <memory>

#include "apps/m3/BoardGraphics.h"
#include "apps/m3/BoardScene.h"
#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "display/animation/Juggler.h"
#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "host/headless/HeadlessEngine.h"
#include "vantrel/DataSources.h"
#include "vantrel/game/timeline/GameTimeline.h"

#ifndef M3_BENCH_CONTENT_DIR
#error "the demo board needs M3_BENCH_CONTENT_DIR"
#endif

namespace benchsupport {

struct DemoBoard {
  DemoBoard(int number, int seed) {
    m3::ContentPack pack(M3_BENCH_CONTENT_DIR);
    level = pack.load(number);
    m3::HeadlessGame::prepare(*level);
    game = std::make_unique<m3::HeadlessGame>(*level, number, seed);
    // The board stands still: only the views move.
    lumen::animation::Juggler::current()->remove(game->timeline);
    game->settle();
    scene = std::make_unique<m3::BoardScene>(*game, *root, 0.f, 0.f);
  }
  ~DemoBoard() {
    scene.reset();
    game.reset();
    lumen->dispose();
  }

  host::headless::HeadlessEngine engine;
  std::shared_ptr<lumen::display::Sprite> root = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);
  m3::BoardGraphics graphics{M3_BENCH_CONTENT_DIR};
  std::shared_ptr<vantrel::DataSources> level;
  std::unique_ptr<m3::HeadlessGame> game;
  std::unique_ptr<m3::BoardScene> scene;
};

}  // namespace benchsupport
