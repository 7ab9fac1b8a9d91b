// m3start answering a demo level's lesson as a player would (--lesson-play),
// on the headless back-end and in a window under its own Xvfb: every action
// starts and ends in the same order in both and the lesson ends; for the
// click and goal lessons the window's picture matches the headless one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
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

// A part of the lesson's picture, in window pixels, or around board cells
// (the cells' screen centres as the run printed them, `pad` pixels beyond).
struct Region {
  const char* what;
  int x0, y0, x1, y1;
  std::vector<std::pair<int, int>> cells = {};
  int pad = 0;
};

using Cells = std::map<std::pair<int, int>, std::pair<int, int>>;

struct LessonRow {
  int level;
  std::vector<std::string> actions;  // "type id", in the order they run
  std::vector<std::string> answers;  // the player's answers, in order: the lesson's own moves end it
  std::vector<Region> compared;      // none: no picture is taken
  // What the lesson's picture must show, checked in each back-end's picture.
  std::function<void(const windowtest::Image&, const Cells&)> shows = {};
};

void PrintTo(const LessonRow& row, std::ostream* out) { *out << "level " << row.level; }

struct Played {
  std::string out;
  std::optional<windowtest::Image> image;
  int code = -1;
};

Played play(int level, bool headless, bool shot, windowtest::Child& server) {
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
  // The run ends when the lesson is done; the frame budget only bounds a run
  // that never gets there. It is generous: a headless run spends frames at
  // full speed while the start loads on a busy machine.
  std::vector<std::string> args = {"--width", "1024", "--height", "768", "--frames", "40000", "--ping-url",
                                   "http://127.0.0.1:9/ping", "--level", std::to_string(level), "--lesson-play",
                                   "--data", data};
  if (headless) args.insert(args.begin(), "--headless");
  if (shot) args.insert(args.end(), {"--screenshot", png});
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

// What the player answered: "lesson answer: X".
std::vector<std::string> answerLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("lesson answer: ", 0) == 0) lines.push_back(line.substr(15));
  return lines;
}

std::vector<std::string> expected(const LessonRow& row) {
  std::vector<std::string> lines;
  for (const auto& action : row.actions) {
    lines.push_back("start: " + action);
    lines.push_back("end: " + action);
  }
  return lines;
}

// The screen centres of the cells printed "at shot": cell x y kind screenX screenY still.
Cells shotCells(const std::string& out) {
  Cells cells;
  std::istringstream lines(out);
  std::string line;
  bool atShot = false;
  while (std::getline(lines, line)) {
    if (line.rfind("board ", 0) == 0) atShot = line.rfind("board at shot", 0) == 0;
    if (!atShot || line.rfind("cell ", 0) != 0) continue;
    std::istringstream fields(line.substr(5));
    int x = 0, y = 0, sx = 0, sy = 0;
    std::string kind;
    fields >> x >> y >> kind >> sx >> sy;
    cells[{x, y}] = {sx, sy};
  }
  return cells;
}

// The region's box; cells widen it to cover each of them.
Region placed(const Region& region, const Cells& cells) {
  Region box = region;
  bool first = true;
  for (const auto& cell : region.cells) {
    const auto found = cells.find(cell);
    if (found == cells.end()) continue;
    const auto [x, y] = found->second;
    box.x0 = first ? x - region.pad : std::min(box.x0, x - region.pad);
    box.y0 = first ? y - region.pad : std::min(box.y0, y - region.pad);
    box.x1 = first ? x + region.pad : std::max(box.x1, x + region.pad);
    box.y1 = first ? y + region.pad : std::max(box.y1, y + region.pad);
    first = false;
  }
  return box;
}

// Share of sampled pixels (a 4-pixel grid) of a region that agree within a
// tolerance per channel.
double alike(const windowtest::Image& a, const windowtest::Image& b, const Region& r) {
  int same = 0, all = 0;
  for (int y = std::max(r.y0, 0); y < std::min({a.height, b.height, r.y1}); y += 4)
    for (int x = std::max(r.x0, 0); x < std::min({a.width, b.width, r.x1}); x += 4) {
      ++all;
      same += windowtest::near(windowtest::rgbAt(a, x, y), windowtest::rgbAt(b, x, y), 48);
    }
  return all ? static_cast<double>(same) / all : 0;
}

int brightness(std::uint32_t rgb) { return static_cast<int>((rgb >> 16 & 0xff) + (rgb >> 8 & 0xff) + (rgb & 0xff)); }

// The click lesson (level 4's fixed board): the open red stone at (3, 4) as
// drawn, the green one at (0, 0) dimmed, the hand over the blue one at (4, 4).
void showsHoleAndHand(const windowtest::Image& image, const Cells& cells) {
  ASSERT_TRUE(cells.count({3, 4}) && cells.count({0, 0}) && cells.count({4, 4}));
  const auto at = [&](int x, int y) { return windowtest::rgbAt(image, cells.at({x, y}).first, cells.at({x, y}).second); };
  EXPECT_TRUE(windowtest::near(at(3, 4), 0xEC7469, 40)) << "the open cell " << std::hex << at(3, 4);
  EXPECT_LT(brightness(at(0, 0)), brightness(0x79CA76) * 3 / 4) << "a dimmed cell " << std::hex << at(0, 0);
  EXPECT_FALSE(windowtest::near(at(4, 4), 0x6C9FE8, 40)) << "the hand hides the stone under it";
  EXPECT_GT(brightness(at(4, 4)), brightness(0x6C9FE8)) << "the hand, lighter than the stone";
}

// Light pixels from the first one past the dimmed screen, walking from
// (x, y) by (dx, dy): the undimmed margin before the goal icon's outline.
int margin(const windowtest::Image& image, int x, int y, int dx, int dy) {
  while (x > 0 && y > 0 && x < image.width && y < image.height && brightness(windowtest::rgbAt(image, x, y)) < 450) {
    x += dx;
    y += dy;
  }
  int light = 0;
  for (; x > 0 && y > 0 && x < image.width && y < image.height && brightness(windowtest::rgbAt(image, x, y)) >= 650;
       x += dx, y += dy)
    ++light;
  return light;
}

// Yellow pixels of one column of the arrow.
int arrowColumn(const windowtest::Image& image, int x) {
  int n = 0;
  for (int y = 70; y < 140; ++y) {
    const std::uint32_t c = windowtest::rgbAt(image, x, y);
    n += (c >> 16 & 0xff) > 200 && (c >> 8 & 0xff) > 150 && (c & 0xff) < 120;
  }
  return n;
}

// The goal lesson: the goal icon framed with 3 undimmed pixels on its left,
// top and bottom (its right one lies under the message), and the arrow to
// its right with its tip towards it.
void showsFramedGoalAndArrow(const windowtest::Image& image, const Cells&) {
  for (const auto& [side, light] : {std::pair{"left", margin(image, 30, 100, 1, 0)},
                                    std::pair{"top", margin(image, 80, 60, 0, 1)},
                                    std::pair{"bottom", margin(image, 80, 160, 0, -1)}}) {
    // The icon's edge may fall inside a pixel, which then counts as margin.
    EXPECT_GE(light, 3) << side;
    EXPECT_LE(light, 4) << side;
  }
  EXPECT_LT(arrowColumn(image, 229), arrowColumn(image, 253)) << "the arrow's tip is on the goal's side";
  EXPECT_GT(arrowColumn(image, 253), 20) << "the arrow is drawn";
}

class LessonPlayWindow : public testing::TestWithParam<LessonRow> {};

TEST_P(LessonPlayWindow, TheLessonPlaysToItsEndHeadlessAndInTheWindowAlike) {
  const LessonRow& row = GetParam();
  const bool shot = !row.compared.empty();
  windowtest::Child unused;
  const Played headless = play(row.level, true, shot, unused);
  ASSERT_EQ(headless.code, 0) << headless.out;
  EXPECT_EQ(actionLines(headless.out), expected(row)) << headless.out;
  EXPECT_EQ(answerLines(headless.out), row.answers) << headless.out;
  EXPECT_NE(headless.out.find("lesson: done"), std::string::npos) << headless.out;

  windowtest::Child server;
  const Played window = play(row.level, false, shot, server);
  if (window.code == -1 && window.out.empty()) GTEST_SKIP() << "no Xvfb";
  ASSERT_EQ(window.code, 0) << window.out;
  EXPECT_EQ(actionLines(window.out), expected(row)) << window.out;
  EXPECT_EQ(answerLines(window.out), row.answers) << window.out;
  EXPECT_NE(window.out.find("lesson: done"), std::string::npos) << window.out;

  if (!shot) return;
  ASSERT_TRUE(headless.image && window.image) << "no picture of the lesson";
  // The lesson's frame, 120 frames after it began; both runs play the same
  // seeded game, so the board too is drawn alike.
  const auto cells = shotCells(window.out);
  ASSERT_FALSE(cells.empty()) << window.out;
  EXPECT_EQ(shotCells(headless.out), cells) << "the board stands in the same place in both";
  if (row.shows) {
    SCOPED_TRACE("headless");
    row.shows(*headless.image, cells);
  }
  if (row.shows) {
    SCOPED_TRACE("window");
    row.shows(*window.image, cells);
  }
  for (const Region& region : row.compared) {
    const Region box = placed(region, cells);
    const double share = alike(*headless.image, *window.image, box);
    EXPECT_GE(share, 0.95) << region.what << " (" << box.x0 << "," << box.y0 << ")-(" << box.x1 << "," << box.y1
                          << ")";
  }
}

// The regions of the two pictured lessons at 1024 x 768.
const Region BOOSTERS{"the booster column and the settings button", 920, 0, 1024, 560};
const Region HERO{"the hero", 60, 620, 200, 768};

INSTANTIATE_TEST_SUITE_P(
    DemoLessons, LessonPlayWindow,
    testing::Values(LessonRow{2, {"actionCombination 1"}, {"move 3 4 to 4 4"}, {}},
                    LessonRow{4,
                              {"actionClick 1", "actionCombination 2"},
                              {"move 4 4 to 3 4", "any move", "any move", "any move"},
                              {{"the dimmed board", 0, 0, 0, 0, {{0, 0}, {8, 8}}, 29},
                               {"the hole with the hand", 0, 0, 0, 0, {{3, 4}, {4, 4}}, 29},
                               {"the message", 580, 212, 868, 324},
                               BOOSTERS,
                               HERO},
                              showsHoleAndHand},
                    LessonRow{5, {"actionSwipe 1"}, {"swipe 3"}, {}},
                    LessonRow{7, {"actionBoosterWandSelect 1", "actionBoosterWandApply 2"}, {"press wand", "apply 3 3"}, {}},
                    LessonRow{9, {"actionBossProgress 1"}, {"button"}, {}},
                    LessonRow{12,
                              {"actionShowRequirement 1"},
                              {"button"},
                              {{"the framed goal", 48, 74, 136, 136},
                               {"the arrow", 205, 75, 265, 135},
                               {"the message", 125, 48, 412, 162},
                               BOOSTERS,
                               HERO},
                              showsFramedGoalAndArrow}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
