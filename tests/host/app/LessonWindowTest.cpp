// m3start playing the demo click lesson of level 4 in place of the level, on
// the headless back-end and in a window under its own Xvfb: once the goal
// dialog is closed the board is dimmed but for the lesson's two cells, and
// the window's picture matches the headless one.
#include <gtest/gtest.h>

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
  std::optional<windowtest::Image> image;
  int code = -1;
};

LessonRun runLesson(bool headless, windowtest::Child& server) {
  LessonRun run;
  std::optional<std::string> display;
  if (!headless) {
    display = windowtest::startXvfb(server);
    if (!display) return run;
  }
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string base = std::string(M3_TEST_SHOT_DIR) + "/lesson-level-4" + (headless ? "-headless" : "");
  const std::string shot = base + ".png", out = base + ".txt", data = base + "-data";
  std::filesystem::remove_all(data);
  std::remove(shot.c_str());
  std::vector<std::string> args = {"--width", "1024", "--height", "768", "--frames", "3000", "--ping-url",
                                   "http://127.0.0.1:9/ping", "--level", "4", "--lesson", "--shot-after-start", "150",
                                   "--screenshot", shot, "--data", data};
  if (headless) args.insert(args.begin(), "--headless");
  run.code = windowtest::runDemo(display.value_or(""), args, 150, true, out, M3_TEST_M3START);
  run.out = windowtest::readText(out);
  run.image = windowtest::readPng(shot);
  return run;
}

// The lesson's open cells show their stones as drawn; a cell away from them
// is dimmed.
void expectDimmedBoardWithItsHole(const LessonRun& run) {
  ASSERT_NE(run.out.find("lesson: tutorial_level lvl4"), std::string::npos) << run.out;
  ASSERT_TRUE(run.image) << run.out;
  const auto cells = shotBoard(run.out);
  ASSERT_TRUE(cells.count({3, 4}) && cells.count({0, 0})) << run.out;
  // (3, 4) is open and has no hand over it; (0, 0) lies under the blocker.
  const Cell& open = cells.at({3, 4});
  const Cell& dim = cells.at({0, 0});
  const std::uint32_t seenOpen = windowtest::rgbAt(*run.image, open.screenX, open.screenY);
  const std::uint32_t seenDim = windowtest::rgbAt(*run.image, dim.screenX, dim.screenY);
  if (const auto body = BODIES.find(open.kind); body != BODIES.end())
    EXPECT_TRUE(windowtest::near(seenOpen, body->second, 40)) << open.kind << " " << std::hex << seenOpen;
  if (const auto body = BODIES.find(dim.kind); body != BODIES.end()) {
    EXPECT_FALSE(windowtest::near(seenDim, body->second, 40)) << dim.kind << " " << std::hex << seenDim;
    EXPECT_LT(brightness(seenDim), brightness(body->second) * 3 / 4) << std::hex << seenDim;
  }
}

TEST(LessonWindow, TheClickLessonDimsTheBoardButItsCellsAndTheWindowMatchesTheHeadlessPicture) {
  windowtest::Child unused;
  const LessonRun headless = runLesson(true, unused);
  ASSERT_EQ(headless.code, 0) << headless.out;
  expectDimmedBoardWithItsHole(headless);

  windowtest::Child server;
  const LessonRun window = runLesson(false, server);
  if (window.code == -1 && window.out.empty()) GTEST_SKIP() << "no Xvfb";
  ASSERT_EQ(window.code, 0) << window.out;
  expectDimmedBoardWithItsHole(window);
  ASSERT_TRUE(headless.image && window.image);
  ASSERT_EQ(window.image->width, headless.image->width);
  ASSERT_EQ(window.image->height, headless.image->height);
  // The same picture within tolerance: the mean difference on a grid of
  // points, and most points close.
  long total = 0, points = 0, close = 0;
  for (int y = 8; y < headless.image->height; y += 16)
    for (int x = 8; x < headless.image->width; x += 16) {
      const std::uint32_t a = windowtest::rgbAt(*headless.image, x, y), b = windowtest::rgbAt(*window.image, x, y);
      total += std::abs(brightness(a) - brightness(b));
      close += windowtest::near(a, b, 24);
      ++points;
    }
  EXPECT_LT(static_cast<double>(total) / static_cast<double>(points), 30.0);
  EXPECT_GT(static_cast<double>(close) / static_cast<double>(points), 0.85);
}

}  // namespace
