#include "apps/m3/window/WindowPlay.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "apps/m3/BoardGraphics.h"
#include "apps/m3/BoardText.h"
#include "apps/m3/BoardScene.h"
#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "display/core/Lumen.h"
#include "foundation/misc/GlobalRandom.h"
#include "host/engine/Random.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "host/engine/DrawCall.h"
#include "host/engine/Png.h"
#include "host/engine/Time.h"
#include "host/gl/GlEngine.h"
#include "vantrel/DataSources.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/SwipeController.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"

namespace m3 {

namespace {
constexpr int MARGIN = 32;
constexpr int MIN_SIDE = 480;

char kindLetter(const vantrel::game::StoneType* type) {
  using vantrel::game::StoneType;
  const std::pair<const StoneType*, char> letters[] = {{StoneType::RED, 'R'},    {StoneType::ORANGE, 'O'},
                                                       {StoneType::YELLOW, 'Y'}, {StoneType::GREEN, 'G'},
                                                       {StoneType::BLUE, 'B'},   {StoneType::PURPLE, 'P'},
                                                       {StoneType::PINK, 'K'}};
  for (const auto& [kind, letter] : letters)
    if (kind == type) return letter;
  return '.';
}
// Where the picture after a settled move of --auto-moves goes: beside the
// screenshot, "shot.png" giving "shot.move3.png".
std::string moveShot(const std::string& screenshot, int move) {
  const std::size_t dot = screenshot.rfind('.');
  const std::size_t slash = screenshot.rfind('/');
  const bool suffix = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = suffix ? screenshot.substr(0, dot) : screenshot;
  return stem + ".move" + std::to_string(move) + (suffix ? screenshot.substr(dot) : ".png");
}

// How long --auto-moves waits for the views to land once the model rests.
constexpr int SETTLE_FRAMES = 60;

// The first frame at which --hold-chain may take its chain, once the board
// has settled.
constexpr long HOLD_CHAIN_FRAME = 30;

// Starts a chain drag on the first stone that has like neighbours and runs
// it over up to three of them, as a finger would, and leaves it held; prints
// its cells (start first) for whoever checks the picture.
void holdChain(HeadlessGame& game, std::ostream& out) {
  using vantrel::game::GameStone;
  vantrel::game::controllers::SwipeController* swipe = game.factory ? game.factory->swipeController : nullptr;
  auto& field = *game.field;
  for (int y = 0; swipe && y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) {
      GameStone* start = field.getStone(x, y).get();
      if (!start || !start->stoneType()->regular) continue;
      swipe->startSwipe(start);
      if (!swipe->swipeStarted()) continue;
      GameStone* last = start;
      for (int step = 0; step < 3; ++step) {
        GameStone* next = nullptr;
        for (int dy = -1; dy <= 1 && !next; ++dy)
          for (int dx = -1; dx <= 1 && !next; ++dx) {
            GameStone* near = field.getStone(last->posX() + dx, last->posY() + dy).get();
            if (!near || near == start || near == last) continue;
            const std::size_t before = swipe->chain().size();
            swipe->nextSwipe(near);
            if (swipe->chain().size() > before && swipe->chain().back() == near) next = near;
          }
        if (!next) break;
        last = next;
      }
      if (swipe->chain().size() >= 2) {
        out << "chain: " << start->posX() << "," << start->posY();
        for (const GameStone* stone : swipe->chain()) out << " " << stone->posX() << "," << stone->posY();
        out << "\n";
        return;
      }
      // Too short to keep: let go (too short to explode, too).
      if (!swipe->chain().empty()) swipe->nextSwipe(start);
      swipe->endSwipe();
    }
  out << "chain: none\n";
}

}  // namespace

int runWindowPlay(const Cli::WindowOptions& options, std::ostream& out, std::ostream& err) {
  std::shared_ptr<vantrel::DataSources> level;
  std::string location;
  try {
    ContentPack pack(options.contentDir);
    level = pack.load(options.level);
    location = std::to_string(pack.find(options.level)->location);
  } catch (const std::exception& e) {
    err << "m3: " << e.what() << "\n";
    return Cli::FAILED;
  }
  HeadlessGame::prepare(*level);
  // The window holds the camera's section of the board, which is the whole
  // board on most levels.
  const auto& size = level->levelSize();
  const int columns = size ? std::clamp(size->activeWidth, 1, size->width) : 1;
  const int rows = size ? std::clamp(size->activeHeight, 1, size->height) : 1;
  const int width = std::max(MIN_SIDE, columns * BoardScene::CELL + 2 * MARGIN);
  const int height = std::max(MIN_SIDE, rows * BoardScene::CELL + 2 * MARGIN);

  std::unique_ptr<host::gl::GlEngine> engine;
  try {
    engine = std::make_unique<host::gl::GlEngine>(host::gl::GlEngine::Options{width, height, "m3", true, true});
  } catch (const std::exception& e) {
    err << "m3: " << e.what() << "\n";
    return Cli::FAILED;
  }
  engine->setClearColor({0.09f, 0.09f, 0.14f, 1});
  int code = Cli::OK;
  auto root = std::make_shared<lumen::display::Sprite>();
  auto lumen = std::make_shared<lumen::core::Lumen>(root);
  lumen->stage()->stageWidth = static_cast<float>(width);
  lumen->stage()->stageHeight = static_cast<float>(height);
  try {
    BoardGraphics graphics(options.contentDir);
    // The draws outside the level's replay repeat with the seed, as in
    // headless play.
    vantrel::misc::GlobalRandom::instance().seed(static_cast<std::uint32_t>(options.seed));
    host::engine::Random::seed(static_cast<std::uint32_t>(options.seed));
    HeadlessGame game(*level, options.level, options.seed);
    BoardScene scene(game, *root, static_cast<float>((width - columns * BoardScene::CELL) / 2),
                     static_cast<float>((height - rows * BoardScene::CELL) / 2));
    out << "Level " << options.level << " (location " << location << "), seed " << options.seed
        << ": drag a stone onto a neighbour, or click one and then a neighbour; close the window to stop.\n";
    // The moves used when the level's end was decided, as headless play
    // counts them: the bonus play-out spends the rest afterwards.
    int used = -1;
    game.onCascadeEnd = [&game, &used] {
      if (used < 0 && game.status() != 0) used = game.movesUsed();
    };
    long drawn = 0;
    int status = 0;
    bool chainHeld = false;
    // --auto-moves: the seeded player's choice as headless auto play seeds
    // it; a settled board is shown one frame (the one saved) before the next
    // move is made.
    vantrel::game::generators::RandomGenerator choice;
    choice.initSeed(options.seed);
    int moves = 0;
    bool shotPending = false, finished = false;
    int idleFrames = 0;
    while ((options.frames == 0 || drawn < options.frames) && !finished) {
      if (!options.screenshot.empty() && drawn + 1 == options.frames) engine->captureNextFrame();
      if (!engine->frame()) break;
      scene.sync(engine->time().deltaTime());
      ++drawn;
      if (options.holdChain && !chainHeld && drawn >= HOLD_CHAIN_FRAME && !game.busy()) {
        chainHeld = true;
        out << "chain at frame " << drawn << "\n";
        holdChain(game, out);
      }
      if (status == 0 && !game.busy() && (status = game.status()) != 0)
        out << "Result: " << (status > 0 ? "won" : "lost") << ", score " << game.scores() << ", "
            << (used < 0 ? game.movesUsed() : used) << " moves used\n";
      // Settled: the model idle and every view landed on its cell (or, should
      // one never land, a second after the model came to rest).
      if (!options.autoMoves || game.busy()) {
        idleFrames = 0;
        continue;
      }
      if (scene.animating() && ++idleFrames < SETTLE_FRAMES) continue;
      if (shotPending) {
        shotPending = false;
        const std::string path = moveShot(options.screenshot, moves);
        std::string error;
        if (engine->capturedFrame().rgba.empty() || !host::engine::Png::write(path, engine->capturedFrame(), &error))
          err << "m3: " << path << " not written" << (error.empty() ? "" : ": " + error) << "\n";
        if (status != 0) {
          finished = true;
          continue;
        }
        if (!game.playRandomMove(choice)) {
          out << "no move is possible\n";
          finished = true;
          continue;
        }
        ++moves;
        continue;
      }
      out << "settled after move " << moves << ":\n" << BoardText::render(*game.field, false);
      if (!options.screenshot.empty()) {
        engine->captureNextFrame();
        shotPending = true;
      } else if (status != 0 || !game.playRandomMove(choice)) {
        finished = true;
      } else {
        ++moves;
      }
    }
    out << "frames: " << drawn << "\ndraw calls: " << engine->drawCalls().size() << "\n";
    // What the last frame shows, for whoever checks the picture: one line
    // per row, '#' a hole, the regular kinds by initial, '.' anything else.
    // The camera's section the window shows: its first column and row, and
    // its size in cells.
    if (const auto& area = game.field->activeArea())
      out << "section: " << area->posX() << "," << area->posY() << " " << area->width() << "x" << area->height()
          << "\n";
    out << "cells:\n";
    for (int y = 0; y < game.field->height(); ++y) {
      std::string line;
      for (int x = 0; x < game.field->width(); ++x) {
        const vantrel::game::GameCell* cell = game.field->getCell(x, y);
        const vantrel::game::GameStonePtr& stone = game.field->getStone(x, y);
        line += !cell || cell->isNull ? '#' : kindLetter(stone ? stone->stoneType() : nullptr);
      }
      out << line << "\n";
    }
    // Stones of the other kinds, bonus stones and stones under blockers, one
    // a line ("at x,y: kind", the bonus and each blocker's level), so a check
    // can find them.
    for (int y = 0; y < game.field->height(); ++y)
      for (int x = 0; x < game.field->width(); ++x) {
        const vantrel::game::GameStonePtr& stone = game.field->getStone(x, y);
        const bool bonus = stone && stone->effect() && stone->effect() != vantrel::game::StoneEffect::NONE;
        if (!stone || (kindLetter(stone->stoneType()) != '.' && stone->notBlocked() && !bonus)) continue;
        out << "at " << x << "," << y << ": " << stone->stoneType()->name();
        if (bonus) out << " effect=" << stone->effect()->name();
        if (stone->netLevel) out << " net=" << stone->netLevel;
        if (stone->amberLevel) out << " amber=" << stone->amberLevel;
        if (stone->sandLevel) out << " sand=" << stone->sandLevel;
        if (stone->inkElementLevel) out << " ink=" << stone->inkElementLevel;
        out << "\n";
      }
    if (!options.screenshot.empty()) {
      std::string error;
      if (engine->capturedFrame().rgba.empty())
        error = "the window was closed after " + std::to_string(drawn) + " of " + std::to_string(options.frames) +
                " frames, before the frame to save";
      if (!error.empty() || !host::engine::Png::write(options.screenshot, engine->capturedFrame(), &error)) {
        err << "m3: screenshot not written: " << (error.empty() ? "the file cannot be written" : error) << "\n";
        code = Cli::FAILED;
      } else {
        out << "screenshot: " << options.screenshot << "\n";
      }
    }
  } catch (const std::exception& e) {
    err << "m3: level " << options.level << " cannot be shown: " << e.what() << "\n";
    code = Cli::FAILED;
  }
  lumen->dispose();
  return code;
}

}  // namespace m3
