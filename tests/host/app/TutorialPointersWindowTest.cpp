// m3start on demo level 1 with the tutorial's arrow over a board cell and its
// hand tapping another (--tutorial-pointers), in a window under its own Xvfb
// and on the headless back-end: both pictures show the arrow above its cell
// and the hand at its cell, the arrow tip down, and agree with each other
// there and at the board's cell corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// The shaded fills as both back-ends draw them: the arrow's and the hand's
// palm and finger (close: the board's cream frame is near skin).
const std::uint32_t ARROW = 0xF8D676;
const std::uint32_t SKIN = 0xF7D6BB;

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Pointers {
  int arrowX = 0, arrowY = 0, handX = 0, handY = 0;
  float arrowScale = 0, handScale = 0;
};

std::optional<Pointers> printed(const std::string& out) {
  const auto at = out.find("tutorial pointers: arrow ");
  if (at == std::string::npos) return std::nullopt;
  Pointers p;
  if (std::sscanf(out.c_str() + at, "tutorial pointers: arrow %d,%d scale %f hand %d,%d scale %f", &p.arrowX,
                  &p.arrowY, &p.arrowScale, &p.handX, &p.handY, &p.handScale) != 6)
    return std::nullopt;
  return p;
}

int count(const windowtest::Image& image, int x0, int y0, int x1, int y1, std::uint32_t colour, int tolerance) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) n += windowtest::near(windowtest::rgbAt(image, x, y), colour, tolerance);
  return n;
}

// The arrow's shaded pixels, row by row from its top down to the first row
// without any (the stones below may share its yellow), and which way the shape
// narrows: more in the upper half of its rows than the lower points it down.
struct ArrowShape {
  int area = 0, upper = 0, lower = 0;
};
ArrowShape arrowShape(const windowtest::Image& image, const Pointers& p) {
  const int top = p.arrowY - static_cast<int>(240 * p.arrowScale), bottom = p.arrowY - static_cast<int>(100 * p.arrowScale);
  const int half = static_cast<int>(40 * p.arrowScale);
  std::vector<int> rows;
  for (int y = top; y < bottom; ++y) {
    const int n = count(image, p.arrowX - half, y, p.arrowX + half, y + 1, ARROW, 36);
    if (n == 0 && !rows.empty()) break;
    if (n > 0) rows.push_back(n);
  }
  ArrowShape shape;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    shape.area += rows[i];
    (2 * i < rows.size() ? shape.upper : shape.lower) += rows[i];
  }
  return shape;
}

// The arrow bobs 118 to 164 px (times its scale) above its point, 64 px tall;
// the hand hangs below and right of its point.
struct Areas {
  int arrow, hand;
};
Areas measure(const windowtest::Image& image, const Pointers& p) {
  const int reach = static_cast<int>(120 * p.handScale);
  return {arrowShape(image, p).area,
          count(image, p.handX - reach / 2, p.handY - reach / 2, p.handX + reach, p.handY + reach, SKIN, 16)};
}

// The board's cell corners (and the backdrop past its edge) around the hand's
// cell, where no stone stands: how many look the same in both pictures.
int sameCorners(const windowtest::Image& a, const windowtest::Image& b, const Pointers& p, int& total) {
  const float pitch = 64 * p.handScale;
  int same = 0;
  total = 0;
  for (int row = -6; row <= 6; ++row)
    for (int column = -6; column <= 6; ++column) {
      const int x = static_cast<int>(static_cast<float>(p.handX) + (static_cast<float>(column) - 0.5f) * pitch) + 3;
      const int y = static_cast<int>(static_cast<float>(p.handY) + (static_cast<float>(row) - 0.5f) * pitch) + 3;
      if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
      ++total;
      same += windowtest::near(windowtest::rgbAt(a, x, y), windowtest::rgbAt(b, x, y), 12);
    }
  return same;
}

std::vector<std::string> args(const std::string& png) {
  return {"--width", "800", "--height", "600", "--frames", "5000", "--ping-url", "http://127.0.0.1:9/ping",
          "--level", "1", "--shot-after-start", "100", "--tutorial-pointers", png};
}

TEST(TutorialPointersWindow, TheArrowAndTheHandShowOverTheBoardInTheWindowAsHeadless) {
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string dir = M3_TEST_SHOT_DIR;

  // Headless: the back-end's own picture.
  const std::string headlessPng = dir + "/tutorial-pointers-headless.png", headlessOut = headlessPng + ".txt";
  const std::string headlessDraws = dir + "/tutorial-pointers-headless-draws.txt";
  std::remove(headlessPng.c_str());
  auto headlessArgs = args(headlessPng);
  headlessArgs.insert(headlessArgs.begin(), "--headless");
  *(std::find(headlessArgs.begin(), headlessArgs.end(), "--frames") + 1) = "0";
  headlessArgs.insert(headlessArgs.end(), {"--draws", headlessDraws, "--data", dir + "/tutorial-pointers-headless-data"});
  ASSERT_EQ(windowtest::runDemo("", headlessArgs, 150, true, headlessOut, M3_TEST_M3START), 0) << readAll(headlessOut);
  const std::string headlessText = readAll(headlessOut);
  const auto where = printed(headlessText);
  ASSERT_TRUE(where) << headlessText;
  EXPECT_NE(headlessText.find("tutorial pointers: saved"), std::string::npos) << headlessText;
  const auto headless = windowtest::readPng(headlessPng);
  ASSERT_TRUE(headless) << "no picture at " << headlessPng;
  const Areas still = measure(*headless, *where);
  EXPECT_GT(still.arrow, 200) << "the arrow above its cell";
  EXPECT_GT(still.hand, 100) << "the hand at its cell";

  windowtest::Child server;
  const auto display = windowtest::startXvfb(server);
  if (!display) GTEST_SKIP() << "no Xvfb";
  const std::string windowPng = dir + "/tutorial-pointers-window.png", windowOut = windowPng + ".txt";
  std::remove(windowPng.c_str());
  auto windowArgs = args(windowPng);
  windowArgs.insert(windowArgs.end(), {"--draws", dir + "/tutorial-pointers-window-draws.txt", "--data",
                                       dir + "/tutorial-pointers-window-data"});
  ASSERT_EQ(windowtest::runDemo(*display, windowArgs, 150, true, windowOut, M3_TEST_M3START), 0) << readAll(windowOut);
  const std::string windowText = readAll(windowOut);
  const auto there = printed(windowText);
  ASSERT_TRUE(there) << windowText;
  EXPECT_EQ(there->arrowX, where->arrowX) << "the same board in both";
  EXPECT_EQ(there->arrowY, where->arrowY);
  EXPECT_EQ(there->handX, where->handX);
  const auto window = windowtest::readPng(windowPng);
  ASSERT_TRUE(window) << "no picture at " << windowPng;
  ASSERT_EQ(window->width, headless->width);
  ASSERT_EQ(window->height, headless->height);
  const Areas shown = measure(*window, *there);
  // Shown a frame apart on both clocks: the tap's first frames move the hand
  // little, and the bob moves the arrow but keeps its shape.
  EXPECT_GT(shown.arrow, 200);
  EXPECT_NEAR(shown.arrow, still.arrow, std::max(shown.arrow, still.arrow) / 8);
  EXPECT_NEAR(shown.hand, still.hand, still.hand / 3 + 20);
  // The arrow's image is turned tip down by its container, in both.
  for (const auto* image : {&*headless, &*window}) {
    const ArrowShape shape = arrowShape(*image, *there);
    EXPECT_GT(shape.upper, shape.lower * 2) << (image == &*headless ? "headless" : "window");
  }
  // The cells' own backgrounds and the board's frame, not one cream box: the
  // stones differ (each run deals its own) but the corners between them agree.
  int corners = 0;
  const int same = sameCorners(*headless, *window, *there, corners);
  EXPECT_GE(same, corners - 8) << "of " << corners;
}

}  // namespace
