// `m3 play --window` on the demo levels with blockers: ink elements and sand
// cover the stone under them (its body colour does not show at the
// cell's centre), and a net's ring shows beside the stone it holds. The PNGs
// stay in the build tree's screenshot folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/host/window/WindowSupport.h"

#ifndef M3_TEST_M3
#error "the blocker overlays window test needs M3_TEST_M3"
#endif
#ifndef M3_TEST_SHOT_DIR
#error "the blocker overlays window test needs M3_TEST_SHOT_DIR"
#endif

namespace {

using namespace windowtest;

// Packed as 0xRRGGBB. A covered cell must match none of these, so the test needs no knowledge of
// which stone lies under the overlay.
const std::uint32_t REGULAR_BODIES[] = {0xEC7469, 0xF4A95E, 0xF5DB5F, 0x79CA76, 0x6C9FE8, 0xB37BE0};

struct Level {
  int number;
  // The same text builds the search tag in the log and the name of the test case.
  const char* blocker;  // as m3 lists it: "net", "amber", "sand", "ink"
};

class BlockerOverlaysWindow : public testing::TestWithParam<Level> {};

TEST_P(BlockerOverlaysWindow, TheOverlayIsDrawnOverItsStone) {
  const Level& level = GetParam();
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string shot =
      std::string(M3_TEST_SHOT_DIR) + "/blocker-overlays-level-" + std::to_string(level.number) + ".png";
  const std::string out = shot + ".txt";
  // A picture left by an earlier run would otherwise pass for this run's result.
  std::remove(shot.c_str());
  ASSERT_EQ(runDemo(*display, {"play", std::to_string(level.number), "--seed", "5", "--window", "--frames", "60",
                               "--screenshot", shot},
                    90, false, out, M3_TEST_M3),
            0)
      << "m3 play --window failed";
  const std::optional<Image> image = readPng(shot);
  ASSERT_TRUE(image) << "no screenshot at " << shot;

  std::ifstream log(out);
  std::vector<std::string> rows;
  std::vector<std::pair<int, int>> covered;
  // The leading space and the equals sign make the tag match a whole key, not the tail of a longer
  // word.
  const std::string tag = std::string(" ") + level.blocker + "=";
  bool cells = false;
  for (std::string line; std::getline(log, line);) {
    if (line.rfind("at ", 0) == 0) {
      if (line.find(tag) == std::string::npos) continue;
      int x = 0, y = 0;
      char comma = 0;
      // For "at 3,4: red net=1" the stream starts at "3,4:", so x becomes 3, the comma is
      // swallowed and y becomes 4.
      std::istringstream in(line.substr(3));
      in >> x >> comma >> y;
      covered.emplace_back(x, y);
    } else if (cells && !line.empty() && line.find(':') == std::string::npos) {
      rows.push_back(line);
    }
    // Set after the checks above, so board rows are collected only from the following line on.
    if (line == "cells:") cells = true;
  }
  ASSERT_FALSE(rows.empty());
  // With no covered cell the loop below would check nothing and the test would pass.
  ASSERT_FALSE(covered.empty()) << "the level lists no stone under " << level.blocker;
  // Cells are 64 pixels wide and the board is centred: 9 columns in a picture 1280 wide start at
  // (1280 - 576) / 2 = 352. Reading rows[0] relies on the check that rows is not empty.
  const int originX = (image->width - 64 * static_cast<int>(rows[0].size())) / 2;
  const int originY = (image->height - 64 * static_cast<int>(rows.size())) / 2;
  const bool ring = std::string(level.blocker) == "net";
  for (const auto& [x, y] : covered) {
    // The net is probed 26 pixels right of the centre, 58 pixels into the 64 pixel cell, where its
    // ring runs; the other overlays at the centre itself.
    const int px = originX + 64 * x + 32 + (ring ? 26 : 0), py = originY + 64 * y + 32;
    const std::uint32_t got = rgbAt(*image, px, py);
    const std::string where = std::string(level.blocker) + " at cell " + std::to_string(x) + "," + std::to_string(y);
    if (ring) { EXPECT_TRUE(near(got, 0xDEDEDE, 12)) << where << ": " << std::hex << got; }
    for (std::uint32_t body : REGULAR_BODIES) EXPECT_FALSE(near(got, body, 30)) << where << " shows the stone";
  }
}

// Cases are named by blocker, so a second level with the same blocker would need another naming
// scheme, as gtest demands unique names.
INSTANTIATE_TEST_SUITE_P(DemoLevels, BlockerOverlaysWindow,
                         testing::Values(Level{7, "net"}, Level{46, "ink"}, Level{49, "sand"}),
                         [](const testing::TestParamInfo<Level>& info) { return std::string(info.param.blocker); });

}  // namespace
