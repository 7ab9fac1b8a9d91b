// A whole game in the window, move by move: after every settled move each
// cell's picture shows what the model holds there at that step (the stone's
// kind, whether it is a bonus, whether ice lies under it), and the result
// line counts the moves as headless play of the same seed does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/host/window/WindowSupport.h"

namespace {

using namespace windowtest;

const auto& BODIES = STONE_BODIES;
constexpr std::uint32_t MARK = 0xFFFFFF;  // every bonus mark is white
constexpr std::uint32_t ICE = 0xC2E9FF;   // the ice tile in a cell's corners

// What the picture of one cell shows, read at points away from the shine
// (upper left): the lower right quadrant within 16 pixels of the centre
// holds part of every bonus mark, and the body around it; the corners hold
// the ice tile or the cell's own back.
struct Seen {
  char kind = '?';
  bool mark = false;
  bool ice = false;
};

Seen look(const Image& image, int cx, int cy) {
  Seen seen;
  std::map<char, int> votes;
  for (int r : {4, 8, 12, 16})
    for (int step = 0; step <= 4; ++step) {
      const double angle = step * M_PI / 8;
      const std::uint32_t got = rgbAt(image, cx + static_cast<int>(std::lround(r * std::cos(angle))),
                                      cy + static_cast<int>(std::lround(r * std::sin(angle))));
      if (near(got, MARK, 8)) seen.mark = true;
      for (const auto& [symbol, body] : BODIES)
        if (near(got, body, 24)) ++votes[symbol];
    }
  int best = 0;
  for (const auto& [symbol, count] : votes)
    if (count > best) best = count, seen.kind = symbol;
  int iced = 0;
  for (const auto& [dx, dy] : {std::pair{26, 26}, {-26, 26}, {26, -26}, {-26, -26}})
    if (near(rgbAt(image, cx + dx, cy + dy), ICE, 24)) ++iced;
  seen.ice = iced >= 2;
  return seen;
}

// "Result: won, score 19410, 3 stars, 10 moves used" gives "won", "19410"
// and "10".
struct Outcome {
  std::string status, score, used;
  bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(const std::string& line) {
  auto between = [&](const std::string& before, const std::string& after) {
    const std::size_t from = line.find(before);
    if (from == std::string::npos) return std::string();
    const std::size_t start = from + before.size();
    return line.substr(start, line.find(after, start) - start);
  };
  const std::size_t used = line.find(" moves used");
  const std::size_t digits = line.find_last_not_of("0123456789", used == std::string::npos ? 0 : used - 1);
  return {between("Result: ", ","), between("score ", ","),
          used == std::string::npos ? "" : line.substr(digits + 1, used - digits - 1)};
}

}  // namespace

TEST(FollowModelWindow, EverySettledMoveShowsTheModelsStonesBonusesAndIce) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  // Level 4: a 9 x 9 board with ice in its middle; with this seed the game
  // makes line, bomb, square and diagonal bonuses and wins with all ice
  // broken.
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/follow-level-4.png";
  const std::string out = shot + ".txt";
  std::remove(shot.c_str());
  ASSERT_EQ(runDemo(*display, {"play", "4", "--seed", "3", "--window", "--auto-moves", "--frames", "20000",
                               "--screenshot", shot},
                    240, false, out, M3_TEST_M3),
            0)
      << "m3 play --window --auto-moves failed";
  std::string result;
  const std::vector<SettledBoard> boards = readSettledBoards(out, &result);
  ASSERT_GE(boards.size(), 2u) << "no settled moves in " << out;

  int bonuses = 0, iced = 0, cells = 0;
  for (const SettledBoard& board : boards) {
    const std::string picture = shot.substr(0, shot.size() - 4) + ".move" + std::to_string(board.move) + ".png";
    const std::optional<Image> image = readPng(picture);
    ASSERT_TRUE(image) << "no picture at " << picture;
    ASSERT_EQ(board.symbols.size(), 9u);
    const int originX = (image->width - 64 * 9) / 2, originY = (image->height - 64 * 9) / 2;
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 9; ++x) {
        const char symbol = board.symbols[y][x], mark = board.marks[y][x];
        const Seen seen = look(*image, originX + 64 * x + 32, originY + 64 * y + 32);
        const std::string where = "after move " + std::to_string(board.move) + ", cell " + std::to_string(x) + "," +
                                  std::to_string(y) + " (model '" + symbol + mark + "')";
        const bool bonus = mark != ' ' && mark != '*' && mark != '+';
        const bool ice = mark == '*' || mark == '+';
        EXPECT_EQ(seen.kind, symbol) << where;
        EXPECT_EQ(seen.mark, bonus) << where << (bonus ? ": the bonus looks plain" : ": a plain stone shows a mark");
        EXPECT_EQ(seen.ice, ice) << where << (ice ? ": its ice is not drawn" : ": ice is drawn after it broke");
        bonuses += bonus;
        iced += ice;
        ++cells;
      }
  }
  EXPECT_GT(bonuses, 0) << "no bonus was probed";
  EXPECT_GT(iced, 0) << "no ice was probed";
  EXPECT_EQ(cells, static_cast<int>(boards.size()) * 81);

  // The same game without a window ends with the same result line.
  const std::string headless = shot + ".headless.txt";
  ASSERT_EQ(runDemo("", {"play", "4", "--seed", "3", "--quiet", "--out", shot + ".replay.txt"}, 120, false, headless,
                    M3_TEST_M3),
            0);
  std::string expected;
  std::ifstream in(headless);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Result: ", 0) == 0) expected = line;
  ASSERT_FALSE(result.empty()) << "the window printed no result line";
  const Outcome window = outcomeOf(result), alone = outcomeOf(expected);
  EXPECT_FALSE(alone.used.empty()) << expected;
  EXPECT_EQ(window, alone) << result << " / " << expected;
}
