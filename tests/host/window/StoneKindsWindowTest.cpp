// `m3 play --window` on demo levels of the other stone kinds: each chest,
// ghost and flower shows its own form's colour where a regular stone would
// show its body, and a net is drawn over the stones it holds. The PNGs stay
// in the build tree's screenshot folder for a developer to look at.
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
#error "the stone kinds window test needs M3_TEST_M3"
#endif
#ifndef M3_TEST_SHOT_DIR
#error "the stone kinds window test needs M3_TEST_SHOT_DIR"
#endif

namespace {

using namespace windowtest;

// The regular stones' body colours at their centre, as the board draws them.
const std::uint32_t REGULAR_BODIES[] = {0xEC7469, 0xF4A95E, 0xF5DB5F, 0x79CA76, 0x6C9FE8, 0xB37BE0};

// Where to look on a cell (from its centre) and what shows there.
struct Probe {
  const char* what;  // a stone kind, or "net" for a stone under a net
  int dx, dy;
  std::uint32_t colour;
};

const Probe PROBES[] = {
    {"chest", 0, 14, 0xA07851},   // the brown box below its gold band
    {"ghost", 0, 0, 0xEEF2FA},    // the pale drop between its eyes
    {"flower", -12, -12, 0xFFBDE4},  // the pink disc between the petals
    {"flower", 0, 0, 0xC36A9F},    // the dark heart
    {"net", 26, 0, 0xDEDEDE},      // the net's ring, right of the stone
};

struct Level {
  int number;
  std::vector<std::string> shows;  // what must be found at least once
};

struct Shown {
  int x, y;
  std::string kind;
  bool net;
};

class StoneKindsWindow : public testing::TestWithParam<Level> {};

TEST_P(StoneKindsWindow, EachKindShowsItsOwnFormAndColour) {
  const Level& level = GetParam();
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/stone-kinds-level-" + std::to_string(level.number) + ".png";
  const std::string out = shot + ".txt";
  std::remove(shot.c_str());
  ASSERT_EQ(runDemo(*display, {"play", std::to_string(level.number), "--seed", "5", "--window", "--frames", "60",
                               "--screenshot", shot},
                    90, false, out, M3_TEST_M3),
            0)
      << "m3 play --window failed";
  const std::optional<Image> image = readPng(shot);
  ASSERT_TRUE(image) << "no screenshot at " << shot;

  // The board's rows (after "cells:") and the listed stones ("at x,y: kind net=1").
  std::ifstream log(out);
  std::vector<std::string> rows;
  std::vector<Shown> stones;
  bool cells = false;
  for (std::string line; std::getline(log, line);) {
    if (line.rfind("at ", 0) == 0) {
      Shown s{};
      char comma = 0, colon = 0;
      std::istringstream in(line.substr(3));
      in >> s.x >> comma >> s.y >> colon >> s.kind;
      s.net = line.find(" net=") != std::string::npos;
      stones.push_back(s);
    } else if (cells && !line.empty() && line.find(':') == std::string::npos) {
      rows.push_back(line);
    }
    if (line == "cells:") cells = true;
  }
  ASSERT_FALSE(rows.empty());
  ASSERT_FALSE(stones.empty()) << "the level lists no stone of another kind";
  // The board sits in the middle of the window.
  const int originX = (image->width - 64 * static_cast<int>(rows[0].size())) / 2;
  const int originY = (image->height - 64 * static_cast<int>(rows.size())) / 2;

  std::map<std::string, int> checked;
  for (const Shown& stone : stones)
    for (const Probe& probe : PROBES) {
      if (probe.what != stone.kind && !(stone.net && std::string(probe.what) == "net")) continue;
      const int px = originX + 64 * stone.x + 32 + probe.dx, py = originY + 64 * stone.y + 32 + probe.dy;
      const std::uint32_t got = rgbAt(*image, px, py);
      const std::string where = std::string(probe.what) + " at cell " + std::to_string(stone.x) + "," +
                                std::to_string(stone.y) + " pixel " + std::to_string(px) + "," + std::to_string(py);
      EXPECT_TRUE(near(got, probe.colour, 12)) << where << ": " << std::hex << got << " for " << probe.colour;
      for (std::uint32_t body : REGULAR_BODIES) EXPECT_FALSE(near(got, body, 30)) << where << " looks regular";
      ++checked[probe.what];
    }
  for (const std::string& what : level.shows) EXPECT_GT(checked[what], 0) << "no " << what << " was probed";
}

INSTANTIATE_TEST_SUITE_P(DemoLevels, StoneKindsWindow,
                         testing::Values(Level{69, {"chest", "ghost"}}, Level{21, {"flower"}}, Level{7, {"net"}}),
                         [](const testing::TestParamInfo<Level>& info) {
                           return "Level" + std::to_string(info.param.number);
                         });

}  // namespace
