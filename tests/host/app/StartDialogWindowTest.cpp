// m3start opening a demo level through its start dialog, in a window under
// its own Xvfb and on the headless back-end: the dialog's picture shows the
// level's goal and the stars already earned, a synthetic tap chooses a start
// booster and one on Play starts the level, which drops the booster in; the
// settings button pauses it over the board and Quit leaves the level for the
// state the run came from.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#ifndef M3_TEST_LUMEN_DEMO
#define M3_TEST_LUMEN_DEMO M3_TEST_M3START
#endif
#include "host/window/WindowSupport.h"

namespace {

// The earned star's body and the empty star's grey, as the pack draws them.
constexpr std::uint32_t STAR_GOLD = 0xf6c945;
constexpr std::uint32_t STAR_EMPTY = 0x8a8a9a;
// The dialog's paper.
constexpr std::uint32_t PAPER = 0xf4ecd8;

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  int cx() const { return x + w / 2; }
  int cy() const { return y + h / 2; }
};

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// "name: X Y W H" lines of the run.
std::map<std::string, Box> boxes(const std::string& out) {
  std::map<std::string, Box> found;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    const auto colon = line.find(": ");
    if (colon == std::string::npos) continue;
    Box b;
    if (std::sscanf(line.c_str() + colon + 2, "%d %d %d %d", &b.x, &b.y, &b.w, &b.h) == 4) found[line.substr(0, colon)] = b;
  }
  return found;
}

struct StartDialog : ::testing::TestWithParam<bool> {
  bool headless() const { return GetParam(); }
  std::string name(const std::string& what) const {
    // The test's own name: ctest runs the tests side by side.
    return windowtest::testOutputPath(M3_TEST_SHOT_DIR, "start-dialog" + what);
  }
  // Runs m3start on level 6 of a player who won levels 1 to 5 with three stars
  // and level 6 with two; answers the printed output. (Level 2 is played
  // under its lesson, which applies no start boosters.)
  std::string run(const std::string& booster) {
    std::filesystem::create_directories(M3_TEST_SHOT_DIR);
    std::optional<std::string> display;
    if (!headless()) {
      display = windowtest::startXvfb(server);
      if (!display) return "";
    }
    const std::string out = name(".txt"), data = name("-data");
    std::filesystem::remove_all(data);
    std::remove(name("-dialog.png").c_str());
    std::remove(name("-pause.png").c_str());
    std::vector<std::string> args = {"--width", "1280", "--height", "720", "--frames", "6000", "--ping-url",
                                     "http://127.0.0.1:9/ping", "--level", "6", "--map-stars", "3,3,3,3,3,2",
                                     "--start-dialog", booster, "--screenshot", name(".png"), "--data", data};
    if (headless()) args.insert(args.begin(), "--headless");
    code = windowtest::runDemo(display.value_or(""), args, 150, true, out, M3_TEST_M3START);
    return readAll(out);
  }
  windowtest::Child server;
  int code = -1;
};

TEST_P(StartDialog, TheDialogShowsGoalsAndStarsAChosenBoosterStartsTheLevelAndFliesIn) {
  const std::string out = run("makeSuper");
  if (!headless() && code == -1) GTEST_SKIP() << "no Xvfb";
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("start dialog: GameStartTemplate level 6"), std::string::npos) << out;
  EXPECT_NE(out.find("tile makeSuper selected 1"), std::string::npos) << out;
  EXPECT_NE(out.find("chosen: makeSuper\n"), std::string::npos) << out;
  // Play started the level with the choice, and its boosters flew in.
  EXPECT_NE(out.find("level started: lvl6"), std::string::npos) << out;
  EXPECT_NE(out.find("level started with: makeSuper\n"), std::string::npos) << out;
  const auto found = boxes(out);
  ASSERT_EQ(found.count("start boosters flying"), 1u) << out;
  EXPECT_GT(found.at("start boosters flying").w, 0);
  // Headless runs list the sounds played.
  if (headless()) {
    EXPECT_NE(out.find("start_boosters.mp3"), std::string::npos) << out;
  }

  // The picture of the dialog: two earned stars of three, the goal's icon
  // in its slot, the chosen tile marked.
  const auto image = windowtest::readPng(name("-dialog.png"));
  ASSERT_TRUE(image) << out;
  for (const char* part : {"dialog", "star 1", "star 2", "star 3", "goal 1", "tile makeSuper"})
    ASSERT_EQ(found.count(part), 1u) << part << "\n" << out;
  EXPECT_EQ(found.count("goal 2"), 0u) << "level 6 has one goal besides its moves";
  const Box& dialog = found.at("dialog");
  const std::uint32_t paper = windowtest::rgbAt(*image, dialog.x + 40, dialog.cy());
  EXPECT_TRUE(windowtest::near(paper, PAPER, 40)) << std::hex << paper;
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const Box& star = found.at("star " + std::to_string(i));
    const std::uint32_t seen = windowtest::rgbAt(*image, star.cx(), star.cy());
    EXPECT_TRUE(windowtest::near(seen, i <= 2 ? STAR_GOLD : STAR_EMPTY, 50)) << std::hex << seen;
  }
  const Box& goal = found.at("goal 1");
  const std::uint32_t icon = windowtest::rgbAt(*image, goal.cx(), goal.y + goal.h / 3);
  EXPECT_FALSE(windowtest::near(icon, PAPER, 40)) << std::hex << icon;
  // The selected mark's green ring on the chosen tile's edge.
  const Box& tile = found.at("tile makeSuper");
  const std::uint32_t ring = windowtest::rgbAt(*image, tile.x + 4, tile.cy());
  EXPECT_GT(static_cast<int>(ring >> 8 & 0xff), static_cast<int>(ring >> 16 & 0xff)) << std::hex << ring;
}

TEST_P(StartDialog, ThePauseDialogOpensOverTheBoardAndQuitReturnsToTheStateTheRunCameFrom) {
  const std::string out = run("makeIceCream");
  if (!headless() && code == -1) GTEST_SKIP() << "no Xvfb";
  ASSERT_EQ(code, 0) << out;
  ASSERT_NE(out.find("pause dialog: GamePauseTemplate"), std::string::npos) << out;
  const auto found = boxes(out);
  ASSERT_EQ(found.count("pause"), 1u) << out;
  ASSERT_EQ(found.count("settings button"), 1u) << out;
  // The picture: the pause dialog's paper over the dimmed board.
  const auto image = windowtest::readPng(name("-pause.png"));
  ASSERT_TRUE(image) << out;
  const Box& pause = found.at("pause");
  const std::uint32_t paper = windowtest::rgbAt(*image, pause.x + 40, pause.cy());
  EXPECT_TRUE(windowtest::near(paper, PAPER, 40)) << std::hex << paper;
  const std::uint32_t dimmed = windowtest::rgbAt(*image, 8, 8);
  EXPECT_LT(static_cast<int>(dimmed >> 16 & 0xff) + static_cast<int>(dimmed >> 8 & 0xff) + static_cast<int>(dimmed & 0xff), 3 * 128)
      << "the board is dimmed under the dialog: " << std::hex << dimmed;
  // Quit left the level for where the run was before the start dialog.
  const auto quit = out.find("quit to: ");
  ASSERT_NE(quit, std::string::npos) << out;
  const std::string line = out.substr(quit, out.find('\n', quit) - quit);
  const auto open = line.find(" (came from ");
  ASSERT_NE(open, std::string::npos) << line;
  const std::string to = line.substr(9, open - 9);
  const std::string from = line.substr(open + 12, line.size() - open - 13);
  EXPECT_FALSE(to.empty()) << line;
  EXPECT_EQ(to, from) << line;
}

INSTANTIATE_TEST_SUITE_P(Backends, StartDialog, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Headless" : "Window"; });

}  // namespace
