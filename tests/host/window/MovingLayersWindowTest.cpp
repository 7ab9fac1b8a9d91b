// The layers of the motion lines, conveyors and swap blocks in a window:
// `m3 play L --window` screenshots of their demo levels, probed where a road
// piece, a portal, a belt tile and a swap-block wall stand. The PNGs stay in
// the build tree's screenshot folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/host/window/WindowSupport.h"

namespace {

using namespace windowtest;

// The 9 x 9 demo boards stand 32 pixels in from the window's corner.
constexpr int ORIGIN = 32;

struct Rgb {
  int r, g, b;
};

Rgb at(const Image& image, int cellX, int cellY, int dx, int dy) {
  const std::uint32_t c = rgbAt(image, ORIGIN + 64 * cellX + 32 + dx, ORIGIN + 64 * cellY + 32 + dy);
  return {static_cast<int>(c >> 16 & 0xff), static_cast<int>(c >> 8 & 0xff), static_cast<int>(c & 0xff)};
}

std::string text(const Rgb& c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// One level's screenshot after its start, before any move.
std::optional<Image> shoot(int level) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  if (!display) return std::nullopt;
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/moving-layers-level-" + std::to_string(level) + ".png";
  std::remove(shot.c_str());
  const int code = runDemo(*display, {"play", std::to_string(level), "--seed", "5", "--window", "--frames", "60",
                                      "--screenshot", shot},
                           90, false, shot + ".txt", M3_TEST_M3);
  if (code != 0) return std::nullopt;
  return readPng(shot);
}

// Sand-coloured: warm, no blue cast (the cell backs are blue-grey).
bool road(const Rgb& c) { return c.r > 150 && c.r - c.b > 40; }
// The belts' grey: nearly neutral, darker than the cell backs' blue-grey.
// A belt reads 13-15 more blue than red; a back 20 and more (a stone's
// swing brightens it from frame to frame), hence the bound between.
bool belt(const Rgb& c) { return c.r > 60 && c.r < 160 && c.b - c.r <= 17 && c.b >= c.r; }

TEST(MovingLayersWindow, AMotionLevelShowsItsRoadAndItsPortals) {
  const auto image = shoot(30);
  ASSERT_TRUE(image) << "m3 play 30 --window gave no screenshot";
  // The road from (0,2) into the entrance at (2,2), out of (6,6) to the
  // finish at (8,6): a corner of each cell's piece, beside its stone.
  for (const auto& [x, y] : {std::pair{0, 2}, {1, 2}, {7, 6}})
    EXPECT_TRUE(road(at(*image, x, y, -24, -24))) << "road at " << x << "," << y << ": " << text(at(*image, x, y, -24, -24));
  // Cells off the road keep their blue-grey back.
  EXPECT_FALSE(road(at(*image, 4, 4, -24, -24))) << text(at(*image, 4, 4, -24, -24));
  // The shut entrance: violet, above the stones.
  const Rgb entrance = at(*image, 2, 2, 0, 15);
  EXPECT_GT(entrance.b, entrance.g + 60) << text(entrance);
  EXPECT_GT(entrance.r, entrance.g + 30) << text(entrance);
  // The exit's ring: green-blue.
  const Rgb exit = at(*image, 6, 6, 0, -23);
  EXPECT_GT(exit.g, exit.r + 60) << text(exit);
}

TEST(MovingLayersWindow, AConveyorLevelShowsItsBeltTilesAndPortals) {
  const auto image = shoot(66);
  ASSERT_TRUE(image) << "m3 play 66 --window gave no screenshot";
  // Straight belt cells without ice or colour on them, beside their stones.
  for (const auto& [x, y] : {std::pair{1, 3}, {4, 3}, {3, 5}})
    EXPECT_TRUE(belt(at(*image, x, y, -28, -14))) << "belt at " << x << "," << y << ": " << text(at(*image, x, y, -28, -14));
  EXPECT_FALSE(belt(at(*image, 4, 4, -28, -14))) << "no belt at 4,4: " << text(at(*image, 4, 4, -28, -14));
  // The portals at both ends of the loop: pink rings over the stones (the
  // blend shifts with the stone under the ring; no stone colour is this red
  // with more blue than green).
  for (int y : {3, 5}) {
    const Rgb ring = at(*image, 0, y, 0, -23);
    EXPECT_GT(ring.r, 200) << text(ring);
    EXPECT_GT(ring.b, ring.g + 15) << text(ring);
  }
}

TEST(MovingLayersWindow, ASwapBlockLevelShowsItsWallsOnTheCellsSides) {
  const auto image = shoot(67);
  ASSERT_TRUE(image) << "m3 play 67 --window gave no screenshot";
  auto orange = [](const Rgb& c) { return c.r > 180 && c.r - c.b > 80; };
  // The still fence at (2,2) is walled left and right, the one at (6,6) on top.
  EXPECT_TRUE(orange(at(*image, 2, 2, -32, -20))) << text(at(*image, 2, 2, -32, -20));
  EXPECT_TRUE(orange(at(*image, 2, 2, 32, -20))) << text(at(*image, 2, 2, 32, -20));
  EXPECT_TRUE(orange(at(*image, 6, 6, 20, -32))) << text(at(*image, 6, 6, 20, -32));
  // No wall across the fence's middle.
  EXPECT_FALSE(orange(at(*image, 2, 2, 0, -30))) << text(at(*image, 2, 2, 0, -30));
}

}  // namespace
