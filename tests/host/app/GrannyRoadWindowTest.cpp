// The road through the granny room in m3start (--granny-road): the map of a
// just completed location, the room behind the clouds, and the next map
// behind the curtain the title's state manager picks. Headless, the order of
// states, views and curtains the run prints; in a real window under a
// virtual X server, the vehicle's frame against the headless one's picture.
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

struct Road {
  int rc = 0;
  std::string output;
  std::vector<std::string> lines;  // the "road: " lines, without the prefix
};

// On the fixed frame clock the run is the same in every back-end however
// loaded the machine is; its budget of frames is far more than it needs.
Road run(const std::string& display, const std::string& route, const std::string& png, const std::string& log) {
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  PingServer ping;
  std::remove(png.c_str());
  std::vector<std::string> args = {"--width",  "960",         "--height",     "540", "--frames", "9000", "--ping-url",
                                   ping.url(), "--granny-road", route, "--fixed-frames",
                                   "--screenshot", png};
  if (display.empty()) args.insert(args.begin(), "--headless");
  Road road;
  road.rc = windowtest::runDemo(display, args, 240, true, log, M3_TEST_M3START);
  road.output = windowtest::readText(log);
  std::istringstream in(road.output);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("road: ", 0) == 0) road.lines.push_back(line.substr(6));
  return road;
}

// Whether `wanted` come in this order among `lines` (others may lie between).
bool inOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted, std::string* missing) {
  std::size_t at = 0;
  for (const auto& line : lines)
    if (at < wanted.size() && line == wanted[at]) ++at;
  if (at < wanted.size()) *missing = wanted[at];
  return at == wanted.size();
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

// The states the run passes, in order, each once.
std::vector<std::string> states(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines)
    if (line.rfind("state ", 0) == 0) out.push_back(line.substr(6));
  return out;
}

// Locations 1 and 2 share one screen of the demo map, so the room plays the
// speech of location 2, whose own map is next: the clouds cover the way back
// and the map schedules its coming soon; no vehicle.
TEST(GrannyRoadRun, ACompletedLocationLeadsThroughTheRoomBackToItsScreen) {
  const Road road = run("", "1", own("headless.png"), own("headless.log"));
  ASSERT_EQ(road.rc, 0) << road.output;
  EXPECT_EQ(states(road.lines), (std::vector<std::string>{"main_menu_state", "map_state location 2",
                                                          "granny_state speech 2", "map_state location 2 (coming soon)"}))
      << joined(road.lines);
  std::string missing;
  EXPECT_TRUE(inOrder(road.lines,
                      {
                          "location 2 transition train",
                          "state map_state location 2",
                          "location complete dialog closed",
                          "view PollekCloudsLoadView",
                          "curtain curtainsAppear",
                          "curtain curtainsDisappear",
                          "state granny_state speech 2",
                          "view PollekCloudsLoadView",
                          "curtain curtainsAppear",
                          "curtain curtainsDisappear",
                          "state map_state location 2 (coming soon)",
                      },
                      &missing))
      << "missing or out of order: " << missing << "\n"
      << joined(road.lines);
  for (const auto& line : road.lines) {
    EXPECT_EQ(line.find("vehicle"), std::string::npos) << line;
    EXPECT_EQ(line.find("PollekMap2LevelLoadView"), std::string::npos) << line;
  }
}

// The room asked for with the speech of location 1: the next map, location
// 2, goes by train, so the clouds close, part around it on this 16:9 screen
// and open on the map.
TEST(GrannyRoadRun, TheRoomOfAnotherLocationLeadsToTheNextMapBehindTheTrain) {
  const Road road = run("", "1:console", own("headless.png"), own("headless.log"));
  ASSERT_EQ(road.rc, 0) << road.output;
  EXPECT_EQ(states(road.lines),
            (std::vector<std::string>{"main_menu_state", "map_state location 2", "granny_state speech 1", "map_state location 2"}))
      << joined(road.lines);
  std::string missing;
  EXPECT_TRUE(inOrder(road.lines,
                      {
                          "room asked for with the speech of location 1",
                          "view PollekCloudsLoadView",
                          "curtain curtainsAppear",
                          "curtain curtainsDisappear",
                          "state granny_state speech 1",
                          "view PollekCloudsTransitionLoadView train",
                          "curtain curtainsAppear",
                          "curtain curtainsTransitionStart169",
                          "vehicle TrainTransition from COMMON",
                          "vehicle shot",
                          "curtain curtainsTransitionEnd169",
                          "state map_state location 2",
                      },
                      &missing))
      << "missing or out of order: " << missing << "\n"
      << joined(road.lines);
  EXPECT_TRUE(windowtest::readPng(own("headless.png"))) << "the vehicle's frame";
}

// Pixels of the train in the gap of the parted clouds along the bottom,
// where it is half way across: its green engine and red wagon, shaded.
int trainPixels(const windowtest::Image& image) {
  int n = 0;
  for (int y = image.height * 7 / 10; y < image.height; ++y)
    for (int x = image.width * 3 / 10; x < image.width * 7 / 10; ++x) {
      const std::uint32_t rgb = windowtest::rgbAt(image, x, y);
      const int r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
      n += (g > r + 25 && g > b + 25) || (r > g + 50 && r > b + 50) ? 1 : 0;
    }
  return n;
}
// Share of the pixels that differ by more than the tolerance.
double differing(const windowtest::Image& a, const windowtest::Image& b, int tolerance) {
  return windowtest::differingShare(a, b, tolerance);
}

TEST(GrannyRoadWindow, TheTrainCrossesTheWindowAsItDoesHeadless) {
  windowtest::Child server;
  const auto display = windowtest::startXvfb(server);
  if (!display) GTEST_SKIP() << "no Xvfb";
  const Road window = run(*display, "1:console", own("window.png"), own("window.log"));
  ASSERT_EQ(window.rc, 0) << window.output;
  const auto shot = windowtest::readPng(own("window.png"));
  ASSERT_TRUE(shot) << window.output;
  ASSERT_EQ(shot->width, 960);
  ASSERT_EQ(shot->height, 540);
  EXPECT_GT(trainPixels(*shot), 3000);
  const Road headless = run("", "1:console", own("headless.png"), own("headless.log"));
  ASSERT_EQ(headless.rc, 0) << headless.output;
  EXPECT_EQ(states(window.lines), states(headless.lines));
  const auto picture = windowtest::readPng(own("headless.png"));
  ASSERT_TRUE(picture);
  EXPECT_LT(differing(*shot, *picture, 40), 0.02);
}

}  // namespace
