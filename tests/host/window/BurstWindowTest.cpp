// A match on screen: `m3 play --window --burst-shot 1` makes the seeded
// player's first move once the board has settled and saves the first frame
// that shows its bursts (the window runs on measured frame times, so a fixed
// frame count would land anywhere in a short clip on a loaded machine); the
// matched stones' cells show their coloured bursts (a disc of the stone's
// colour under a white spark) and no other cell does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "WindowSupport.h"

namespace {

using namespace windowtest;

// The discs' colours, flat and as the painter lights them.
const std::map<std::string, std::vector<std::uint32_t>> DISCS = {
    {"red", {0xE5463C, 0xEC7469}},   {"orange", {0xF08C28, 0xF4A95E}}, {"yellow", {0xF2CF2A, 0xF5DB5F}},
    {"green", {0x4CB848, 0x79CA76}}, {"blue", {0x3B7FE0, 0x6C9FE8}},   {"purple", {0x9A4FD6, 0xB37BE0}},
    {"pink", {0xF06AB0, 0xF495C8}}};

bool whitish(std::uint32_t rgb) {
  for (int shift : {16, 8, 0})
    if ((rgb >> shift & 0xff) < 0xC8) return false;
  return true;
}

TEST(BurstWindow, TheMatchedStonesBurstInTheirColourAtTheirCells) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/bursts-level3.png";
  const std::string burstShot = std::string(M3_TEST_SHOT_DIR) + "/bursts-level3.move1.png";
  const std::string out = shot + ".txt";
  std::remove(burstShot.c_str());
  // Level 3, seed 5: the first move matches three blue stones in a column.
  ASSERT_EQ(runDemo(*display, {"play", "3", "--seed", "5", "--window", "--frames", "90", "--burst-shot", "1",
                               "--screenshot", shot},
                    90, false, out, M3_TEST_M3),
            0)
      << "m3 play --window --burst-shot failed";
  const std::optional<Image> image = readPng(burstShot);
  ASSERT_TRUE(image) << "no picture at " << burstShot;
  std::ifstream log(out);
  std::stringstream text;
  text << log.rdbuf();
  struct Burst {
    int x, y;
    std::string colour;
  };
  std::vector<Burst> bursts;
  std::istringstream lines(text.str());
  for (std::string line; std::getline(lines, line);) {
    int x = 0, y = 0;
    char colour[32] = {};
    if (std::sscanf(line.c_str(), "burst at %d,%d: %31s", &x, &y, colour) == 3) bursts.push_back({x, y, colour});
  }
  ASSERT_GE(bursts.size(), 3u) << "the first move showed no bursts:\n" << text.str();
  const BoardPlace place = boardPlace(text.str(), *image, 8, 8);

  auto isBurst = [&](int x, int y) {
    for (const Burst& b : bursts)
      if (b.x == x && b.y == y) return true;
    return false;
  };
  for (const Burst& b : bursts) {
    ASSERT_TRUE(DISCS.count(b.colour)) << b.colour;
    const int cx = place.originX + 64 * b.x + 32, cy = place.originY + 64 * b.y + 32;
    EXPECT_TRUE(whitish(rgbAt(*image, cx, cy))) << "no spark at the centre of " << b.x << "," << b.y << ": "
                                                << std::hex << rgbAt(*image, cx, cy);
    int inColour = 0;
    for (int step = 0; step < 8; ++step) {
      const double angle = step * M_PI / 4 + M_PI / 8;
      const std::uint32_t got = rgbAt(*image, cx + static_cast<int>(std::lround(13 * std::cos(angle))),
                                      cy + static_cast<int>(std::lround(13 * std::sin(angle))));
      for (std::uint32_t disc : DISCS.at(b.colour))
        if (near(got, disc, 48)) {
          ++inColour;
          break;
        }
    }
    EXPECT_GE(inColour, 4) << "the disc at " << b.x << "," << b.y << " is not " << b.colour;
  }
  // Everywhere else the stones stand as they were: a stone's centre is its
  // body, never the white of a spark.
  int others = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      if (isBurst(x, y)) continue;
      const int cx = place.originX + 64 * x + 32, cy = place.originY + 64 * y + 32;
      if (cx < 0 || cy < 0 || cx >= image->width || cy >= image->height) continue;
      ++others;
      EXPECT_FALSE(whitish(rgbAt(*image, cx, cy))) << "a spark at " << x << "," << y;
    }
  EXPECT_GT(others, 30);
}

}  // namespace
