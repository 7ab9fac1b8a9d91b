// The title's main menu screen in m3start (--menu-screen): in a real window
// under a virtual X server, landscape and portrait, and on the headless
// back-end, whose frame must draw what the window's draws.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#define M3_TEST_LUMEN_DEMO M3_TEST_M3START
#include "host/window/WindowSupport.h"

namespace {

using OkServer = windowtest::PingServer;

std::string shot(const std::string& name) { return std::string(M3_TEST_SHOT_DIR) + "/" + name; }
std::string text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The frame 30 frames after the main menu started.
std::vector<std::string> menuArgs(int w, int h, const std::string& ping, const std::string& draws) {
  return {"--width", std::to_string(w), "--height", std::to_string(h), "--frames", "5000", "--ping-url", ping,
          "--shot-after-start", "30", "--menu-screen", "--fixed-frames", "--draws", draws};
}

using windowtest::boxWhere;
using Box = windowtest::PixelBox;

// The looks of the demo atlas (shaded): the green play button, the blue
// connect button, the grey settings button.
bool play(std::uint32_t rgb) {
  const int r = rgb >> 16 & 0xff, g = rgb >> 8 & 0xff, b = rgb & 0xff;
  return g > r + 40 && g > b + 40;
}
bool connect(std::uint32_t rgb) {
  const int r = rgb >> 16 & 0xff, g = rgb >> 8 & 0xff, b = rgb & 0xff;
  return b > 170 && b > r + 60 && b > g + 30;
}
bool settings(std::uint32_t rgb) { return windowtest::near(rgb, 0x9aa4b8, 12); }

struct DrawList {
  int count = 0;
  std::vector<std::string> lines;
};
DrawList drawList(const std::string& path) {
  DrawList list;
  std::istringstream in(text(path));
  std::string line;
  if (std::getline(in, line)) std::sscanf(line.c_str(), "draws %d", &list.count);
  while (std::getline(in, line)) list.lines.push_back(line);
  return list;
}

struct Orientation {
  const char* name;
  int w, h;
};

class MainMenuWindow : public ::testing::TestWithParam<Orientation> {};

// Per orientation: the buttons stand where the variant puts them, the play
// button above the connect button in the middle, the settings button at the
// top right; the headless frame draws the same calls.
TEST_P(MainMenuWindow, ButtonsStandWhereTheVariantPutsThemAndHeadlessDrawsTheSame) {
  const Orientation o = GetParam();
  windowtest::Child server;
  const auto display = windowtest::startXvfb(server);
  if (!display) GTEST_SKIP() << "no Xvfb";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  OkServer ping;
  const std::string base = std::string("main-menu-") + o.name;
  const std::string png = shot(base + ".png"), log = shot(base + ".log"), windowDraws = shot(base + "-draws.txt");
  std::remove(png.c_str());
  auto args = menuArgs(o.w, o.h, ping.url(), windowDraws);
  args.insert(args.end(), {"--screenshot", png});
  setenv("M3_LOG_STDERR", "1", 1);
  const int rc = windowtest::runDemo(*display, args, 120, true, log, M3_TEST_M3START);
  unsetenv("M3_LOG_STDERR");
  ASSERT_EQ(rc, 0) << text(log);
  const auto image = windowtest::readPng(png);
  ASSERT_TRUE(image) << text(log);
  ASSERT_EQ(image->width, o.w);
  ASSERT_EQ(image->height, o.h);

  const Box p = boxWhere(*image, play), c = boxWhere(*image, connect), s = boxWhere(*image, settings);
  ASSERT_GT(p.width(), 0);
  ASSERT_GT(c.width(), 0);
  ASSERT_GT(s.width(), 0);
  // Both buttons centred on the window, play above connect, the same size.
  EXPECT_NEAR(p.cx(), o.w / 2.f, o.w * 0.03f);
  EXPECT_NEAR(c.cx(), o.w / 2.f, o.w * 0.03f);
  EXPECT_LT(p.bottom, c.top);
  EXPECT_NEAR(p.width(), c.width(), 10) << "outlines aside";
  // The settings button in the top right corner.
  EXPECT_GT(s.left, o.w * 0.75f);
  EXPECT_LT(s.bottom, o.h * 0.25f);
  // The preloader's gradient still shows behind the menu, in the corner.
  EXPECT_TRUE(windowtest::near(windowtest::rgbAt(*image, 2, o.h - 3), 0x1e2864, 30))
      << std::hex << windowtest::rgbAt(*image, 2, o.h - 3);

  const std::string headlessDraws = shot(base + "-headless-draws.txt"), out = shot(base + "-headless.out");
  const std::string headlessPng = shot(base + "-headless.png");
  std::remove(headlessDraws.c_str());
  std::remove(headlessPng.c_str());
  auto headless = menuArgs(o.w, o.h, ping.url(), headlessDraws);
  headless.insert(headless.begin(), "--headless");
  *(std::find(headless.begin(), headless.end(), "--frames") + 1) = "0";
  headless.insert(headless.end(), {"--screenshot", headlessPng});
  ASSERT_EQ(windowtest::runDemo("", headless, 120, true, out, M3_TEST_M3START), 0) << text(out);
  const auto offScreenImage = windowtest::readPng(headlessPng);
  ASSERT_TRUE(offScreenImage) << text(out);
  ASSERT_EQ(offScreenImage->width, o.w);
  ASSERT_EQ(offScreenImage->height, o.h);
  const int differing = windowtest::differingPixels(*image, *offScreenImage);
  EXPECT_LT(differing, o.w * o.h / 100) << differing << " pixels differ";
  const DrawList inWindow = drawList(windowDraws), offScreen = drawList(headlessDraws);
  ASSERT_GT(inWindow.count, 1) << text(windowDraws);
  EXPECT_EQ(offScreen.lines, inWindow.lines) << "window:\n" << text(windowDraws) << "headless:\n" << text(headlessDraws);
}

INSTANTIATE_TEST_SUITE_P(Orientations, MainMenuWindow,
                         ::testing::Values(Orientation{"landscape", 960, 540}, Orientation{"portrait", 432, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
