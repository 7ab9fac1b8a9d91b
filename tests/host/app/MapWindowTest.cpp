// The world map in m3start: opened from the main menu, in a real window
// under a virtual X server (a player with stars; a resize from portrait to
// landscape) and on the headless back-end.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#define M3_TEST_LUMEN_DEMO M3_TEST_M3START
#include "host/window/WindowSupport.h"

namespace {

using windowtest::PingServer;

// An output file of the running test's own: ctest runs the tests side by side.
std::string own(const std::string& what) { return windowtest::testOutputPath(M3_TEST_SHOT_DIR, what); }
std::string text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The map opens 5 frames after the main menu started; the frame 90 frames
// after the map started (the curtain open again) is kept.
std::vector<std::string> mapArgs(int w, int h, const std::string& ping) {
  return {"--width", std::to_string(w), "--height", std::to_string(h), "--frames", "5000", "--ping-url", ping,
          "--map-after", "5", "--shot-after-start", "90"};
}

// How many pixels pass the test.
template <class Test>
int countWhere(const windowtest::Image& image, Test test) {
  int n = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) n += test(windowtest::rgbAt(image, x, y));
  return n;
}
// The open label's blue badge and the locked label's grey one (both shaded).
bool open(std::uint32_t rgb) {
  const int r = rgb >> 16 & 0xff, g = rgb >> 8 & 0xff, b = rgb & 0xff;
  return b > r + 60 && b > g + 20;
}
bool locked(std::uint32_t rgb) {
  const int r = rgb >> 16 & 0xff, g = rgb >> 8 & 0xff, b = rgb & 0xff;
  return std::abs(r - g) < 8 && std::abs(g - b) < 8 && r > 100 && r < 180;
}
bool ground(std::uint32_t rgb) {
  const int r = rgb >> 16 & 0xff, g = rgb >> 8 & 0xff, b = rgb & 0xff;
  return g > r + 25 && g > b + 25;
}


using windowtest::boxWhere;
using Box = windowtest::PixelBox;

bool star(std::uint32_t rgb) { return windowtest::near(rgb, 0xf6c945, 30); }
bool white(std::uint32_t rgb) { return windowtest::near(rgb, 0xffffff, 40); }

// The map's scroll position the program printed with its shot; none when it
// printed none.
std::optional<std::pair<float, float>> mapScroll(const std::string& log) {
  const auto at = log.find("map scroll: ");
  if (at == std::string::npos) return std::nullopt;
  std::istringstream in(log.substr(at + 12));
  float x = 0, y = 0;
  if (!(in >> x >> y)) return std::nullopt;
  return std::pair{x, y};
}

// One run of the map in a window of w x h; `extra` are further options.
windowtest::Image mapInWindow(const std::string& name, int w, int h, std::vector<std::string> extra) {
  windowtest::Child server;
  const auto display = windowtest::startXvfb(server);
  if (!display) return {};
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  PingServer ping;
  setenv("M3_LOG_STDERR", "1", 1);
  const std::string png = own(name + ".png"), log = own(name + ".log");
  std::remove(png.c_str());
  auto args = mapArgs(w, h, ping.url());
  args.insert(args.end(), {"--screenshot", png});
  args.insert(args.end(), extra.begin(), extra.end());
  const int rc = windowtest::runDemo(*display, args, 120, true, log, M3_TEST_M3START);
  unsetenv("M3_LOG_STDERR");
  EXPECT_EQ(rc, 0) << text(log);
  EXPECT_NE(text(log).find("completeAll map_state"), std::string::npos);
  auto image = windowtest::readPng(png);
  EXPECT_TRUE(image);
  return image ? *image : windowtest::Image{};
}

// The location (640 x 1600) covers the window at the scale
// max(w / 640, h / 1600): its ground at every corner and edge.
void expectCovered(const windowtest::Image& image) {
  const int w = image.width, h = image.height;
  for (auto [x, y] : {std::pair{2, 2}, {w - 3, 2}, {2, h - 3}, {w - 3, h - 3}, {w / 2, 2}})
    EXPECT_TRUE(ground(windowtest::rgbAt(image, x, y)))
        << std::hex << windowtest::rgbAt(image, x, y) << std::dec << " at " << x << "," << y;
}

// A player who won levels 1-3 with 3, 2 and 1 stars: starred labels with
// their numbers, the open level 4 and the locked rest.
TEST(MapWindow, PortraitShowsStarredOpenAndLockedLabelsWithNumbers) {
  const auto image = mapInWindow("stars-432x720", 432, 720, {"--map-stars", "3,2,1"});
  if (image.width == 0) GTEST_SKIP() << "no Xvfb or no image";
  ASSERT_EQ(image.width, 432);
  expectCovered(image);
  EXPECT_GT(countWhere(image, star), 20);
  EXPECT_GT(countWhere(image, locked), 0);
  EXPECT_GT(countWhere(image, open), 0);
  EXPECT_GT(countWhere(image, white), 8);
}

// Opened in portrait, turned to landscape: the fit follows the new size, and
// the demo player's one open level shows its number on the badge's centre.
TEST(MapWindow, ResizedFromPortraitToLandscapeTheMapRefits) {
  const auto image = mapInWindow("resized-960x540", 432, 720, {"--resize-after", "20", "960x540"});
  if (image.width == 0) GTEST_SKIP() << "no Xvfb or no image";
  ASSERT_EQ(image.width, 960);
  ASSERT_EQ(image.height, 540);
  expectCovered(image);
  const float scale = std::max(960 / 640.f, 540 / 1600.f);
  const Box badge = boxWhere(image, open);
  EXPECT_NEAR(badge.width(), 60 * scale, 4);
  EXPECT_GT(countWhere(image, locked), 0);
  // No starred label; the menu's rows at the top and bottom hold buttons of
  // the stars' colour.
  int stars = 0;
  for (int y = image.height / 6; y < image.height - image.height / 6; ++y)
    for (int x = 0; x < image.width; ++x) stars += star(windowtest::rgbAt(image, x, y));
  EXPECT_EQ(stars, 0);
  // The number's white pixels inside the badge: centred on it.
  Box number;
  for (int y = badge.top; y <= badge.bottom; ++y)
    for (int x = badge.left; x <= badge.right; ++x)
      if (white(windowtest::rgbAt(image, x, y))) {
        number.left = std::min(number.left, x);
        number.right = std::max(number.right, x);
        number.top = std::min(number.top, y);
        number.bottom = std::max(number.bottom, y);
      }
  ASSERT_GT(number.width(), 0);
  EXPECT_NEAR((number.left + number.right) / 2.f, (badge.left + badge.right) / 2.f, 6 * scale);
  EXPECT_NEAR((number.top + number.bottom) / 2.f, (badge.top + badge.bottom) / 2.f, 6 * scale);
}

// The draw list of one frame of the map, as the program wrote it.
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

// The draws of `list` that `other` has not, each draw matched once.
std::vector<std::string> drawsNotIn(const DrawList& list, const DrawList& other) {
  std::multiset<std::string> rest(other.lines.begin(), other.lines.end());
  std::vector<std::string> extra;
  for (const std::string& line : list.lines) {
    const auto it = rest.find(line);
    if (it == rest.end())
      extra.push_back(line);
    else
      rest.erase(it);
  }
  return extra;
}

// The picture a draw line names ("... texture WxH").
std::string textureOf(const std::string& line) {
  const auto at = line.rfind(" texture ");
  return at == std::string::npos ? std::string() : line.substr(at);
}

// One headless run of the map with `extra`: its draw list at the shot.
DrawList headlessMap(int w, int h, const std::vector<std::string>& extra, const std::string& name) {
  PingServer ping;
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string draws = own(name + "-draws.txt"), out = own(name + ".out");
  std::remove(draws.c_str());
  auto args = mapArgs(w, h, ping.url());
  args.insert(args.begin(), "--headless");
  args.insert(args.end(), extra.begin(), extra.end());
  args.insert(args.end(), {"--draws", draws});
  *(std::find(args.begin(), args.end(), "--frames") + 1) = "0";
  EXPECT_EQ(windowtest::runDemo("", args, 120, true, out, M3_TEST_M3START), 0) << text(out);
  return drawList(draws);
}

// The headless back-end makes no picture, so its frame is compared with the
// window's by what both draw: the same draw calls, shaders, vertex counts and
// textures, in the same order.
TEST(MapHeadless, TheMapFrameDrawsWhatTheWindowDraws) {
  const std::string windowDraws = own("compare-window-draws.txt");
  std::remove(windowDraws.c_str());
  const auto image = mapInWindow("compare-432x720", 432, 720, {"--map-stars", "3,2,1", "--draws", windowDraws});
  if (image.width == 0) GTEST_SKIP() << "no Xvfb or no image";
  PingServer ping;
  const std::string headlessDraws = own("compare-headless-draws.txt"), out = own("compare-headless.out");
  std::remove(headlessDraws.c_str());
  auto args = mapArgs(432, 720, ping.url());
  args.insert(args.begin(), "--headless");
  args.insert(args.end(), {"--map-stars", "3,2,1", "--draws", headlessDraws});
  *(std::find(args.begin(), args.end(), "--frames") + 1) = "0";
  ASSERT_EQ(windowtest::runDemo("", args, 120, true, out, M3_TEST_M3START), 0) << text(out);
  const DrawList window = drawList(windowDraws), headless = drawList(headlessDraws);
  ASSERT_GT(window.count, 0) << text(windowDraws);
  EXPECT_EQ(headless.count, window.count);
  EXPECT_EQ(headless.lines, window.lines) << "window:\n" << text(windowDraws) << "headless:\n" << text(headlessDraws);
  EXPECT_EQ(mapScroll(text(out)), mapScroll(text(own("compare-432x720.log")))) << "the same place of the map";
}

TEST(MapHeadless, TheSameFrameDrawsTheLocationAndItsLabels) {
  PingServer ping;
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string draws = own("headless-draws.txt"), out = own("headless.out");
  std::remove(draws.c_str());
  auto args = mapArgs(432, 720, ping.url());
  args.insert(args.begin(), "--headless");
  args.insert(args.end(), {"--draws", draws});
  // Headless frames come as fast as they are drawn while the start waits in
  // wall time: no frame budget, the run ends once its shot is saved.
  *(std::find(args.begin(), args.end(), "--frames") + 1) = "0";
  ASSERT_EQ(windowtest::runDemo("", args, 120, true, out, M3_TEST_M3START), 0) << text(out);
  const std::string list = text(draws);
  ASSERT_FALSE(list.empty()) << "no frame was saved\n" << text(out);
  // The location's picture and the labels' atlas, as in the window. The
  // title shows locations 1 (1600 high), 2 (1280) and 3 (1600) as one picture.
  EXPECT_NE(list.find("texture 640x4480"), std::string::npos) << list;
  // The labels come from the common atlas, whatever size it has grown to.
  const std::string location = "texture 640x4480";
  bool other = false;
  for (auto at = list.find("texture "); at != std::string::npos; at = list.find("texture ", at + 1))
    other |= list.compare(at, location.size(), location) != 0;
  EXPECT_TRUE(other) << list;
}

}  // namespace

// A tap on the open level's label selects that level for its start dialog,
// in the window and on the headless back-end alike; a tap on a locked one
// selects nothing.
TEST(MapWindow, ATapOnTheOpenLevelSelectsIt) {
  const std::vector<std::string> tap = {"--map-dialogs", "--shot-after-start", "120", "--map-stars", "3,2,1",
                                        "--map-tap", "100"};
  auto open = tap;
  open.push_back("4");
  const auto image = mapInWindow("tap-432x720", 432, 720, open);
  if (image.width == 0) GTEST_SKIP() << "no Xvfb or no image";
  EXPECT_NE(text(own("tap-432x720.log")).find("map selected: lvl4"), std::string::npos)
      << text(own("tap-432x720.log"));

  PingServer ping;
  for (const char* level : {"4", "6"}) {
    const std::string out = own(std::string("tap-headless-") + level + ".out");
    auto args = mapArgs(432, 720, ping.url());
    args.insert(args.begin(), "--headless");
    args.insert(args.end(), tap.begin(), tap.end());
    args.insert(args.end(), {level, "--draws", own("tap-headless-draws.txt")});
    *(std::find(args.begin(), args.end(), "--frames") + 1) = "0";
    ASSERT_EQ(windowtest::runDemo("", args, 120, true, out, M3_TEST_M3START), 0) << text(out);
    const bool selected = text(out).find("map selected: lvl" + std::string(level)) != std::string::npos;
    EXPECT_EQ(selected, std::string(level) == "4") << text(out);
  }
}

// Friends of the top list on levels 2 and 3 (a second on 3 and one beyond
// the location are not shown) stand in their frames with the send-life
// button beside the player's; the headless back-end draws the same frame.
TEST(MapWindow, FriendsFramesStandOnTheMapAsHeadless) {
  const std::vector<std::string> extra = {"--map-stars", "3,2,1", "--map-friends", "2,3,3,9"};
  const std::string windowDraws = own("friends-window-draws.txt");
  std::remove(windowDraws.c_str());
  auto windowExtra = extra;
  windowExtra.insert(windowExtra.end(), {"--draws", windowDraws});
  const auto image = mapInWindow("friends-432x720", 432, 720, windowExtra);
  if (image.width == 0) GTEST_SKIP() << "no Xvfb or no image";
  // The frames' backs, and the red button only friends' frames carry.
  EXPECT_GT(countWhere(image, [](std::uint32_t rgb) { return windowtest::near(rgb, 0xd8b880, 24); }), 300);
  EXPECT_GT(countWhere(image,
                       [](std::uint32_t rgb) {
                         const int r = rgb >> 16 & 0xff, g = rgb >> 8 & 0xff, b = rgb & 0xff;
                         return r > 170 && g < 110 && b < 110;
                       }),
            40);

  PingServer ping;
  const std::string headlessDraws = own("friends-headless-draws.txt"), out = own("friends-headless.out");
  std::remove(headlessDraws.c_str());
  auto args = mapArgs(432, 720, ping.url());
  args.insert(args.begin(), "--headless");
  args.insert(args.end(), extra.begin(), extra.end());
  args.insert(args.end(), {"--draws", headlessDraws});
  *(std::find(args.begin(), args.end(), "--frames") + 1) = "0";
  ASSERT_EQ(windowtest::runDemo("", args, 120, true, out, M3_TEST_M3START), 0) << text(out);
  const DrawList window = drawList(windowDraws), headless = drawList(headlessDraws);
  ASSERT_GT(window.count, 0) << text(windowDraws);
  EXPECT_EQ(headless.count, window.count);
  EXPECT_EQ(headless.lines, window.lines) << "window:\n" << text(windowDraws) << "headless:\n" << text(headlessDraws);
  // Without the friends the frame draws less: their frames are in it.
  const DrawList alone = headlessMap(432, 720, {"--map-stars", "3,2,1"}, "alone");
  ASSERT_GT(alone.count, 0);
  EXPECT_GT(window.count, alone.count);
}
namespace {

// One round of m3start --map-play on level 1 of a new player: its printed
// steps and its shot at the end of the playback.
struct Round {
  std::string out;
  windowtest::Image image;
  int code = -1;
};
Round playRound(bool headless) {
  Round round;
  windowtest::Child server;
  std::optional<std::string> display;
  if (!headless) {
    display = windowtest::startXvfb(server);
    if (!display) return round;
  }
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string name = std::string("round") + (headless ? "-headless" : "");
  const std::string png = own(name + ".png"), log = own(name + ".log");
  std::remove(png.c_str());
  std::vector<std::string> args = {"--width", "432", "--height", "720", "--frames", "0", "--ping-url",
                                   "http://127.0.0.1:9/ping", "--map-play", "1", "--screenshot", png};
  if (headless) args.insert(args.begin(), "--headless");
  round.code = windowtest::runDemo(display.value_or(""), args, 110, true, log, M3_TEST_M3START);
  round.out = text(log);
  if (auto image = windowtest::readPng(png)) round.image = *image;
  return round;
}

// The lines a round printed that tell what it did: its steps and moves.
// How many frames the playback took is left out: under load it varies by a
// frame or two from run to run.
std::vector<std::string> steps(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    for (const char* step : {"map ", "start dialog: ", "level ", "move ", "win ", "playback done", "point "})
      if (line.rfind(step, 0) == 0) {
        lines.push_back(line.rfind("playback done", 0) == 0 ? "playback done" : line);
        break;
      }
  return lines;
}

// From the demo map a tap opens level 1's start dialog, Play starts it, its
// moves are dragged until it is won, the win dialog is closed and the map
// plays the result back: three stars on level 1, level 2 unlocked, the star
// jingle, clicks locked until the end. The window plays the same round and
// its picture at the end of the playback matches the headless one.
TEST(MapWindow, ARoundFromATapOnTheMapToItsPlaybackLooksTheSameInTheWindowAsHeadless) {
  const Round headless = playRound(true);
  ASSERT_EQ(headless.code, 0) << headless.out;
  const auto done = steps(headless.out);
  for (const char* line : {"map tap: lvl1", "start dialog: GameStartTemplate level 1", "level started: lvl1",
                           "win dialog: GameWinTemplate", "map back: level_won, clicks locked",
                           "point lvl1: goldStarEnd, stars 3"})
    EXPECT_NE(std::find(done.begin(), done.end(), line), done.end()) << line << "\n" << headless.out;
  // Level 2 is open: still in its unlock animation or past it, by how long
  // the playback before the shot took.
  EXPECT_TRUE(std::find(done.begin(), done.end(), "point lvl2: unlockedAnimation, stars 0") != done.end() ||
              std::find(done.begin(), done.end(), "point lvl2: noneStar, stars 0") != done.end())
      << headless.out;
  EXPECT_NE(headless.out.find("level won: lvl1 after "), std::string::npos) << headless.out;
  EXPECT_NE(headless.out.find("playback done: "), std::string::npos) << headless.out;
  EXPECT_EQ(headless.out.find("gave up"), std::string::npos) << headless.out;
  // The playback's jingle for a first three-star win, once the curtain has
  // opened on the map again.
  const auto sounds = headless.out.find("sounds:");
  ASSERT_NE(sounds, std::string::npos);
  const std::string played = headless.out.substr(sounds, headless.out.find('\n', sounds) - sounds);
  EXPECT_NE(played.find(" star.mp3", played.rfind("curtain_short.mp3")), std::string::npos) << played;
  ASSERT_EQ(headless.image.width, 432) << headless.out;
  // Smoothed as the window draws them: few pixels of the full gold.
  EXPECT_GT(countWhere(headless.image, star), 5) << "level 1's stars";
  EXPECT_GT(countWhere(headless.image, open), 0) << "level 2 open";

  const Round window = playRound(false);
  if (window.code == -1 && window.out.empty()) GTEST_SKIP() << "no Xvfb";
  ASSERT_EQ(window.code, 0) << window.out;
  EXPECT_EQ(steps(window.out), done) << "the same round, move for move";
  ASSERT_EQ(window.image.width, headless.image.width);
  ASSERT_EQ(window.image.height, headless.image.height);
  // Both draw the same triangles the same way: edges differ by a few
  // pixels, nothing more.
  int differing = 0;
  for (int y = 0; y < window.image.height; ++y)
    for (int x = 0; x < window.image.width; ++x)
      differing += !windowtest::near(windowtest::rgbAt(window.image, x, y), windowtest::rgbAt(headless.image, x, y), 40);
  EXPECT_LT(differing, window.image.width * window.image.height / 100) << differing << " pixels differ";
  // The window draws the small stars smoothed, with fewer pixels of the full gold.
  EXPECT_GT(countWhere(window.image, star), 5);
}

}  // namespace
// After a won level the map's stars pop in at the level and one flies to the
// bonus location panel. Once the flight is over the window draws what the
// headless run draws. 150 frames after the map started the headless run
// draws the flying star, which the same map without the win does not.
TEST(MapWindow, AStarFlightDrawsInTheWindowAsHeadless) {
  // On fixed frames, so that a loaded machine's slow frames do not move the
  // window's clock on.
  const std::vector<std::string> won = {"--map-stars", "3,2", "--map-won", "--fixed-frames", "--shot-after-start", "400"};
  const std::string windowDraws = own("flight-window-draws.txt");
  std::remove(windowDraws.c_str());
  auto withDraws = won;
  withDraws.insert(withDraws.end(), {"--draws", windowDraws});
  const auto image = mapInWindow("flight-432x720", 432, 720, withDraws);
  if (image.width == 0) GTEST_SKIP() << "no Xvfb or no image";
  expectCovered(image);
  EXPECT_GT(countWhere(image, star), 0) << "the won levels' stars";

  PingServer ping;
  const auto headlessRun = [&](std::vector<std::string> extra, const std::string& name) {
    const std::string draws = own(name + "-draws.txt");
    std::remove(draws.c_str());
    auto args = mapArgs(432, 720, ping.url());
    args.insert(args.begin(), "--headless");
    args.insert(args.end(), extra.begin(), extra.end());
    args.insert(args.end(), {"--draws", draws});
    *(std::find(args.begin(), args.end(), "--frames") + 1) = "0";
    EXPECT_EQ(windowtest::runDemo("", args, 120, true, own(name + ".out"), M3_TEST_M3START), 0) << text(own(name + ".out"));
    return drawList(draws);
  };
  const DrawList window = drawList(windowDraws), headless = headlessRun(won, "flight-headless");
  ASSERT_GT(window.count, 0) << text(windowDraws);
  EXPECT_EQ(headless.count, window.count);
  EXPECT_EQ(headless.lines, window.lines);

  // Mid-flight the won map draws the star over the map without the win. The
  // won map shows the player's frame only once its stars have flown, so the
  // frames' totals say nothing: the flight is what the won map draws and the
  // plain one does not, from a picture the map draws with too (the stars').
  const DrawList flying = headlessRun({"--map-stars", "3,2", "--map-won", "--shot-after-start", "150"}, "flying");
  const DrawList still = headlessRun({"--map-stars", "3,2", "--shot-after-start", "150"}, "flight-still");
  const auto flight = drawsNotIn(flying, still);
  ASSERT_FALSE(flight.empty()) << "the flying star\n" << text(own("flying-draws.txt"));
  for (const std::string& draw : flight)
    EXPECT_TRUE(std::any_of(still.lines.begin(), still.lines.end(),
                            [&](const std::string& line) { return textureOf(line) == textureOf(draw); }))
        << draw;
}

// The map's menu over the map, one run per orientation: its grey settings
// hexagons and orange round buttons at the window's edges, and the headless
// frame drawing what the window draws.
namespace {
bool settingsGrey(std::uint32_t rgb) { return windowtest::near(rgb, 0x9aa4b8, 24); }
bool roundOrange(std::uint32_t rgb) { return windowtest::near(rgb, 0xf0a030, 30); }
}  // namespace

TEST(MapWindow, TheMenuStandsOverTheMapInBothOrientationsAsHeadless) {
  for (auto [w, h] : {std::pair{432, 720}, std::pair{720, 432}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    const std::string windowDraws = own("menu-window-draws-" + size + ".txt");
    std::remove(windowDraws.c_str());
    const auto image = mapInWindow("menu-" + size, w, h, {"--draws", windowDraws});
    if (image.width == 0) GTEST_SKIP() << "no Xvfb or no image";
    // The settings button at the top right, the panel's at the bottom left.
    const Box grey = boxWhere(image, settingsGrey);
    ASSERT_GT(grey.width(), 0) << size;
    EXPECT_GT(grey.right, w * 3 / 4) << size << ": the settings button at the right";
    EXPECT_LT(grey.top, h / 4) << size;
    EXPECT_LT(grey.left, w / 4) << size << ": the panel's settings button at the left";
    EXPECT_GT(grey.bottom, h * 3 / 4) << size;
    EXPECT_GT(countWhere(image, roundOrange), 0) << size << ": the mail and add buttons";
    PingServer ping;
    const std::string headlessDraws = own("menu-headless-draws-" + size + ".txt");
    const std::string out = own("menu-headless-" + size + ".out");
    std::remove(headlessDraws.c_str());
    auto args = mapArgs(w, h, ping.url());
    args.insert(args.begin(), "--headless");
    args.insert(args.end(), {"--draws", headlessDraws});
    *(std::find(args.begin(), args.end(), "--frames") + 1) = "0";
    ASSERT_EQ(windowtest::runDemo("", args, 120, true, out, M3_TEST_M3START), 0) << text(out);
    const DrawList window = drawList(windowDraws), headless = drawList(headlessDraws);
    ASSERT_GT(window.count, 0) << size;
    EXPECT_EQ(headless.lines, window.lines) << size;
  }
}

// The map after a won level, in the middle of the star's flight to the bonus
// panel, with friends' frames and the menu's resource panels. On fixed frames
// the window's clock steps as the headless one does, so one frame number is
// one moment of the flight in both: the window's picture matches the headless
// one within tolerance, and both differ from the same map without the win
// where the stars and the flying star are.
namespace {
struct Picture {
  windowtest::Image image;
  std::string out;
};
Picture mapPicture(bool headless, const std::vector<std::string>& extra, const std::string& name, int w = 432,
                   int h = 720) {
  Picture picture;
  windowtest::Child server;
  std::optional<std::string> display;
  if (!headless) {
    display = windowtest::startXvfb(server);
    if (!display) return picture;
  }
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  PingServer ping;
  const std::string png = own(name + ".png"), log = own(name + ".log");
  std::remove(png.c_str());
  auto args = mapArgs(w, h, ping.url());
  if (headless) args.insert(args.begin(), "--headless");
  *(std::find(args.begin(), args.end(), "--frames") + 1) = "0";
  args.insert(args.end(), {"--fixed-frames", "--screenshot", png});
  args.insert(args.end(), extra.begin(), extra.end());
  const int rc = windowtest::runDemo(display.value_or(""), args, 120, true, log, M3_TEST_M3START);
  picture.out = text(log);
  EXPECT_EQ(rc, 0) << picture.out;
  if (auto image = windowtest::readPng(png)) picture.image = *image;
  return picture;
}
using windowtest::differingPixels;
}  // namespace

// A drag of the pointer down the window scrolls the map with it: the demo
// player's map opens at its bottom end, and the location moves down by at
// least the drag, never past its top end. The drag starts once the curtain
// has opened again. Both runs step the clock a frame's time a frame, so a
// loaded machine drags at the same pace as an idle one.
TEST(MapWindow, ADragDownScrollsTheLocationDown) {
  const std::vector<std::string> later = {"--shot-after-start", "120"};
  const Picture still = mapPicture(false, later, "still-432x720");
  if (still.image.width == 0 && still.out.empty()) GTEST_SKIP() << "no Xvfb";
  ASSERT_EQ(still.image.width, 432) << still.out;
  auto drag = later;
  drag.insert(drag.end(), {"--map-drag", "60", "150"});
  const Picture dragged = mapPicture(false, drag, "dragged-432x720");
  ASSERT_EQ(dragged.image.width, 432) << dragged.out;
  const auto before = mapScroll(still.out);
  const auto after = mapScroll(dragged.out);
  ASSERT_TRUE(before && after) << dragged.out;
  EXPECT_FLOAT_EQ(after->first, before->first) << "a vertical drag leaves x alone";
  EXPECT_LT(before->second, 0) << "the map opened away from its top end";
  EXPECT_GT(after->second, before->second + 100) << "moved down with the pointer";
  EXPECT_LE(after->second, 0.5f) << "not past the location's top end";
  expectCovered(dragged.image);
  // The picture moved: the same column differs between the two shots.
  int differing = 0;
  for (int y = 0; y < 720; y += 8)
    differing += windowtest::rgbAt(still.image, 216, y) != windowtest::rgbAt(dragged.image, 216, y);
  EXPECT_GT(differing, 10);
}

TEST(MapWindow, MidFlightTheWindowPictureMatchesTheHeadlessOne) {
  // 130 frames after the map started the star is on its way up to the panel,
  // some 22 px a frame.
  const std::vector<std::string> won = {"--map-stars", "3,2", "--map-won", "--map-friends", "2,3",
                                        "--shot-after-start", "130"};
  const Picture window = mapPicture(false, won, "window");
  if (window.image.width == 0 && window.out.empty()) GTEST_SKIP() << "no Xvfb";
  ASSERT_EQ(window.image.width, 432) << window.out;
  auto plain = won;
  plain.erase(std::find(plain.begin(), plain.end(), "--map-won"));
  const Picture still = mapPicture(true, plain, "still");
  ASSERT_EQ(still.image.width, 432) << still.out;

  // The flying star: gold right of the path, below the menu's top buttons and
  // above the won level's own stars, where the map without the win has none.
  // Its place is the gold's centre: a stray gold pixel on an edge that the two
  // renderers smooth differently moves a box, not the centre.
  struct Gold {
    int count = 0;
    float x = 0, y = 0;
  };
  const auto flying = [](const windowtest::Image& image) {
    Gold gold;
    for (int y = 56; y < 300; ++y)
      for (int x = 230; x < image.width; ++x) {
        const std::uint32_t rgb = windowtest::rgbAt(image, x, y);
        const int r = rgb >> 16 & 0xff, g = rgb >> 8 & 0xff, bl = rgb & 0xff;
        if (r > 225 && g > 170 && bl < 150) {
          ++gold.count;
          gold.x += x;
          gold.y += y;
        }
      }
    if (gold.count > 0) {
      gold.x /= gold.count;
      gold.y /= gold.count;
    }
    return gold;
  };
  EXPECT_EQ(flying(still.image).count, 0) << "no star there without the win";
  const Gold inWindow = flying(window.image);
  ASSERT_GT(inWindow.count, 100) << "the star in flight, in the window";
  // The headless run's picture of the same frame matches the window's, its
  // star on the same flight within a frame's travel: where the flight
  // starts varies by a part of a frame from run to run (headless runs too).
  const Picture headless = mapPicture(true, won, "headless");
  ASSERT_EQ(headless.image.width, 432) << headless.out;
  const Gold star = flying(headless.image);
  ASSERT_GT(star.count, 100) << "the star in flight, headless";
  EXPECT_NEAR(star.x, inWindow.x, 8);
  EXPECT_NEAR(star.y, inWindow.y, 26);
  const int differing = differingPixels(window.image, headless.image);
  EXPECT_LT(differing, window.image.width * window.image.height / 100) << differing << " pixels differ";

  // The menu's resource panels at the top left: the coin and the heart
  // icons on their panels.
  for (const Picture* p : {&window, &still}) {
    int coin = 0, heart = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 130; ++x) {
        coin += windowtest::near(windowtest::rgbAt(p->image, x, y), 0xecc555, 24);
        heart += windowtest::near(windowtest::rgbAt(p->image, x, y), 0xe76e97, 24);
      }
    EXPECT_GT(coin, 60) << "the coins panel";
    EXPECT_GT(heart, 30) << "the lives panel";
  }
}

// The map with its menu, one run per orientation: the window's picture
// matches the headless one within tolerance.
TEST(MapWindow, TheMapWithItsMenuLooksTheSameInTheWindowAsHeadlessInBothOrientations) {
  for (auto [w, h] : {std::pair{432, 720}, std::pair{720, 432}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    const Picture window = mapPicture(false, {}, "window-" + size, w, h);
    if (window.image.width == 0 && window.out.empty()) GTEST_SKIP() << "no Xvfb";
    const Picture headless = mapPicture(true, {}, "headless-" + size, w, h);
    ASSERT_EQ(window.image.width, w) << window.out;
    ASSERT_EQ(headless.image.width, w) << headless.out;
    ASSERT_EQ(headless.image.height, window.image.height);
    const int differing = differingPixels(window.image, headless.image);
    EXPECT_LT(differing, w * h / 100) << size << ": " << differing << " pixels differ";
    EXPECT_GT(countWhere(headless.image, settingsGrey), 100) << size << ": the menu is drawn";
  }
}

namespace {

// The title's map shows locations 1 to 3 as one screen (their group's
// bundle): a player on level 4 of it, in the window and headless.
TEST(MapWindow, TheTitlesGroupOfLocationsLooksTheSameInTheWindowAsHeadless) {
  const std::vector<std::string> stars = {"--map-stars", "3,2,1"};
  const Picture window = mapPicture(false, stars, "title-group-window");
  if (window.image.width == 0 && window.out.empty()) GTEST_SKIP() << "no Xvfb";
  const Picture headless = mapPicture(true, stars, "title-group-headless");
  ASSERT_EQ(window.image.width, 432) << window.out;
  ASSERT_EQ(headless.image.width, 432) << headless.out;
  const int differing = differingPixels(window.image, headless.image);
  EXPECT_LT(differing, window.image.width * window.image.height / 100) << differing << " pixels differ";
  EXPECT_GT(countWhere(window.image, star), 20) << "the won levels' stars";
  EXPECT_GT(countWhere(window.image, open), 0) << "the open level";
}

}  // namespace

namespace {

// The title's map on a player at level 9, the first of location 2: the
// group of locations 1 to 3 as one screen, location 1's row of hills at the
// top of its ground and location 2's mailbox beside level 9 with its star
// count, in the window and headless on the same fixed frame.
bool mailboxFlag(std::uint32_t rgb) { return windowtest::near(rgb, 0xe0413a, 30); }
// The hills' flat colour; the ground's gradient and trees never come this near.
bool hills(std::uint32_t rgb) { return windowtest::near(rgb, 0x4e8643, 4); }

TEST(MapWindow, TheTitlesGroupOfThreeShowsItsMailboxAndHillsInTheWindowAsHeadless) {
  const auto run = [](bool headless, const std::string& name) {
    const std::string draws = own(name + "-draws.txt");
    std::remove(draws.c_str());
    Picture p = mapPicture(headless, {"--map-stars", "3,3,3,3,3,3,3,3", "--draws", draws}, name);
    return std::pair{p, drawList(draws)};
  };
  const auto [window, windowDraws] = run(false, "title-three-window");
  if (window.image.width == 0 && window.out.empty()) GTEST_SKIP() << "no Xvfb";
  const auto [headless, headlessDraws] = run(true, "title-three-headless");
  ASSERT_EQ(window.image.width, 432) << window.out;
  ASSERT_EQ(headless.image.width, 432) << headless.out;
  EXPECT_EQ(headlessDraws.lines, windowDraws.lines);
  const int differing = differingPixels(window.image, headless.image);
  EXPECT_LT(differing, window.image.width * window.image.height / 100) << differing << " pixels differ";
  // The hills are their own picture, drawn stretched over the ground.
  EXPECT_TRUE(std::any_of(headlessDraws.lines.begin(), headlessDraws.lines.end(),
                          [](const std::string& line) { return textureOf(line) == " texture 380x60"; }))
      << text(own("title-three-headless-draws.txt"));
  for (const Picture* p : {&window, &headless}) {
    // The mailbox: its red flag, on a blue body around it.
    const Box flag = boxWhere(p->image, mailboxFlag);
    ASSERT_GT(flag.width(), 0) << "the mailbox's flag";
    int body = 0;
    for (int y = std::max(0, flag.top - 25); y <= std::min(p->image.height - 1, flag.bottom + 25); ++y)
      for (int x = std::max(0, flag.left - 25); x <= std::min(p->image.width - 1, flag.right + 25); ++x)
        body += open(windowtest::rgbAt(p->image, x, y));
    EXPECT_GT(body, 600) << "the mailbox's body";
    EXPECT_GT(countWhere(p->image, hills), 5000) << "the hills";
  }
}

}  // namespace
