// The special drop views, the climb-out and rune exits and both ends of a
// teleport drawn by `m3 play --window` on the demo levels that hold them,
// probed where they stand. The screenshots stay in the build tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/host/window/WindowSupport.h"

namespace windowtest {
namespace {

struct Probe {
  const char* what;
  int x, y;
  std::function<bool(int r, int g, int b)> colour;
};

// A 7 x 7 demo level in its 512 x 512 window, the board 32 pixels in:
// cell (x, y) spans 32 + 64x to 96 + 64x.
void expectDrawn(int level, const std::vector<Probe>& probes) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/level_" + std::to_string(level) + "_drops_and_exits.png";
  std::remove(shot.c_str());
  ASSERT_EQ(runDemo(*display, {"play", std::to_string(level), "--seed", "5", "--window", "--frames", "60", "--screenshot",
                               shot},
                    90, false, shot + ".txt", M3_TEST_M3),
            0)
      << "m3 play " << level << " --window failed";
  const std::optional<Image> image = readPng(shot);
  ASSERT_TRUE(image) << "no screenshot at " << shot;
  ASSERT_EQ(image->width, 512);
  for (const Probe& probe : probes) {
    const std::uint32_t got = rgbAt(*image, probe.x, probe.y);
    const int r = static_cast<int>(got >> 16 & 0xff), g = static_cast<int>(got >> 8 & 0xff), b = static_cast<int>(got & 0xff);
    EXPECT_TRUE(probe.colour(r, g, b)) << "level " << level << ": " << probe.what << " at " << probe.x << "," << probe.y
                                       << ": " << std::hex << got;
  }
}

// The drop bodies' violet, seen through at their alpha over a stone.
bool violet(int r, int g, int b) { return b > g + 30 && r > g && b > 150; }

TEST(DropAndExitWindow, SpecialDropsAndBothTeleportEndsStandOnTheirCells) {
  expectDrawn(73, {
                      // The poly view's square body on (2, 0), behind the source at (2, 1).
                      {"the poly view's body", 172, 64, violet},
                      // The single source's semicircle at the top of (5, 0).
                      {"the single view's body", 404, 38, violet},
                      // Its first thumbnail: a green stone.
                      {"a green thumbnail", 384, 38, [](int r, int g, int b) { return g > r + 50 && g > b + 50; }},
                      // The front rings: cyan at the entrance (3, 2), pink at the exit (3, 4).
                      {"the teleport entrance", 281, 192, [](int r, int g, int b) { return b > 230 && g > 190 && r < 150; }},
                      {"the teleport exit", 281, 320, [](int r, int g, int b) { return r > 230 && b > 190 && g < 170; }},
                  });
}

TEST(DropAndExitWindow, ClimbOutAndRuneExitsStandOnTheirCells) {
  // Level 55: the shown exit at (3, 0), a green ring around the stone.
  expectDrawn(55, {{"the climb-out exit", 278, 64, [](int r, int g, int b) { return g > r + 40 && g > b + 40; }}});
  // Level 33: the rune exits of the bottom row, teal marks over the stones.
  expectDrawn(33, {{"the rune exit at (0, 6)", 64, 448, [](int r, int g, int b) { return g > 200 && b > 190 && r < 170; }},
                   {"the rune exit at (6, 6)", 448, 448, [](int r, int g, int b) { return g > 200 && b > 190 && r < 170; }}});
}

}  // namespace
}  // namespace windowtest
