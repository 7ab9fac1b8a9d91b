// m3start playing the demo click lesson of level 4 in place of the level, on
// the headless back-end and in a window under its own Xvfb: once the goal
// dialog is closed the board is dimmed but for the lesson's two cells, and
// the window's frame draws what the headless one draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

const std::map<std::string, std::uint32_t> BODIES = {{"red", 0xEC7469},   {"orange", 0xF4A95E}, {"yellow", 0xF5DB5F},
                                                     {"green", 0x79CA76}, {"blue", 0x6C9FE8},   {"purple", 0xB37BE0}};

struct Cell {
  std::string kind;
  int screenX = 0, screenY = 0;
};

// The board printed "at shot": cell x y kind screenX screenY still.
std::map<std::pair<int, int>, Cell> shotBoard(const std::string& out) {
  std::map<std::pair<int, int>, Cell> cells;
  std::istringstream lines(out);
  std::string line;
  bool inShot = false;
  while (std::getline(lines, line)) {
    if (line.rfind("board ", 0) == 0) inShot = line.rfind("board at shot", 0) == 0;
    if (!inShot || line.rfind("cell ", 0) != 0) continue;
    std::istringstream fields(line.substr(5));
    int x = 0, y = 0;
    Cell cell;
    fields >> x >> y >> cell.kind >> cell.screenX >> cell.screenY;
    cells[{x, y}] = cell;
  }
  return cells;
}

int brightness(std::uint32_t rgb) { return static_cast<int>((rgb >> 16 & 0xff) + (rgb >> 8 & 0xff) + (rgb & 0xff)); }

struct LessonRun {
  std::string out;
  std::vector<std::string> draws;
  std::optional<windowtest::Image> image;
  int code = -1;
};

// The level-4 lesson shot 150 frames after the level started; headless runs
// make no picture, so both list their frame's draw calls. The window's clock
// steps a frame's time a frame, so frame 150 is one moment in both however
// slowly a loaded machine draws.
LessonRun runLesson(bool headless, windowtest::Child& server) {
  LessonRun run;
  std::optional<std::string> display;
  if (!headless) {
    display = windowtest::startXvfb(server);
    if (!display) return run;
  }
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string base = std::string(M3_TEST_SHOT_DIR) + "/lesson-level-4" + (headless ? "-headless" : "");
  const std::string shot = base + ".png", out = base + ".txt", draws = base + "-draws.txt", data = base + "-data";
  std::filesystem::remove_all(data);
  for (const auto& file : {shot, draws}) std::remove(file.c_str());
  // The run ends once its shot is saved; the budget only bounds a run that
  // never gets there (a headless run spends frames at full speed while the
  // start loads on a busy machine).
  std::vector<std::string> args = {"--width", "1024", "--height", "768", "--frames", "40000", "--ping-url",
                                   "http://127.0.0.1:9/ping", "--level", "4", "--lesson", "--shot-after-start", "150",
                                   "--fixed-frames", "--draws", draws, "--data", data};
  if (headless) {
    args.insert(args.begin(), "--headless");
  } else {
    args.insert(args.end(), {"--screenshot", shot});
  }
  run.code = windowtest::runDemo(display.value_or(""), args, 150, true, out, M3_TEST_M3START);
  run.out = windowtest::readText(out);
  std::istringstream lines(windowtest::readText(draws));
  std::string line;
  while (std::getline(lines, line)) run.draws.push_back(line);
  if (!headless) run.image = windowtest::readPng(shot);
  return run;
}

// The blocker's dark squares: the one batch drawn without a texture.
std::string blockerBatch(const std::vector<std::string>& draws) {
  for (const auto& line : draws)
    if (line.find("texture") == std::string::npos && line.rfind("draws ", 0) != 0) return line;
  return "";
}

TEST(LessonWindow, TheClickLessonDimsTheBoardButItsCellsAndTheWindowDrawsWhatTheHeadlessRunDraws) {
  windowtest::Child unused;
  const LessonRun headless = runLesson(true, unused);
  ASSERT_EQ(headless.code, 0) << headless.out;
  ASSERT_NE(headless.out.find("lesson: tutorial_level lvl4"), std::string::npos) << headless.out;
  ASSERT_FALSE(blockerBatch(headless.draws).empty()) << "the board is dimmed";

  windowtest::Child server;
  const LessonRun window = runLesson(false, server);
  if (window.code == -1 && window.out.empty()) GTEST_SKIP() << "no Xvfb";
  ASSERT_EQ(window.code, 0) << window.out;
  ASSERT_NE(window.out.find("lesson: tutorial_level lvl4"), std::string::npos) << window.out;
  ASSERT_TRUE(window.image) << window.out;

  // The picture: the lesson's open cells show their stones as drawn, a cell
  // away from them is dimmed. (3, 4) has no hand over it.
  const auto cells = shotBoard(window.out);
  ASSERT_TRUE(cells.count({3, 4}) && cells.count({0, 0})) << window.out;
  const Cell& open = cells.at({3, 4});
  const Cell& dim = cells.at({0, 0});
  const std::uint32_t seenOpen = windowtest::rgbAt(*window.image, open.screenX, open.screenY);
  const std::uint32_t seenDim = windowtest::rgbAt(*window.image, dim.screenX, dim.screenY);
  if (const auto body = BODIES.find(open.kind); body != BODIES.end()) {
    EXPECT_TRUE(windowtest::near(seenOpen, body->second, 40)) << open.kind << " " << std::hex << seenOpen;
  }
  if (const auto body = BODIES.find(dim.kind); body != BODIES.end()) {
    EXPECT_LT(brightness(seenDim), brightness(body->second) * 3 / 4) << dim.kind << " " << std::hex << seenDim;
  }

  // The same frame within tolerance: the same blocker, and nearly every
  // draw call alike (the hand, arrow and message may be a frame apart).
  EXPECT_EQ(blockerBatch(window.draws), blockerBatch(headless.draws));
  ASSERT_FALSE(window.draws.empty());
  // Compared as sets of calls: a frame apart, one call may come or go.
  std::map<std::string, int> headlessCalls;
  for (std::size_t i = 1; i < headless.draws.size(); ++i) ++headlessCalls[headless.draws[i]];
  std::size_t alike = 0;
  for (std::size_t i = 1; i < window.draws.size(); ++i)
    if (auto it = headlessCalls.find(window.draws[i]); it != headlessCalls.end() && it->second > 0) {
      --it->second;
      ++alike;
    }
  EXPECT_GE(alike * 10, (std::max(window.draws.size(), headless.draws.size()) - 1) * 8)
      << "window:\n" << windowtest::readText(std::string(M3_TEST_SHOT_DIR) + "/lesson-level-4-draws.txt")
      << "headless:\n" << windowtest::readText(std::string(M3_TEST_SHOT_DIR) + "/lesson-level-4-headless-draws.txt");
}

}  // namespace
