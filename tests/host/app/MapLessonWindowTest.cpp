// The map lessons in m3start, in a real window under its own Xvfb and on the
// headless back-end, the two pictures matching within a few edge pixels: the
// start-booster lesson over the level-start dialog (the map and the dialog
// dimmed, a hole over the booster's tile and the hand tapping it) and the
// leaderboard lesson over the map menu dialog (the rating button circled and
// tapped, then the world top's reward row the one thing left undimmed).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#ifndef M3_TEST_LUMEN_DEMO
#define M3_TEST_LUMEN_DEMO M3_TEST_M3START
#endif
#include "host/window/WindowSupport.h"

namespace {

struct LessonRun {
  int code = -1;
  std::string out;
  std::optional<windowtest::Image> image;
};

struct Tile {
  int x = 0, y = 0, w = 0, h = 0;
};

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The files of this test's run on that back-end, named after the test.
std::string file(bool headless, const std::string& what) {
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  return std::string(M3_TEST_SHOT_DIR) + "/" + test + (headless ? "-headless" : "-window") + what;
}

// Level 6 of a player who won levels 1 to 5: its lesson booster is in hand
// and the level not tried, so the lesson plays when its start dialog opens.
LessonRun lesson(bool headless, bool leaderboard = false) {
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  LessonRun run;
  windowtest::Child server;
  std::optional<std::string> display;
  if (!headless) {
    display = windowtest::startXvfb(server);
    if (!display) return run;
  }
  const std::string out = file(headless, ".txt"), data = file(headless, "-data"), png = file(headless, ".png");
  std::filesystem::remove_all(data);
  std::remove(png.c_str());
  std::vector<std::string> args = {"--width", "960", "--height", "640", "--frames", "6000", "--ping-url",
                                   "http://127.0.0.1:9/ping", "--level", "6", "--map-stars", "3,3,3,3,3",
                                   "--map-lesson", png, "--data", data};
  // Level 9 won once, its lesson after the map's dialogs.
  if (leaderboard)
    args = {"--width", "960", "--height", "640", "--frames", "6000", "--ping-url", "http://127.0.0.1:9/ping",
            "--level", "9", "--map-stars", "3,3,3,3,3,3,3,3,3", "--map-dialogs", "--map-lesson", png,
            "--map-lesson-leaderboard", "--data", data};
  if (headless) args.insert(args.begin(), "--headless");
  run.code = windowtest::runDemo(display.value_or(""), args, 200, true, out, M3_TEST_M3START);
  run.out = readAll(out);
  run.image = windowtest::readPng(png);
  return run;
}

// The box printed after `what` ("tile makeSuper: ").
std::optional<Tile> box(const std::string& out, const std::string& what) {
  const auto at = out.find(what);
  Tile t;
  if (at == std::string::npos ||
      std::sscanf(out.c_str() + at + what.size(), "%d %d %d %d", &t.x, &t.y, &t.w, &t.h) != 4)
    return std::nullopt;
  return t;
}
std::optional<Tile> tile(const std::string& out) { return box(out, "tile makeSuper: "); }

int brightness(std::uint32_t rgb) { return (rgb >> 16 & 0xff) + (rgb >> 8 & 0xff) + (rgb & 0xff); }
// The dialog's paper undimmed, and the hand's skin.
constexpr std::uint32_t PAPER = 0xf4ecd8;
constexpr std::uint32_t SKIN = 0xf8dbc2;
// The top list's rows undimmed.
constexpr std::uint32_t ROW = 0xfff3b0;

// In the tile's box (and the hand above it): the undimmed paper around the
// tile in its hole, the hand's skin; the dialog beside the tile and the map
// in the corner dimmed.
void expectLesson(const LessonRun& run) {
  ASSERT_EQ(run.code, 0) << run.out;
  EXPECT_NE(run.out.find("map lesson: hole over the tile 1, corner held 1, hand tap"), std::string::npos) << run.out;
  const auto t = tile(run.out);
  ASSERT_TRUE(t) << run.out;
  ASSERT_TRUE(run.image) << run.out;
  const auto& image = *run.image;
  int paper = 0, skin = 0;
  for (int y = t->y - t->h / 2; y < t->y + t->h; ++y)
    for (int x = t->x; x < t->x + t->w; ++x) {
      const std::uint32_t seen = windowtest::rgbAt(image, x, y);
      paper += windowtest::near(seen, PAPER, 30) && y >= t->y;
      skin += windowtest::near(seen, SKIN, 40);
    }
  EXPECT_GT(paper, 60) << "the paper in the tile's hole";
  EXPECT_GT(skin, 40) << "the hand over the tile";
  const int beside = brightness(windowtest::rgbAt(image, t->x - 12, t->y + t->h / 2));
  EXPECT_LT(beside, brightness(PAPER) - 150) << "the dialog beside the tile is dimmed";
  EXPECT_LT(brightness(windowtest::rgbAt(image, 2, image.height - 2)), 3 * 110) << "the map is dimmed";
}

TEST(MapLessonWindow, TheStartBoosterLessonHolesTheTileUnderTheHandInTheWindowAsHeadless) {
  const LessonRun headless = lesson(true);
  expectLesson(headless);
  if (HasFatalFailure()) return;

  const LessonRun window = lesson(false);
  if (window.code == -1) GTEST_SKIP() << "no Xvfb, or the window did not finish in time";
  expectLesson(window);
  if (HasFatalFailure()) return;
  EXPECT_EQ(tile(window.out)->x, tile(headless.out)->x);
  const auto& a = *window.image;
  const auto& b = *headless.image;
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  // Both draw the same triangles the same way: edges differ by a few pixels, nothing more.
  int differing = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      differing += !windowtest::near(windowtest::rgbAt(a, x, y), windowtest::rgbAt(b, x, y), 40);
  EXPECT_LT(differing, a.width * a.height / 100) << differing << " pixels differ";
}

// Both pictures: the same triangles drawn the same way, edges differing by a
// few pixels and nothing more.
void expectSamePicture(const windowtest::Image& a, const windowtest::Image& b) {
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  int differing = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      differing += !windowtest::near(windowtest::rgbAt(a, x, y), windowtest::rgbAt(b, x, y), 40);
  EXPECT_LT(differing, a.width * a.height / 100) << differing << " pixels differ";
}

// The rating button circled with its arrow, then in the map menu dialog on
// its rating tab the reward row undimmed in its hole, the row above it and
// the map dimmed.
void expectLeaderboardLesson(const LessonRun& run) {
  ASSERT_EQ(run.code, 0) << run.out;
  EXPECT_NE(run.out.find("map lesson: hole over the rating button 1, arrows 1"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("map lesson: menu tab RATING, hole over the reward row 1, corner held 1, arrows 1"),
            std::string::npos)
      << run.out;
  const auto row = box(run.out, "reward row: ");
  ASSERT_TRUE(row) << run.out;
  ASSERT_TRUE(run.image) << run.out;
  const auto& image = *run.image;
  int lit = 0;
  for (int y = row->y; y < row->y + row->h; ++y)
    for (int x = row->x; x < row->x + row->w; ++x) lit += windowtest::near(windowtest::rgbAt(image, x, y), ROW, 30);
  EXPECT_GT(lit, row->w * row->h / 3) << "the reward row in its hole";
  // The row above it (same paper) lies 15 pixels above the reward row's top.
  const int above = brightness(windowtest::rgbAt(image, row->x + row->w / 2, row->y - 30));
  EXPECT_LT(above, brightness(ROW) - 150) << "the list above the reward row is dimmed";
  EXPECT_LT(brightness(windowtest::rgbAt(image, 2, image.height - 2)), 3 * 110) << "the map is dimmed";
}

TEST(MapLessonWindow, TheLeaderboardLessonLeadsFromTheRatingButtonToTheRewardRowInTheWindowAsHeadless) {
  const LessonRun headless = lesson(true, true);
  expectLeaderboardLesson(headless);
  if (HasFatalFailure()) return;

  const LessonRun window = lesson(false, true);
  if (window.code == -1) GTEST_SKIP() << "no Xvfb, or the window did not finish in time";
  expectLeaderboardLesson(window);
  if (HasFatalFailure()) return;
  EXPECT_EQ(box(window.out, "reward row: ")->y, box(headless.out, "reward row: ")->y);
  expectSamePicture(*window.image, *headless.image);
}

}  // namespace
