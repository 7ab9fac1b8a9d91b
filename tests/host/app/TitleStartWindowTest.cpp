// m3start as the title (--title): its preloader screen with the animation
// and the bar at 0 %, 50 % and 100 %, then the first state, in a real window
// under a virtual X server and on the headless back-end, whose pictures must
// match the window's.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

std::string text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Files named after the running test, so that runs side by side never share one.
std::string shot(const std::string& suffix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(M3_TEST_SHOT_DIR) + "/" + info->test_suite_name() + "-" + info->name() + suffix;
}

constexpr int W = 1024, H = 768;
// The bar in a 1024 x 768 window: scaled by 1024 / 1132, centred, its
// middle row at 384 + 240 x that scale.
constexpr float SCALE = 1024.0f / 1132;
constexpr int BAR_LEFT = static_cast<int>((W - 619 * SCALE) / 2);
constexpr int BAR_ROW = static_cast<int>(H / 2 + 240 * SCALE + 5 * SCALE);

bool fill(std::uint32_t rgb) {
  const int r = rgb >> 16 & 0xff, g = rgb >> 8 & 0xff, b = rgb & 0xff;
  return r > 200 && g > 130 && g < 210 && b < 110;
}
bool frame(std::uint32_t rgb) {
  const int r = rgb >> 16 & 0xff, g = rgb >> 8 & 0xff, b = rgb & 0xff;
  return r < 130 && g < 70 && b < 110;
}
bool pink(std::uint32_t rgb) {
  const int r = rgb >> 16 & 0xff, g = rgb >> 8 & 0xff, b = rgb & 0xff;
  return r > 215 && g > 140 && g < 225 && b > 160 && b < 230 && r > b;
}
// The animation's blue stone.
bool blue(std::uint32_t rgb) {
  const int r = rgb >> 16 & 0xff, b = rgb & 0xff;
  return b > 170 && b > r + 70;
}

int count(const windowtest::Image& image, bool (*test)(std::uint32_t), int top, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < image.width; ++x) n += test(windowtest::rgbAt(image, x, y)) ? 1 : 0;
  return n;
}

// The mean difference of two pictures, per channel.
double meanDifference(const windowtest::Image& a, const windowtest::Image& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i)
    if (i % 4 != 3) sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
  return sum / (a.rgba.size() / 4 * 3);
}

std::vector<std::string> titleArgs(const std::string& ping, const std::string& base) {
  return {"--title", "--width", std::to_string(W), "--height", std::to_string(H), "--frames", "6000",
          "--ping-url", ping, "--title-shots", base};
}

struct Progress {
  const char* suffix;
  const char* line;
  int filledTo;  // window column up to which the fill reaches, else -1
};
const Progress PROGRESS[] = {
    {"-0.png", "label 0% fill 0 animation Preloader", -1},
    {"-50.png", "label 50% fill 307.5 animation Preloader", static_cast<int>(BAR_LEFT + (2 + 307.5f) * SCALE)},
    {"-100.png", "label 100% fill 615 animation Preloader", static_cast<int>(BAR_LEFT + (2 + 615) * SCALE)},
};

TEST(TitleStartWindow, ThePreloaderShowsItsAnimationAndProgressThenTheFirstStateAndHeadlessMatches) {
  windowtest::Child server;
  const auto display = windowtest::startXvfb(server);
  if (!display) GTEST_SKIP() << "no Xvfb";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  OkServer ping;
  const std::string window = shot(".png"), headless = shot("-headless.png");
  const std::string windowLog = shot(".log"), headlessLog = shot("-headless.log");
  const auto args = titleArgs(ping.url(), window);
  ASSERT_EQ(windowtest::runDemo(*display, args, 150, true, windowLog, M3_TEST_M3START), 0) << text(windowLog);
  auto offScreen = titleArgs(ping.url(), headless);
  offScreen.insert(offScreen.begin(), "--headless");
  ASSERT_EQ(windowtest::runDemo("", offScreen, 150, true, headlessLog, M3_TEST_M3START), 0) << text(headlessLog);

  for (const std::string& log : {windowLog, headlessLog}) {
    const std::string out = text(log);
    for (const Progress& p : PROGRESS) EXPECT_NE(out.find(p.line), std::string::npos) << p.line << "\n" << out;
    // The preloader completes into the first state of a mobile player who
    // is not logged in.
    EXPECT_NE(out.find("first state: main_menu_state (game POLLEK)"), std::string::npos) << out;
  }
  for (const Progress& p : PROGRESS) {
    SCOPED_TRACE(p.suffix);
    const std::string stem = window.substr(0, window.size() - 4), hstem = headless.substr(0, headless.size() - 4);
    const auto inWindow = windowtest::readPng(stem + p.suffix), drawn = windowtest::readPng(hstem + p.suffix);
    ASSERT_TRUE(inWindow && drawn);
    ASSERT_EQ(inWindow->width, W);
    ASSERT_EQ(inWindow->height, H);
    for (const auto* image : {&*inWindow, &*drawn}) {
      EXPECT_TRUE(pink(windowtest::rgbAt(*image, 2, 2))) << std::hex << windowtest::rgbAt(*image, 2, 2);
      EXPECT_TRUE(pink(windowtest::rgbAt(*image, W - 3, H - 3))) << std::hex << windowtest::rgbAt(*image, W - 3, H - 3);
      EXPECT_GT(count(*image, blue, 0, H / 2), 500) << "the animation's stones";
      const int inside = BAR_LEFT + 30;
      if (p.filledTo < 0) {
        EXPECT_TRUE(frame(windowtest::rgbAt(*image, inside, BAR_ROW))) << std::hex << windowtest::rgbAt(*image, inside, BAR_ROW);
        EXPECT_EQ(count(*image, fill, BAR_ROW - 8, BAR_ROW + 8), 0);
      } else {
        EXPECT_TRUE(fill(windowtest::rgbAt(*image, inside, BAR_ROW))) << std::hex << windowtest::rgbAt(*image, inside, BAR_ROW);
        EXPECT_TRUE(fill(windowtest::rgbAt(*image, p.filledTo - 6, BAR_ROW)));
        if (p.filledTo + 6 < BAR_LEFT + 615 * SCALE) {
          EXPECT_TRUE(frame(windowtest::rgbAt(*image, p.filledTo + 6, BAR_ROW)))
              << std::hex << windowtest::rgbAt(*image, p.filledTo + 6, BAR_ROW);
        }
      }
    }
    EXPECT_LT(meanDifference(*inWindow, *drawn), 6.0) << "the headless picture draws what the window does";
  }
}

}  // namespace

namespace {

// The README's run: m3 with no argument at all, here without a display.
TEST(TitleStartHeadless, M3WithoutArgumentsStartsTheTitleThroughM3start) {
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string out = shot(".out");
  ASSERT_EQ(windowtest::runDemo("", {}, 150, true, out, M3_TEST_M3), 0) << text(out);
  const std::string printed = text(out);
  EXPECT_NE(printed.find("first state: main_menu_state"), std::string::npos) << printed;
}

}  // namespace
