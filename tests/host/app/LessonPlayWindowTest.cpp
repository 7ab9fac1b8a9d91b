// m3start answering a demo level's lesson as a player would (--lesson-play),
// on the headless back-end and in a window under its own Xvfb: every action
// starts and ends in the same order in both, the lesson ends, and for the
// click and goal lessons the window's picture matches the headless one.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#ifndef M3_TEST_LUMEN_DEMO
#define M3_TEST_LUMEN_DEMO M3_TEST_M3START
#endif
#include "host/window/WindowSupport.h"

namespace {

struct LessonRow {
  int level;
  std::vector<std::string> actions;  // "type id", in the order they run
  bool ends;                         // false: only the first action's start is checked
  bool compareShots;
};

void PrintTo(const LessonRow& row, std::ostream* out) { *out << "level " << row.level; }

struct Played {
  std::string out;
  std::optional<windowtest::Image> image;
  int code = -1;
};

Played play(int level, bool headless, bool shot, bool ends, windowtest::Child& server) {
  Played run;
  std::optional<std::string> display;
  if (!headless) {
    display = windowtest::startXvfb(server);
    if (!display) return run;
  }
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string base =
      std::string(M3_TEST_SHOT_DIR) + "/lesson-play-" + std::to_string(level) + (headless ? "-headless" : "");
  const std::string png = base + ".png", out = base + ".txt", data = base + "-data";
  std::filesystem::remove_all(data);
  std::remove(png.c_str());
  std::vector<std::string> args = {"--width", "1024", "--height", "768", "--frames", "4000", "--ping-url",
                                   "http://127.0.0.1:9/ping", "--level", std::to_string(level), "--lesson-play",
                                   "--data", data};
  if (headless) args.insert(args.begin(), "--headless");
  if (shot) args.insert(args.end(), {"--screenshot", png});
  // A lesson that does not end stops soon after its first action's shot.
  if (!ends) *(std::find(args.begin(), args.end(), "--frames") + 1) = "2400";
  run.code = windowtest::runDemo(display.value_or(""), args, 150, true, out, M3_TEST_M3START);
  run.out = windowtest::readText(out);
  if (shot) run.image = windowtest::readPng(png);
  return run;
}

// "start: X" and "end: X" lines of the lesson's actions, in order.
std::vector<std::string> actionLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("lesson action ", 0) != 0) continue;
    lines.push_back(line.substr(14, line.find(" at ") - 14));
  }
  return lines;
}

std::vector<std::string> expected(const LessonRow& row) {
  std::vector<std::string> lines;
  for (const auto& action : row.actions) {
    lines.push_back("start: " + action);
    if (!row.ends) break;
    lines.push_back("end: " + action);
  }
  return lines;
}

// Share of sampled pixels (an 8-pixel grid) of a region that agree within a
// tolerance.
double alike(const windowtest::Image& a, const windowtest::Image& b, int x0, int y0, int x1, int y1) {
  int same = 0, all = 0;
  for (int y = y0; y < std::min({a.height, b.height, y1}); y += 8)
    for (int x = x0; x < std::min({a.width, b.width, x1}); x += 8) {
      ++all;
      same += windowtest::near(windowtest::rgbAt(a, x, y), windowtest::rgbAt(b, x, y), 48);
    }
  return all ? static_cast<double>(same) / all : 0;
}

class LessonPlayWindow : public testing::TestWithParam<LessonRow> {};

TEST_P(LessonPlayWindow, TheLessonPlaysToItsEndHeadlessAndInTheWindowAlike) {
  const LessonRow& row = GetParam();
  windowtest::Child unused;
  const Played headless = play(row.level, true, row.compareShots, row.ends, unused);
  ASSERT_EQ(headless.code, 0) << headless.out;
  EXPECT_EQ(actionLines(headless.out), expected(row)) << headless.out;
  if (row.ends) EXPECT_NE(headless.out.find("lesson: done"), std::string::npos) << headless.out;

  windowtest::Child server;
  const Played window = play(row.level, false, row.compareShots, row.ends, server);
  if (window.code == -1 && window.out.empty()) GTEST_SKIP() << "no Xvfb";
  ASSERT_EQ(window.code, 0) << window.out;
  EXPECT_EQ(actionLines(window.out), expected(row)) << window.out;
  if (row.ends) EXPECT_NE(window.out.find("lesson: done"), std::string::npos) << window.out;

  if (!row.compareShots) return;
  ASSERT_TRUE(headless.image && window.image) << "no picture of the lesson";
  // The lesson's frame, 120 frames after it began, in the regions both
  // back-ends draw alike: the booster column with the settings button, and
  // the hero. The headless back-end leaves the board's stones and the
  // message's glyphs undrawn and a turned arrow unturned, so the board, the
  // goal panel and the message are not compared.
  EXPECT_GE(alike(*headless.image, *window.image, 920, 0, 1024, 560), 0.9);
  EXPECT_GE(alike(*headless.image, *window.image, 60, 620, 200, 768), 0.9);
}

INSTANTIATE_TEST_SUITE_P(DemoLessons, LessonPlayWindow,
                         testing::Values(LessonRow{4, {"actionClick 1", "actionCombination 2"}, false, true},
                                         LessonRow{7, {"actionBoosterWandSelect 1", "actionBoosterWandApply 2"}, true,
                                                   false},
                                         LessonRow{12, {"actionShowRequirement 1"}, true, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
