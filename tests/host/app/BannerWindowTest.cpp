// m3start playing a demo level whose first scripted move scores a combo of
// more than 2500 points, in a window under its own Xvfb and on the headless
// back-end, on fixed frames: when that move has ended the title's praise
// banner ("AnimComplement" with its text, "Good!" in the text's dark shadow
// colour) stands over the board's middle in both pictures, which match
// within a tolerance.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>

#ifndef M3_TEST_LUMEN_DEMO
#define M3_TEST_LUMEN_DEMO M3_TEST_M3START
#endif
#include "host/window/WindowSupport.h"

namespace {

// Level 27: its first possible move sets off a horn and a cascade worth the
// first banner (the level's score goal, 2500, is reached with it).
constexpr int LEVEL = 27;
constexpr const char* LOCATION = "4:21:28";
// Frames after the level started: the move ends near frame 500 and the
// banner plays for a second and a half.
constexpr int SHOT = 540;
constexpr std::uint32_t SHADOW = 0x5A2A00;  // "tfLabel_down" of "Complement_1.json"

struct Box {
  int left = std::numeric_limits<int>::max(), top = std::numeric_limits<int>::max();
  int right = std::numeric_limits<int>::min(), bottom = std::numeric_limits<int>::min();
};

// The board's cell centres as printed at the start ("cell X Y KIND SCREENX SCREENY STILL").
Box board(const std::string& out) {
  Box box;
  std::istringstream lines(out);
  std::string line;
  bool atStart = false;
  while (std::getline(lines, line)) {
    if (line.rfind("board ", 0) == 0) atStart = line.rfind("board at start", 0) == 0;
    if (!atStart || line.rfind("cell ", 0) != 0) continue;
    int x = 0, y = 0, screenX = 0, screenY = 0;
    char kind[32] = {};
    if (std::sscanf(line.c_str(), "cell %d %d %31s %d %d", &x, &y, kind, &screenX, &screenY) != 5) continue;
    box.left = std::min(box.left, screenX);
    box.right = std::max(box.right, screenX);
    box.top = std::min(box.top, screenY);
    box.bottom = std::max(box.bottom, screenY);
  }
  return box;
}

// Pixels of the banner text's shadow inside the middle third of the board:
// no stone, cell or panel is drawn in that colour.
int shadowPixels(const windowtest::Image& image, const Box& box) {
  const int w = box.right - box.left, h = box.bottom - box.top;
  int found = 0;
  for (int y = box.top + h / 3; y <= box.bottom - h / 3; ++y)
    for (int x = box.left + w / 4; x <= box.right - w / 4; ++x)
      if (x >= 0 && y >= 0 && x < image.width && y < image.height &&
          windowtest::near(windowtest::rgbAt(image, x, y), SHADOW, 30))
        ++found;
  return found;
}

double differing(const windowtest::Image& a, const windowtest::Image& b, int tolerance) {
  return windowtest::differingShare(a, b, tolerance);
}

struct Played {
  int code = -1;
  std::string out;
};

std::string base(bool headless) {
  return std::string(M3_TEST_SHOT_DIR) + "/banner" + (headless ? "-headless" : "-window");
}

// The level played by script (the first possible move whenever the board
// is quiet) on fixed frames, the frame SHOT after its start saved.
Played play(bool headless, const std::string& display) {
  const std::string shot = base(headless) + ".png", text = base(headless) + ".txt", data = base(headless) + "-data";
  std::filesystem::remove_all(data);
  std::filesystem::remove(shot);
  std::vector<std::string> args = {"--width", "1024", "--height", "768", "--frames", "30000", "--ping-url",
                                   "http://127.0.0.1:9/ping", "--data", data, "--level", std::to_string(LEVEL),
                                   "--level-location", LOCATION, "--level-end", "win", "--fixed-frames",
                                   "--shot-after-start", std::to_string(SHOT), "--screenshot", shot};
  if (headless) args.insert(args.begin(), "--headless");
  Played run;
  run.code = windowtest::runDemo(display, args, 110, true, text, M3_TEST_M3START);
  run.out = windowtest::readText(text);
  std::filesystem::remove_all(data);
  return run;
}

// The sounds of the first move: between its swap and the next.
std::string firstMoveSounds(const std::string& out) {
  const std::size_t sounds = out.find("sounds: ");
  if (sounds == std::string::npos) return {};
  const std::size_t first = out.find("12_swap", sounds);
  if (first == std::string::npos) return {};
  const std::size_t next = out.find("12_swap", first + 1);
  return out.substr(first, next == std::string::npos ? std::string::npos : next - first);
}

TEST(BannerWindow, AMoveOfMoreThan2500PointsShowsItsBannerAndBothBackEndsDrawItAlike) {
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const Played headless = play(true, "");
  ASSERT_EQ(headless.code, 0) << headless.out;
  ASSERT_NE(firstMoveSounds(headless.out).find("19_notification_01"), std::string::npos)
      << "the first move earns the first banner\n" << headless.out;
  const Box box = board(headless.out);
  ASSERT_LT(box.left, box.right) << headless.out;
  const auto picture = windowtest::readPng(base(true) + ".png");
  ASSERT_TRUE(picture) << headless.out;
  EXPECT_GT(shadowPixels(*picture, box), 150) << "the banner's text stands over the board";

  windowtest::Child server;
  const auto display = windowtest::startXvfb(server);
  if (!display) GTEST_SKIP() << "no Xvfb: the headless run only";
  const Played window = play(false, *display);
  ASSERT_EQ(window.code, 0) << window.out;
  const auto drawn = windowtest::readPng(base(false) + ".png");
  ASSERT_TRUE(drawn) << window.out;
  EXPECT_GT(shadowPixels(*drawn, box), 150) << "the window shows the banner too";
  EXPECT_LT(differing(*picture, *drawn, 48), 0.02) << "the window draws the frame as the headless back-end does";
}

}  // namespace
