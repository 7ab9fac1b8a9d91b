// Belts and platforms in a window: `m3 play --window --auto-moves` on the
// conveyor loop through portals and on the periodical platforms, a
// screenshot after every settled move, each cell's stone probed against
// the board the model printed for that move. The PNGs stay in the build
// tree's screenshot folder.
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

// "settled after move N:" then the rows, three characters a cell.
std::map<int, std::vector<std::string>> readBoards(const std::string& path) {
  std::ifstream in(path);
  std::map<int, std::vector<std::string>> boards;
  int move = -1;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("settled after move ", 0) == 0) {
      move = std::stoi(line.substr(19));
      continue;
    }
    if (move < 0 || line.size() < 5 || line[0] != ' ' || !std::isdigit(static_cast<unsigned char>(line[2]))) continue;
    std::string symbols;
    for (std::size_t at = 5; at < line.size(); at += 3) symbols += line[at];
    boards[move].push_back(symbols);
  }
  return boards;
}

// The stone colour most points round the cell's centre show (away from
// the shine, upper left), or '?'.
char look(const Image& image, int cx, int cy) {
  std::map<char, int> votes;
  for (int r : {4, 8, 12, 16})
    for (int step = 0; step <= 4; ++step) {
      const double angle = step * M_PI / 8;
      const std::uint32_t got = rgbAt(image, cx + static_cast<int>(std::lround(r * std::cos(angle))),
                                      cy + static_cast<int>(std::lround(r * std::sin(angle))));
      for (const auto& [symbol, body] : BODIES)
        if (near(got, body, 24)) ++votes[symbol];
    }
  char best = '?';
  int most = 0;
  for (const auto& [symbol, count] : votes)
    if (count > most) most = count, best = symbol;
  return best;
}

struct Case {
  int level;
  const char* name;
  // Rows whose cells the mechanic carries.
  std::vector<int> carriedRows;
};

class MechanicMovesWindow : public ::testing::TestWithParam<Case> {};

TEST_P(MechanicMovesWindow, AfterEveryMoveEachStoneIsDrawnOnTheCellTheModelGives) {
  const Case c = GetParam();
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  if (!display) GTEST_SKIP() << "no Xvfb";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/mechanic-moves-level-" + std::to_string(c.level) + ".png";
  const std::string out = shot + ".txt";
  std::remove(shot.c_str());
  ASSERT_EQ(runDemo(*display, {"play", std::to_string(c.level), "--seed", "5", "--window", "--auto-moves", "--frames",
                               "1100", "--screenshot", shot},
                    240, false, out, M3_TEST_M3),
            0)
      << "m3 play " << c.level << " --window --auto-moves failed";
  const auto boards = readBoards(out);
  ASSERT_GE(boards.size(), 3u) << "too few settled moves in " << out;
  int probed = 0, carried = 0;
  for (const auto& [move, rows] : boards) {
    if (move == 0) continue;
    const std::string picture = shot.substr(0, shot.size() - 4) + ".move" + std::to_string(move) + ".png";
    const std::optional<Image> image = readPng(picture);
    ASSERT_TRUE(image) << "no picture at " << picture;
    std::string text;
    std::ifstream in(out);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const BoardPlace place = boardPlace(text, *image, static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
      for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
        const char symbol = rows[y][x];
        if (!BODIES.count(symbol)) continue;  // blockers and specials are drawn otherwise
        const char seen = look(*image, place.originX + 64 * x + 32, place.originY + 64 * y + 32);
        EXPECT_EQ(seen, symbol) << c.name << " after move " << move << ", cell " << x << "," << y;
        ++probed;
        for (int row : c.carriedRows) carried += row == y;
      }
  }
  EXPECT_GT(probed, 100);
  EXPECT_GT(carried, 20) << "the carried cells were probed";
}

INSTANTIATE_TEST_SUITE_P(
    DemoLevels, MechanicMovesWindow,
    ::testing::Values(Case{66, "conveyor through portals", {3, 5}}, Case{61, "periodical platforms", {1, 4}}),
    [](const auto& info) { return "level_" + std::to_string(info.param.level); });

}  // namespace
