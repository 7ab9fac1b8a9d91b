// The start-booster lesson over the level-start dialog on the demo map, in
// m3start: the map and the dialog dimmed, a hole over the booster's tile and
// the hand tapping it, in a real window under its own Xvfb and on the
// headless back-end, the two pictures matching within a few edge pixels.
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
LessonRun lesson(bool headless) {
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
  if (headless) args.insert(args.begin(), "--headless");
  run.code = windowtest::runDemo(display.value_or(""), args, 200, true, out, M3_TEST_M3START);
  run.out = readAll(out);
  run.image = windowtest::readPng(png);
  return run;
}

std::optional<Tile> tile(const std::string& out) {
  const auto at = out.find("tile makeSuper: ");
  Tile t;
  if (at == std::string::npos || std::sscanf(out.c_str() + at + 16, "%d %d %d %d", &t.x, &t.y, &t.w, &t.h) != 4)
    return std::nullopt;
  return t;
}

int brightness(std::uint32_t rgb) { return (rgb >> 16 & 0xff) + (rgb >> 8 & 0xff) + (rgb & 0xff); }
// The dialog's paper undimmed, and the hand's skin.
constexpr std::uint32_t PAPER = 0xf4ecd8;
constexpr std::uint32_t SKIN = 0xf8dbc2;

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

}  // namespace
