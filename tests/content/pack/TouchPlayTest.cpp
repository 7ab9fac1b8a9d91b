// Simulated touches through the headless engine play a demo level move by
// move and reach the boards that `m3 play` reaches with the same moves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/m3/BoardGraphics.h"
#include "apps/m3/BoardScene.h"
#include "apps/m3/BoardText.h"
#include "apps/m3/Cli.h"
#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "content/pack/RunM3.h"
#include "display/animation/Juggler.h"
#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "host/headless/HeadlessEngine.h"
#include "vantrel/DataSources.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/game/timeline/GameTimeline.h"

namespace {

namespace fs = std::filesystem;
using m3test::m3;

struct Move {
  int x, y;
  float dx, dy;
  const char* word;
};

// The boards `m3 play` printed at cascade ends, each from its column
// numbers to the moves line (the start board it shows once more is left out).
std::vector<std::string> boards(const std::string& out) {
  std::vector<std::string> found;
  const std::size_t start = out.find("\nStart:");
  std::size_t at = 0;
  while ((at = out.find("\n     0  1", at)) != std::string::npos) {
    if (start != std::string::npos && at == start + 7) {
      at += 1;
      continue;
    }
    const std::size_t end = out.find("\nMoves left:", at);
    found.push_back(out.substr(at + 1, end - at - 1));
    at = end;
  }
  return found;
}

std::string boardOnly(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

TEST(TouchPlay, TouchesPlayTheSameGameAsM3PlayWithTheSameMoves) {
  std::vector<Move> moves;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x) moves.push_back({x, y, 30, 0, "right"});
  for (int x = 0; x < 7; ++x) moves.push_back({x, 3, 0, 30, "down"});
  const fs::path file = fs::temp_directory_path() / ("m3_touch_moves_" + std::to_string(::getpid()));
  {
    std::ofstream out(file);
    for (const Move& m : moves) out << m.x << " " << m.y << " " << m.word << "\n";
  }
  // The level does not end within these moves: m3 stops when the file runs
  // out, having shown the board after every settled move.
  const m3test::Outcome run = m3({"play", "1", "--seed", "4", "--moves", file.string()});
  fs::remove(file);
  ASSERT_EQ(run.code, m3::Cli::FAILED) << run.err;
  ASSERT_NE(run.err.find("the MOVES file ran out"), std::string::npos) << run.err;
  const std::vector<std::string> expected = boards(run.out);
  ASSERT_GE(expected.size(), 2u);

  host::headless::HeadlessEngine engine;
  auto root = std::make_shared<lumen::display::Sprite>();
  auto lumen = std::make_shared<lumen::core::Lumen>(root);
  {
    m3::ContentPack pack(M3_TEST_CONTENT_DIR);
    auto level = pack.load(1);
    m3::HeadlessGame::prepare(*level);
    m3::HeadlessGame game(*level, 1, 4);
    // The level's clock runs as m3 runs it, frame by frame; the engine's
    // frames only deliver the touches.
    lumen::animation::Juggler::current()->remove(game.timeline);
    std::vector<std::string> shown;
    game.onCascadeEnd = [&] { shown.push_back(boardOnly(m3::BoardText::render(*game.field, false))); };
    ASSERT_TRUE(game.settle());
    const int before = game.movesUsed();
    for (const Move& m : moves) {
      const float x = static_cast<float>(m.x * 64 + 32), y = static_cast<float>(m.y * 64 + 32);
      engine.pointerDown(x, y);
      engine.step(1.0 / 60);
      engine.pointerMove(x + m.dx, y + m.dy);
      engine.step(1.0 / 60);
      engine.pointerUp(x + m.dx, y + m.dy);
      engine.step(1.0 / 60);
      ASSERT_TRUE(game.settle());
    }
    EXPECT_GT(game.movesUsed(), before) << "some of the moves matched";
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], expected[i]) << "board " << i;
    game.onCascadeEnd = nullptr;
  }
  lumen->dispose();
}

}  // namespace

namespace {

// The board as the window shows it: the level's board view with the stone
// views, 32 pixels in from the window's corner; a drag on a stone's picture
// swaps it.
TEST(TouchPlay, ADragOnTheShownBoardSwapsTheStoneUnderThePointer) {
  host::headless::HeadlessEngine engine;
  auto root = std::make_shared<lumen::display::Sprite>();
  auto lumen = std::make_shared<lumen::core::Lumen>(root);
  {
    m3::BoardGraphics graphics(M3_TEST_CONTENT_DIR);
    m3::ContentPack pack(M3_TEST_CONTENT_DIR);
    auto level = pack.load(1);
    m3::HeadlessGame::prepare(*level);
    m3::HeadlessGame game(*level, 1, 4);
    lumen::animation::Juggler::current()->remove(game.timeline);
    ASSERT_TRUE(game.settle());
    m3::BoardScene scene(game, *root, 32, 32);
    engine.step(1.0 / 60);
    EXPECT_EQ(scene.stones().wrapperCount(), 49u) << "every stone of the 7 x 7 board has its view";
    const auto moves = game.possibleMoves();
    ASSERT_FALSE(moves.empty());
    const vantrel::game::GameStone& stone = *moves.front()->stone();
    const vantrel::game::Direction& towards = *moves.front()->direction();
    const float x = static_cast<float>(32 + stone.posX() * 64 + 32), y = static_cast<float>(32 + stone.posY() * 64 + 32);
    engine.pointerDown(x, y);
    engine.step(1.0 / 60);
    engine.pointerMove(x + 30.f * static_cast<float>(towards.x()), y + 30.f * static_cast<float>(towards.y()));
    engine.step(1.0 / 60);
    engine.pointerUp(x + 30.f * static_cast<float>(towards.x()), y + 30.f * static_cast<float>(towards.y()));
    engine.step(1.0 / 60);
    ASSERT_TRUE(game.settle());
    EXPECT_EQ(game.movesUsed(), 1);
    // The falls' views run on the display clock, which this test drives apart
    // from the level's.
    auto falling = [&] {
      for (const auto& [model, view] : scene.stones().wrappers())
        if (view->currentAnimator()) return true;
      return false;
    };
    for (int frame = 0; frame < 600 && falling(); ++frame) engine.step(1.0 / 60);
    scene.sync();
    // The views follow the model: one view per stone, each on its stone's cell.
    EXPECT_EQ(scene.stones().wrapperCount(), 49u);
    for (const auto& [model, view] : scene.stones().wrappers()) {
      EXPECT_FLOAT_EQ(view->x(), static_cast<float>(model->posX() * 64 + 32));
      EXPECT_FLOAT_EQ(view->y(), static_cast<float>(model->posY() * 64 + 32));
    }
  }
  lumen->dispose();
}

}  // namespace
