// The title's loading views in m3start (--title-views): the clouds curtain
// closed over the screen and the map-to-level slide half way, in a real
// window under a virtual X server and on the headless back-end, whose
// pictures must match.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#define M3_TEST_LUMEN_DEMO M3_TEST_M3START
#include "host/window/WindowSupport.h"

namespace {

// Files named after the running test.
std::string shotPath(const std::string& suffix) {
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  return std::string(M3_TEST_SHOT_DIR) + "/title-views-" + test + suffix;
}

struct ViewsRun {
  int code = -1;
  std::string out;
  std::optional<windowtest::Image> image;
};

ViewsRun run(const std::string& display, bool headless, const std::string& mode, int w, int h) {
  const std::string base = shotPath(headless ? "-headless" : "-window");
  const std::string png = base + ".png", log = base + ".log";
  std::remove(png.c_str());
  std::vector<std::string> args = {"--width", std::to_string(w), "--height", std::to_string(h), "--frames", "6000",
                                   "--ping-url", "http://127.0.0.1:9/ping", "--title-views", mode, "--screenshot", png};
  if (headless) args.insert(args.begin(), "--headless");
  ViewsRun result;
  result.code = windowtest::runDemo(display, args, 110, true, log, M3_TEST_M3START);
  result.out = windowtest::readText(log);
  result.image = windowtest::readPng(png);
  return result;
}

// Both back-ends draw the same triangles: edges differ by a few pixels.
int differing(const windowtest::Image& a, const windowtest::Image& b) { return windowtest::differingPixels(a, b, 40); }

// The clouds are a pale sky blue, blue above red however they are lit.
bool cloud(std::uint32_t rgb) {
  const int r = rgb >> 16 & 0xff, g = rgb >> 8 & 0xff, b = rgb & 0xff;
  return r > 190 && g > 200 && b > 225 && b >= r + 8;
}

// Both runs, window and headless, of one mode; skipped without Xvfb.
struct Pair {
  ViewsRun window, headless;
};

std::optional<Pair> both(const std::string& mode, int w, int h) {
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  Pair pair;
  pair.headless = run("", true, mode, w, h);
  windowtest::Child server;
  const auto display = windowtest::startXvfb(server);
  if (!display) return std::nullopt;
  pair.window = run(*display, false, mode, w, h);
  return pair;
}

TEST(TitleViewsWindow, TheClosedCurtainCoversAPortraitScreenAlikeInTheWindowAndHeadless) {
  constexpr int W = 432, H = 768;
  const auto pair = both("curtain", W, H);
  if (!pair) GTEST_SKIP() << "no Xvfb";
  for (const ViewsRun* r : {&pair->headless, &pair->window}) {
    ASSERT_EQ(r->code, 0) << r->out;
    EXPECT_NE(r->out.find("curtain closed"), std::string::npos) << r->out;
    ASSERT_TRUE(r->image) << r->out;
    ASSERT_EQ(r->image->width, W);
    ASSERT_EQ(r->image->height, H);
    // Turned for the tall screen, the clouds cover it from corner to corner.
    for (auto [x, y] : {std::pair{2, 2}, {W - 4, 2}, {2, H / 4}, {W / 2, H / 4}, {W / 2, 3 * H / 4}, {W - 4, H - 120}})
      EXPECT_TRUE(cloud(windowtest::rgbAt(*r->image, x, y)))
          << std::hex << windowtest::rgbAt(*r->image, x, y) << " at " << std::dec << x << "," << y;
  }
  const int n = differing(*pair->window.image, *pair->headless.image);
  EXPECT_LT(n, W * H / 100) << n << " pixels differ";
}

// Half way the level has come down over half its height and the map has
// moved down as far; both back-ends run the slide on the same fixed frames.
TEST(TitleViewsWindow, TheSlideFromTheMapToALevelIsHalfWayAlikeInTheWindowAndHeadless) {
  constexpr int W = 960, H = 540;
  const auto pair = both("slide", W, H);
  if (!pair) GTEST_SKIP() << "no Xvfb";
  float firstLevel = 0;
  for (const ViewsRun* r : {&pair->headless, &pair->window}) {
    ASSERT_EQ(r->code, 0) << r->out;
    ASSERT_TRUE(r->image) << r->out;
    ASSERT_EQ(r->image->width, W);
    const auto line = r->out.find("slide at shot: ");
    ASSERT_NE(line, std::string::npos) << r->out;
    float level = 0, map = 0;
    ASSERT_EQ(std::sscanf(r->out.c_str() + line, "slide at shot: level y %f, map y %f", &level, &map), 2);
    const float offset = level - map;  // the level's start, minus the map's end
    ASSERT_LT(offset, -100) << "the level comes from above";
    const float done = map / -offset;  // the share of the way made
    EXPECT_GT(done, 0.35f) << r->out.substr(line, 80);
    EXPECT_LT(done, 0.65f) << r->out.substr(line, 80);
    // The same frame of the slide.
    if (r == &pair->headless)
      firstLevel = level;
    else
      EXPECT_NEAR(level, firstLevel, 1);
  }
  const int n = differing(*pair->window.image, *pair->headless.image);
  EXPECT_LT(n, W * H / 100) << n << " pixels differ";
}

}  // namespace
