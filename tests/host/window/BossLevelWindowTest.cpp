// A boss level in the window with the swap booster used by the title's
// character: after every settled move each plain stone's picture shows what
// the model holds there, and the window's replay text played headless ends
// with the same result.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/host/window/WindowSupport.h"

namespace {

using namespace windowtest;

const auto& BODIES = STONE_BODIES;

// How many of 64 points on rings around the centre show the body colour of
// `symbol`. The boss's held blocker and its throws may cover most of a
// stone, the shine and the marks parts of it; a stone of another kind shows
// none, as no two bodies are within the tolerance of each other.
int bodyPoints(const Image& image, int cx, int cy, char symbol) {
  const std::uint32_t body = BODIES.at(symbol);
  int count = 0;
  for (int r : {4, 8, 12, 16})
    for (int step = 0; step < 16; ++step) {
      const double angle = step * M_PI / 8;
      const std::uint32_t got = rgbAt(image, cx + static_cast<int>(std::lround(r * std::cos(angle))),
                                      cy + static_cast<int>(std::lround(r * std::sin(angle))));
      if (near(got, body, 24)) ++count;
    }
  return count;
}

std::string resultLine(const std::string& out) {
  const std::size_t at = out.rfind("Result: ");
  return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

}  // namespace

TEST(BossLevelWindow, TheBoardFollowsTheModelAndTheReplayEndsAlike) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/boss-level-37.png";
  const std::string out = shot + ".txt", replay = shot + ".replay.txt", replayOut = shot + ".replay.out";
  std::remove(shot.c_str());
  std::filesystem::remove(replay);
  ASSERT_EQ(runDemo(*display,
                    {"play", "37", "--seed", "3", "--window", "--auto-moves", "--frames", "20000", "--swap-booster", "2",
                     "--screenshot", shot, "--out", replay},
                    110, false, out, M3_TEST_M3),
            0)
      << readText(out);
  const std::string window = readText(out);
  EXPECT_NE(window.find("swap booster at "), std::string::npos) << window;
  const std::vector<SettledBoard> boards = readSettledBoards(out);
  ASSERT_GE(boards.size(), 3u) << window;

  int probed = 0, differ = 0;
  for (std::size_t i = 0; i < boards.size(); ++i) {
    const SettledBoard& board = boards[i];
    // The swap booster settles a second time within a move: the move's picture is the last board's.
    if (i + 1 < boards.size() && boards[i + 1].move == board.move) continue;
    const std::string picture = shot.substr(0, shot.size() - 4) + ".move" + std::to_string(board.move) + ".png";
    const std::optional<Image> image = readPng(picture);
    ASSERT_TRUE(image) << "no picture at " << picture;
    const int width = static_cast<int>(board.symbols.front().size()), height = static_cast<int>(board.symbols.size());
    const int originX = (image->width - 64 * width) / 2, originY = (image->height - 64 * height) / 2;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width && x < static_cast<int>(board.symbols[y].size()); ++x) {
        const char symbol = board.symbols[y][x];
        // Plain regular stones only: blockers and bonuses draw over the body.
        if (!BODIES.count(symbol) || board.marks[y][x] != ' ') continue;
        ++probed;
        const int seen = bodyPoints(*image, originX + 64 * x + 32, originY + 64 * y + 32, symbol);
        if (seen < 3) {
          ++differ;
          ADD_FAILURE() << "after move " << board.move << ", cell " << x << "," << y << ": model '" << symbol
                        << "', its colour at " << seen << " of 64 points";
        }
      }
  }
  EXPECT_GT(probed, 20 * static_cast<int>(boards.size())) << "too few plain stones probed";
  EXPECT_EQ(differ, 0);

  ASSERT_EQ(runDemo(*display, {"replay", replay}, 60, false, replayOut, M3_TEST_M3), 0) << readText(replayOut);
  const std::string alone = resultLine(readText(replayOut)), shown = resultLine(window);
  ASSERT_FALSE(shown.empty()) << window;
  // The score and moves of the window's play, as the replay reaches them.
  EXPECT_EQ(shown.substr(0, shown.find(',')), alone.substr(0, alone.find(','))) << shown << " / " << alone;
}
