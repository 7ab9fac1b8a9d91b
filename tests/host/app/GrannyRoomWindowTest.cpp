// The granny room in m3start (--granny): the dialogue of the demo's first
// location and the opening comic, in a real window under a virtual X server
// and on the headless back-end, whose picture must match the window's.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#define M3_TEST_LUMEN_DEMO M3_TEST_M3START
#include "host/window/WindowSupport.h"

namespace {

using windowtest::PingServer;

std::string own(const std::string& what) { return windowtest::testOutputPath(M3_TEST_SHOT_DIR, what); }
std::string text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The room asked for one frame after the first state started, the shot
// `after` frames after the room started (its curtain open), on the fixed
// frame clock: how many frames the start-up takes under load does not count.
std::vector<std::string> roomArgs(const std::string& room, long after, const std::string& ping, const std::string& png) {
  return {"--width", "960", "--height", "540", "--frames", "5000", "--ping-url", ping, "--granny", room,
          "--shot-after-start", std::to_string(after), "--fixed-frames", "--screenshot", png};
}

windowtest::Image run(const std::string& display, const std::string& room, long after, const std::string& name) {
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  PingServer ping;
  const std::string png = own(name + ".png"), log = own(name + ".log");
  std::remove(png.c_str());
  auto args = roomArgs(room, after, ping.url(), png);
  if (display.empty()) args.insert(args.begin(), "--headless");
  setenv("M3_LOG_STDERR", "1", 1);
  const int rc = windowtest::runDemo(display, args, 180, true, log, M3_TEST_M3START);
  unsetenv("M3_LOG_STDERR");
  EXPECT_EQ(rc, 0) << text(log);
  auto image = windowtest::readPng(png);
  EXPECT_TRUE(image) << text(log);
  return image ? *image : windowtest::Image{};
}

// Pixels of the picture that pass the test, from row `top` down.
template <class Test>
int count(const windowtest::Image& image, Test test, int top = 0) {
  int n = 0;
  for (int y = top; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) n += test(windowtest::rgbAt(image, x, y)) ? 1 : 0;
  return n;
}
// Share of the pixels that differ by more than the tolerance.
double differing(const windowtest::Image& a, const windowtest::Image& b, int tolerance) {
  return windowtest::differingShare(a, b, tolerance);
}

bool wallpaper(std::uint32_t rgb) { return windowtest::near(rgb, 0xe9d3a8, 14) || windowtest::near(rgb, 0xe1c797, 14); }
bool skipButton(std::uint32_t rgb) { return windowtest::near(rgb, 0xd9453f, 40); }
bool bubble(std::uint32_t rgb) { return windowtest::near(rgb, 0xf4ecd8, 6); }
bool caption(std::uint32_t rgb) { return windowtest::near(rgb, 0x3b4a6b, 24); }

struct Room {
  const char* name;
  const char* room;
  long after;
  bool dialogue;
};

class GrannyRoomWindow : public ::testing::TestWithParam<Room> {};

// The room's wallpaper behind the overlay; the skip button; in the dialogue
// the first line's bubble and the bottom caption (in the lowest fifth), which
// the comic hides.
TEST_P(GrannyRoomWindow, TheRoomShowsInTheWindowAndHeadlessDrawsTheSamePicture) {
  const Room r = GetParam();
  windowtest::Child server;
  const auto display = windowtest::startXvfb(server);
  if (!display) GTEST_SKIP() << "no Xvfb";
  const auto window = run(*display, r.room, r.after, "window");
  ASSERT_EQ(window.width, 960);
  ASSERT_EQ(window.height, 540);
  EXPECT_GT(count(window, skipButton), 500);
  if (r.dialogue) {
    EXPECT_GT(count(window, wallpaper), 960 * 540 / 5);
    EXPECT_GT(count(window, bubble), 300);
    EXPECT_GT(count(window, caption, 540 * 4 / 5), 1000);
  } else {
    EXPECT_LT(count(window, caption, 540 * 4 / 5), 200);
  }
  const auto headless = run("", r.room, r.after, "headless");
  ASSERT_EQ(headless.width, 960);
  EXPECT_LT(differing(window, headless, 40), 0.02);
}

INSTANTIATE_TEST_SUITE_P(Rooms, GrannyRoomWindow,
                         ::testing::Values(Room{"dialogue", "1", 120, true}, Room{"comic", "comic", 600, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
