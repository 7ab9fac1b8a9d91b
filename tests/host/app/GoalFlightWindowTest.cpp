// m3start playing a demo level whose first scripted move collects goal
// stones (purple, on a level with an ice and a purple goal), in a window
// under its own Xvfb and on the headless back-end, on fixed frames: during
// the cascade the collected stones are in the air between their columns on
// their way to the goal panel, and both back-ends draw the start and the
// cascade alike within a tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#ifndef M3_TEST_LUMEN_DEMO
#define M3_TEST_LUMEN_DEMO M3_TEST_M3START
#endif
#include "host/window/WindowSupport.h"

namespace {

constexpr int LEVEL = 12;
constexpr std::uint32_t PURPLE = 0xB37BE0;  // the purple stone's body

struct Blob {
  double x = 0, y = 0;
  int area = 0;
};

// The connected patches of the goal stone's colour, of a stone's size.
std::vector<Blob> blobs(const windowtest::Image& image, int tolerance) {
  std::vector<char> seen(static_cast<std::size_t>(image.width) * image.height, 0);
  std::vector<Blob> found;
  std::vector<std::pair<int, int>> stack;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * image.width + x;
      if (seen[at] || !windowtest::near(windowtest::rgbAt(image, x, y), PURPLE, tolerance)) continue;
      Blob blob;
      seen[at] = 1;
      stack.push_back({x, y});
      while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        blob.x += px;
        blob.y += py;
        ++blob.area;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = px + dx, ny = py + dy;
          if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
          const std::size_t next = static_cast<std::size_t>(ny) * image.width + nx;
          if (seen[next] || !windowtest::near(windowtest::rgbAt(image, nx, ny), PURPLE, tolerance)) continue;
          seen[next] = 1;
          stack.push_back({nx, ny});
        }
      }
      if (blob.area < 150) continue;
      blob.x /= blob.area;
      blob.y /= blob.area;
      found.push_back(blob);
    }
  return found;
}

// The screen x of each board column, from the board printed at the start
// ("cell X Y KIND SCREENX SCREENY STILL").
std::vector<int> columns(const std::string& out) {
  std::vector<int> xs;
  std::istringstream lines(out);
  std::string line;
  bool atStart = false;
  while (std::getline(lines, line)) {
    if (line.rfind("board ", 0) == 0) atStart = line.rfind("board at start", 0) == 0;
    if (!atStart || line.rfind("cell ", 0) != 0) continue;
    int x = 0, y = 0, screenX = 0, screenY = 0;
    char kind[32] = {};
    if (std::sscanf(line.c_str(), "cell %d %d %31s %d %d", &x, &y, kind, &screenX, &screenY) != 5) continue;
    if (x >= static_cast<int>(xs.size())) xs.resize(x + 1, std::numeric_limits<int>::min());
    xs[x] = screenX;
  }
  return xs;
}

// Blobs over the board whose centre is between two columns: a stone still
// in its column (resting, falling or bursting) never is; one leaving the
// board for the goal panel is. The panel's own icon lies off the board.
int inFlight(const std::vector<Blob>& found, const std::vector<int>& xs) {
  int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
  for (int x : xs)
    if (x != std::numeric_limits<int>::min()) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  int flying = 0;
  for (const Blob& blob : found) {
    if (blob.x < left || blob.x > right) continue;
    double nearest = std::numeric_limits<double>::max();
    for (int x : xs)
      if (x != std::numeric_limits<int>::min()) nearest = std::min(nearest, std::abs(blob.x - x));
    if (nearest > 12) ++flying;
  }
  return flying;
}

double differing(const windowtest::Image& a, const windowtest::Image& b, int tolerance) {
  return windowtest::differingShare(a, b, tolerance);
}

struct Played {
  int code = -1;
  std::string out;
};

std::string base(bool headless) {
  return std::string(M3_TEST_SHOT_DIR) + "/goal-flight" + (headless ? "-headless" : "-window");
}

// A scripted game (the first possible move whenever the board is quiet),
// on fixed frames in the window too; the board-screen shots at the start
// and 40 frames into the first move's cascade.
Played play(bool headless, const std::string& display) {
  const std::string shot = base(headless) + ".png", text = base(headless) + ".txt", data = base(headless) + "-data";
  std::filesystem::remove_all(data);
  for (const char* what : {"-start", "-cascade", "-win"}) std::filesystem::remove(base(headless) + what + ".png");
  std::vector<std::string> args = {"--width", "1024", "--height", "768", "--frames", "30000", "--ping-url",
                                   "http://127.0.0.1:9/ping", "--data", data, "--level", std::to_string(LEVEL),
                                   "--level-end", "win", "--level-moves", "15", "--level-goals", "3",
                                   "--board-shots", "--fixed-frames", "--screenshot", shot};
  if (headless) args.insert(args.begin(), "--headless");
  Played run;
  run.code = windowtest::runDemo(display, args, 110, true, text, M3_TEST_M3START);
  run.out = windowtest::readText(text);
  std::filesystem::remove_all(data);
  return run;
}

TEST(GoalFlightWindow, CollectedGoalStonesFlyToTheGoalPanelAndBothBackEndsDrawItAlike) {
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const Played headless = play(true, "");
  ASSERT_EQ(headless.code, 0) << headless.out;
  ASSERT_NE(headless.out.find("goal stone cut to 3"), std::string::npos) << headless.out;
  ASSERT_NE(headless.out.find("first cycle at frame "), std::string::npos) << headless.out;
  const std::vector<int> xs = columns(headless.out);
  ASSERT_GE(xs.size(), 5u) << headless.out;

  const auto start = windowtest::readPng(base(true) + "-start.png");
  const auto cascade = windowtest::readPng(base(true) + "-cascade.png");
  ASSERT_TRUE(start && cascade) << headless.out;
  EXPECT_EQ(inFlight(blobs(*start, 24), xs), 0) << "nothing flies before the first move";
  EXPECT_GE(inFlight(blobs(*cascade, 24), xs), 1) << "a collected purple stone is in the air";

  windowtest::Child server;
  const auto display = windowtest::startXvfb(server);
  if (!display) GTEST_SKIP() << "no Xvfb: the headless run only";
  const Played window = play(false, *display);
  ASSERT_EQ(window.code, 0) << window.out;
  for (const char* what : {"-start", "-cascade"}) {
    SCOPED_TRACE(what);
    const auto picture = windowtest::readPng(base(true) + what + ".png");
    const auto drawn = windowtest::readPng(base(false) + what + ".png");
    ASSERT_TRUE(picture && drawn) << window.out;
    EXPECT_LT(differing(*picture, *drawn, 48), 0.02) << "the window draws the frame as the headless back-end does";
  }
  const auto windowCascade = windowtest::readPng(base(false) + "-cascade.png");
  ASSERT_TRUE(windowCascade);
  EXPECT_GE(inFlight(blobs(*windowCascade, 24), xs), 1) << "the window shows the flight too";
}

}  // namespace
