// m3start opening a demo level of the title's own stone kinds (swirls and
// locks) through the level state,
// in a window under its own Xvfb and on the headless back-end: the board
// holds the level's kinds, the window's picture shows the model's colour
// stones where the model holds them, and both runs draw the same frame
// within tolerance. Output names come from the test's own name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef M3_TEST_LUMEN_DEMO
#define M3_TEST_LUMEN_DEMO M3_TEST_M3START
#endif
#include "host/window/WindowSupport.h"

namespace {

const std::map<std::string, std::uint32_t> BODIES = {{"red", 0xEC7469},   {"orange", 0xF4A95E}, {"yellow", 0xF5DB5F},
                                                     {"green", 0x79CA76}, {"blue", 0x6C9FE8},   {"purple", 0xB37BE0}};

struct Cell {
  std::string kind;
  int screenX = 0, screenY = 0;
  bool still = true;
};

// The board printed "at shot": cell x y kind screenX screenY still.
std::vector<Cell> shotBoard(const std::string& out) {
  std::vector<Cell> cells;
  std::istringstream lines(out);
  std::string line;
  bool inShot = false;
  while (std::getline(lines, line)) {
    if (line.rfind("board ", 0) == 0) {
      inShot = line.rfind("board at shot", 0) == 0;
      if (inShot) cells.clear();
    }
    if (!inShot || line.rfind("cell ", 0) != 0) continue;
    std::istringstream fields(line.substr(5));
    int x = 0, y = 0, still = 1;
    Cell cell;
    fields >> x >> y >> cell.kind >> cell.screenX >> cell.screenY >> still;
    cell.still = still != 0;
    cells.push_back(cell);
  }
  return cells;
}

struct LevelRun {
  std::string out;
  std::vector<std::string> draws;
  std::optional<windowtest::Image> image;
  int code = -1;
};

std::string testName() {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '-');
  return name;
}

std::string testDraws(bool headless) {
  return std::string(M3_TEST_SHOT_DIR) + "/title-stones-" + testName() + (headless ? "-headless" : "") + "-draws.txt";
}

LevelRun runLevel(int level, bool headless, windowtest::Child& server) {
  LevelRun run;
  std::optional<std::string> display;
  if (!headless) {
    display = windowtest::startXvfb(server);
    if (!display) return run;
  }
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string base = std::string(M3_TEST_SHOT_DIR) + "/title-stones-" + testName() + (headless ? "-headless" : "");
  const std::string shot = base + ".png", out = base + ".txt", draws = base + "-draws.txt", data = base + "-data";
  std::filesystem::remove_all(data);
  for (const auto& file : {shot, draws}) std::remove(file.c_str());
  std::vector<std::string> args = {"--width",  "800", "--height", "600", "--frames", headless ? "0" : "5000",
                                   "--ping-url", "http://127.0.0.1:9/ping", "--level", std::to_string(level),
                                   "--shot-after-start", "120", "--draws", draws, "--data", data};
  if (headless)
    args.insert(args.begin(), "--headless");
  else
    args.insert(args.end(), {"--screenshot", shot});
  run.code = windowtest::runDemo(display.value_or(""), args, 200, true, out, M3_TEST_M3START);
  run.out = windowtest::readText(out);
  std::istringstream lines(windowtest::readText(draws));
  std::string line;
  while (std::getline(lines, line)) run.draws.push_back(line);
  if (!headless) run.image = windowtest::readPng(shot);
  return run;
}

struct Level {
  int number;
  std::vector<std::string> kinds;  // on the board at the shot
};

class TitleStonesWindow : public testing::TestWithParam<Level> {};

TEST_P(TitleStonesWindow, TheWindowShowsTheModelsStonesAndDrawsWhatTheHeadlessRunDraws) {
  const Level& level = GetParam();
  windowtest::Child unused;
  const LevelRun headless = runLevel(level.number, true, unused);
  ASSERT_EQ(headless.code, 0) << headless.out;
  ASSERT_FALSE(headless.draws.empty()) << headless.out;

  windowtest::Child server;
  const LevelRun window = runLevel(level.number, false, server);
  if (window.code == -1 && window.out.empty()) GTEST_SKIP() << "no Xvfb";
  ASSERT_EQ(window.code, 0) << window.out;
  ASSERT_TRUE(window.image) << window.out;

  const auto cells = shotBoard(window.out);
  ASSERT_FALSE(cells.empty()) << window.out;
  std::set<std::string> kinds;
  for (const Cell& cell : cells) kinds.insert(cell.kind);
  for (const auto& kind : level.kinds) EXPECT_EQ(kinds.count(kind), 1u) << kind << " on the board";
  // Every colour stone resting in its cell shows its body's colour there.
  int still = 0, matching = 0;
  std::string misses;
  for (const Cell& cell : cells) {
    const auto body = BODIES.find(cell.kind);
    if (body == BODIES.end() || !cell.still) continue;
    ++still;
    const std::uint32_t seen = windowtest::rgbAt(*window.image, cell.screenX, cell.screenY);
    if (windowtest::near(seen, body->second, 40))
      ++matching;
    else
      misses += " " + cell.kind;
  }
  EXPECT_GT(still, 0);
  // A stone the window's later frame already set moving may miss its cell.
  EXPECT_GE(matching * 10, still * 9) << misses;

  // The same board within tolerance: every call of the window's frame is
  // one of the headless frame's (a frame apart the level's opening panels
  // may still add calls there), compared as sets of calls.
  std::map<std::string, int> headlessCalls;
  for (std::size_t i = 1; i < headless.draws.size(); ++i) ++headlessCalls[headless.draws[i]];
  std::size_t alike = 0;
  for (std::size_t i = 1; i < window.draws.size(); ++i)
    if (auto it = headlessCalls.find(window.draws[i]); it != headlessCalls.end() && it->second > 0) {
      --it->second;
      ++alike;
    }
  ASSERT_GT(window.draws.size(), 1u);
  // Within tolerance: the window's clock runs on real frame times, so on a
  // loaded machine its frame can fall a little later than the headless one,
  // and an opening panel may draw a call or two the headless frame has not.
  EXPECT_GE(alike + 2, window.draws.size() - 1) << "window:\n"
                                            << windowtest::readText(testDraws(false)) << "headless:\n"
                                            << windowtest::readText(testDraws(true));
}

INSTANTIATE_TEST_SUITE_P(Levels, TitleStonesWindow,
                         testing::Values(Level{8, {"swirl"}}),
                         [](const testing::TestParamInfo<Level>& info) { return "level" + std::to_string(info.param.number); });

}  // namespace
