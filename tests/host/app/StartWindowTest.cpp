// m3start in a real window under a virtual X server, and on the headless
// back-end: the preloader's frame is read back and probed.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#ifndef M3_TEST_LUMEN_DEMO
#define M3_TEST_LUMEN_DEMO M3_TEST_M3START
#endif
#include "host/window/WindowSupport.h"

namespace {

using windowtest::PingServer;
using windowtest::readText;

constexpr int W = 800;
constexpr int H = 600;
// The default layout at 800 x 600: scale max(800/850, 600/640) = 0.9375; the
// bar (300 x 24 design px) at x = 276, y = 590 design px.
constexpr float S = 0.9375f;
constexpr int BAR_X = static_cast<int>(276 * S);
constexpr int BAR_Y = static_cast<int>(590 * S);
constexpr std::uint32_t TRACK = 0xebe1d2;
constexpr std::uint32_t FILL = 0xf0a020;
constexpr std::uint32_t MENU_PANEL = 0x2f8f4f;


std::string shotPath(const char* name) { return std::string(M3_TEST_SHOT_DIR) + "/" + name; }


// The program's log lines on its error stream, for the children of one test.
struct LogToStderr {
  LogToStderr() { setenv("M3_LOG_STDERR", "1", 1); }
  ~LogToStderr() { unsetenv("M3_LOG_STDERR"); }
};

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The clouds are a pale sky blue, blue above red however they are lit
// (nothing else on these screens is); the puffs at the seam are white.
bool cloud(std::uint32_t rgb) {
  const int r = rgb >> 16 & 0xff, g = rgb >> 8 & 0xff, b = rgb & 0xff;
  return r > 190 && g > 200 && b > 225 && b >= r + 8;
}
bool puff(std::uint32_t rgb) {
  const int r = rgb >> 16 & 0xff, g = rgb >> 8 & 0xff, b = rgb & 0xff;
  return r > 235 && g > 235 && b > 235;
}

// A run of m3start in a window until its waited-for shot is saved.
std::optional<windowtest::Image> windowRun(const std::string& display, const std::string& ping,
                                           std::vector<std::string> args, const char* name, const std::string& log) {
  const std::string path = shotPath(name);
  std::remove(path.c_str());
  std::vector<std::string> all = {"--width", std::to_string(W), "--height", std::to_string(H), "--frames", "5000",
                                  "--screenshot", path, "--ping-url", ping};
  all.insert(all.end(), args.begin(), args.end());
  EXPECT_EQ(windowtest::runDemo(display, all, 90, true, log, M3_TEST_M3START), 0) << readText(log);
  return windowtest::readPng(path);
}

std::optional<windowtest::Image> windowShot(const std::string& display, const std::string& ping, int frame,
                                            const char* name) {
  const std::string path = shotPath(name);
  std::remove(path.c_str());
  const int rc = windowtest::runDemo(display,
                                     {"--width", std::to_string(W), "--height", std::to_string(H), "--frames",
                                      std::to_string(frame + 2), "--shot-frame", std::to_string(frame),
                                      "--screenshot", path, "--ping-url", ping},
                                     60, true, "/dev/null", M3_TEST_M3START);
  EXPECT_EQ(rc, 0);
  return windowtest::readPng(path);
}

TEST(StartWindow, ThePreloaderCoversTheWindowAndItsBarFillsDuringTheInternetCheck) {
  windowtest::Child server;
  const auto display = windowtest::startXvfb(server);
  if (!display) GTEST_SKIP() << "no Xvfb";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  PingServer ping(false);

  const auto early = windowShot(*display, ping.url(), 2, "start-preloader-early.png");
  ASSERT_TRUE(early);
  ASSERT_EQ(early->width, W);
  ASSERT_EQ(early->height, H);
  // The background covers the window: the gradient, top to bottom.
  for (auto [x, y] : {std::pair{2, 2}, {W - 3, 2}, {W / 2, 1}})
    EXPECT_TRUE(windowtest::near(windowtest::rgbAt(*early, x, y), 0x149690, 30))
        << std::hex << windowtest::rgbAt(*early, x, y) << " at " << std::dec << x << "," << y;
  EXPECT_TRUE(windowtest::near(windowtest::rgbAt(*early, 2, H - 3), 0x1e2864, 30));
  // The bar stands where the layout puts it, still nearly empty.
  const int midY = BAR_Y + static_cast<int>(12 * S);
  EXPECT_TRUE(windowtest::near(windowtest::rgbAt(*early, BAR_X + 40, midY), TRACK, 30))
      << std::hex << windowtest::rgbAt(*early, BAR_X + 40, midY);
  EXPECT_TRUE(windowtest::near(windowtest::rgbAt(*early, BAR_X + 250, midY), TRACK, 30));
  EXPECT_FALSE(windowtest::near(windowtest::rgbAt(*early, BAR_X + 20, BAR_Y - 4), TRACK, 30));  // above it

  // Some frames on, still inside the check's 6 s: the bar holds a share of
  // its 30 % (at least the first 2 %), and never more.
  const auto later = windowShot(*display, ping.url(), 20, "start-preloader-later.png");
  ASSERT_TRUE(later);
  EXPECT_TRUE(windowtest::near(windowtest::rgbAt(*later, BAR_X + 8, midY), FILL, 40))
      << std::hex << windowtest::rgbAt(*later, BAR_X + 8, midY);
  EXPECT_TRUE(windowtest::near(windowtest::rgbAt(*later, BAR_X + 200, midY), TRACK, 30))
      << std::hex << windowtest::rgbAt(*later, BAR_X + 200, midY);
  EXPECT_GE(ping.requests(), 2);
}

TEST(StartWindow, AnAnsweredCheckOpensTheMainMenuBehindThePreloader) {
  windowtest::Child server;
  const auto display = windowtest::startXvfb(server);
  if (!display) GTEST_SKIP() << "no Xvfb";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  PingServer ping(true);
  LogToStderr logging;
  const std::string log = shotPath("start-main-menu.log");
  const auto shot = windowRun(*display, ping.url(), {"--shot-after-start", "5"}, "start-main-menu.png", log);
  ASSERT_TRUE(shot);
  // The menu panel in the middle of the window, the gradient around it.
  EXPECT_TRUE(windowtest::near(windowtest::rgbAt(*shot, W / 2, H / 2), MENU_PANEL, 8))
      << std::hex << windowtest::rgbAt(*shot, W / 2, H / 2);
  EXPECT_TRUE(windowtest::near(windowtest::rgbAt(*shot, 2, 2), 0x149690, 30))
      << std::hex << windowtest::rgbAt(*shot, 2, 2);
  EXPECT_TRUE(windowtest::near(windowtest::rgbAt(*shot, 2, H - 3), 0x1e2864, 30));
  // The preloader's bar is gone.
  const int midY = BAR_Y + static_cast<int>(12 * S);
  for (int x : {BAR_X + 8, BAR_X + 40, BAR_X + 250}) {
    EXPECT_FALSE(windowtest::near(windowtest::rgbAt(*shot, x, midY), TRACK, 30)) << x;
    EXPECT_FALSE(windowtest::near(windowtest::rgbAt(*shot, x, midY), FILL, 30)) << x;
  }
  // The catalogue loaded the title's libraries as the first state's tasks,
  // and the state's view took the preloader's bar over half way.
  const std::string text = readText(log);
  for (const char* line : {"Started LoadAdditionalData", "addAssetsFromAsset STATE_LOADER",
                           "completeLoad LoadAdditionalData", "completeAll main_menu_state"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  const auto at = text.find("takes the progress bar over at ");
  ASSERT_NE(at, std::string::npos) << text;
  const int percent = std::atoi(text.c_str() + at + std::strlen("takes the progress bar over at "));
  EXPECT_GE(percent, 51);
  EXPECT_LE(percent, 100);
  EXPECT_LT(at, text.find("completeLoad LoadAdditionalData"));
}

TEST(StartWindow, ASwitchAfterTheMainMenuClosesTheCurtainOverTheScreen) {
  windowtest::Child server;
  const auto display = windowtest::startXvfb(server);
  if (!display) GTEST_SKIP() << "no Xvfb";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  PingServer ping(true);
  LogToStderr logging;
  const std::string log = shotPath("start-curtain.log");
  const auto shot =
      windowRun(*display, ping.url(), {"--switch-after", "10", "--shot-curtain"}, "start-curtain.png", log);
  ASSERT_TRUE(shot);
  // The clouds cover the window edge to edge, the menu and the gradient
  // behind them; the puffs meet in the middle.
  for (auto [x, y] : {std::pair{2, 2}, {W - 3, 2}, {2, H - 3}, {W - 3, H - 3}, {W / 4, H / 2}, {3 * W / 4, H / 2}})
    EXPECT_TRUE(cloud(windowtest::rgbAt(*shot, x, y))) << std::hex << windowtest::rgbAt(*shot, x, y) << " at "
                                                       << std::dec << x << "," << y;
  EXPECT_FALSE(windowtest::near(windowtest::rgbAt(*shot, W / 2 - 100, H / 2), MENU_PANEL, 30));
  EXPECT_TRUE(puff(windowtest::rgbAt(*shot, W / 2 - 12, H / 4)))
      << std::hex << windowtest::rgbAt(*shot, W / 2 - 12, H / 4);
  // The curtain's own bar, in the middle near the bottom.
  EXPECT_TRUE(windowtest::near(windowtest::rgbAt(*shot, W / 2 - 100, H - 60), TRACK, 30))
      << std::hex << windowtest::rgbAt(*shot, W / 2 - 100, H - 60);
  // The running state was loaded again, behind the curtain.
  const std::string text = readText(log);
  EXPECT_NE(text.find("State is running"), std::string::npos);
  EXPECT_EQ(count(text, "completeAll main_menu_state"), 2) << text;
  EXPECT_NE(text.find("Started LoadFinish"), std::string::npos);
}

TEST(StartHeadless, ThePreloaderFrameRecordsItsDrawCalls) {
  PingServer ping(false);
  const std::string path = shotPath("start-headless-draws.txt");
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const int rc = windowtest::runDemo("", {"--headless", "--frames", "40", "--shot-frame", "30", "--draws", path,
                                          "--ping-url", ping.url()},
                                     60, true, "/dev/null", M3_TEST_M3START);
  ASSERT_EQ(rc, 0);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // Background, bar track and the fill that has started to grow.
  EXPECT_EQ(text.str(),
            "draws 3\n"
            "Lumen/Sprite renderers 1 vertices 4 texture 256x192\n"
            "Lumen/Sprite renderers 1 vertices 4 texture 300x24\n"
            "Lumen/Sprite renderers 1 vertices 4\n");
}

TEST(StartHeadless, ASwitchAfterTheMainMenuPlaysTheCurtainWithItsSound) {
  PingServer ping(true);
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string draws = shotPath("start-headless-curtain.txt");
  const std::string out = shotPath("start-headless-curtain.out");
  std::remove(draws.c_str());
  const int rc = windowtest::runDemo("", {"--headless", "--frames", "0", "--switch-after", "10", "--shot-curtain",
                                          "--draws", draws, "--ping-url", ping.url()},
                                     90, true, out, M3_TEST_M3START);
  ASSERT_EQ(rc, 0) << readText(out);
  // Over the main menu (gradient, panel): the two cloud banks and puffs in
  // one batch of the curtain's atlas, and its bar.
  EXPECT_EQ(readText(draws),
            "draws 4\n"
            "Lumen/Sprite renderers 1 vertices 4 texture 256x192\n"
            "Lumen/Sprite renderers 1 vertices 4\n"
            "Lumen/Sprite renderers 4 vertices 16 texture 128x128\n"
            "Lumen/Sprite renderers 1 vertices 4 texture 300x24\n");
  // The run ends with the switch done: the sound played as the curtain
  // closed and as it opened, and the menu alone is drawn again.
  const std::string text = readText(out);
  EXPECT_NE(text.find("sounds: curtain_short.mp3 curtain_short.mp3\n"), std::string::npos) << text;
  EXPECT_NE(text.find("draw calls: 2\n"), std::string::npos) << text;
}

TEST(StartHeadless, WithoutABuiltInCopyTheProgramSaysSoAndFails) {
  char pattern[] = "/tmp/m3-empty-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string out = std::string(pattern) + "/err.txt";
  const int rc = windowtest::runDemo("", {"--headless", "--frames", "5", "--content", pattern}, 60, true, out,
                                     M3_TEST_M3START);
  EXPECT_EQ(rc, 3);
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("cannot start: Use dynamic downloader to download commands from server"),
            std::string::npos)
      << text.str();
  std::filesystem::remove_all(pattern);
}

}  // namespace
