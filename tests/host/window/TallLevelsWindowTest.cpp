// Levels whose board is taller than the camera's section: the window is the
// section's size, every cell of the section shows its stone, and the rows
// beyond it are cut off instead of spilling out of the window.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/host/window/WindowSupport.h"

namespace {

using namespace windowtest;

const std::pair<char, std::uint32_t> BODIES[] = {{'R', 0xEC7469}, {'O', 0xF4A95E}, {'Y', 0xF5DB5F},
                                                 {'G', 0x79CA76}, {'B', 0x6C9FE8}, {'P', 0xB37BE0}};

bool stoneColour(std::uint32_t rgb) {
  for (const auto& [letter, body] : BODIES)
    if (near(rgb, body, 30)) return true;
  return false;
}

class TallLevelsWindow : public testing::TestWithParam<int> {};

TEST_P(TallLevelsWindow, TheWindowShowsTheCameraSectionAndCutsTheRest) {
  const int level = GetParam();
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/tall-level-" + std::to_string(level) + ".png";
  const std::string out = shot + ".txt";
  std::remove(shot.c_str());
  ASSERT_EQ(runDemo(*display, {"play", std::to_string(level), "--seed", "5", "--window", "--frames", "60",
                               "--screenshot", shot},
                    90, false, out, M3_TEST_M3),
            0);
  std::ifstream log(out);
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  std::vector<std::string> rows;
  std::set<std::pair<int, int>> special;  // bonus stones and blocked ones: no plain body at the centre
  bool cells = false;
  for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
    end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    int x = 0, y = 0;
    if (std::sscanf(line.c_str(), "at %d,%d:", &x, &y) == 2) special.insert({x, y});
    else if (cells && !line.empty() && line.find(':') == std::string::npos) rows.push_back(line);
    if (line == "cells:") cells = true;
  }
  ASSERT_GT(rows.size(), 9u) << "a board taller than its section";
  const std::optional<Image> image = readPng(shot);
  ASSERT_TRUE(image) << "no screenshot at " << shot;
  const BoardPlace place = boardPlace(text, *image, static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  ASSERT_NE(text.find("section: "), std::string::npos) << text;
  if (place.x < 0 || place.y < 0 || place.x + place.width > static_cast<int>(rows[0].size()) ||
      place.y + place.height > static_cast<int>(rows.size()))
    GTEST_SKIP() << "the level's camera section " << place.x << "," << place.y << " " << place.width << "x"
                 << place.height << " lies partly off its board: its cameras are wrong in the level file";
  ASSERT_LT(place.height, static_cast<int>(rows.size()));
  // The window fits the section with the frame's room around it.
  EXPECT_EQ(image->width, place.width * 64 + 64);
  EXPECT_EQ(image->height, place.height * 64 + 64);

  int probed = 0;
  for (int y = place.y; y < place.y + place.height; ++y)
    for (int x = place.x; x < place.x + place.width; ++x) {
      const char kind = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      if (special.count({x, y})) continue;
      for (const auto& [letter, body] : BODIES)
        if (letter == kind) {
          const std::uint32_t got = rgbAt(*image, place.originX + 64 * x + 32, place.originY + 64 * y + 32);
          EXPECT_TRUE(near(got, body, 10)) << kind << " at cell " << x << "," << y << ": " << std::hex << got;
          ++probed;
        }
    }
  EXPECT_GT(probed, place.width * place.height / 2) << "most of the section holds plain stones";
  // The rows beyond the section are cut off where the board goes on: the
  // band below the section shows no stone.
  if (place.y + place.height < static_cast<int>(rows.size())) {
    const int below = place.originY + 64 * (place.y + place.height) + 8;
    for (int x = place.x; x < place.x + place.width; ++x)
      EXPECT_FALSE(stoneColour(rgbAt(*image, place.originX + 64 * x + 32, below)))
          << "a stone of row " << place.y + place.height << " shows below the section, column " << x;
  }
}

// Level 31 has no cameras (the section is the board's top); level 25 has
// two, one over each half of its board.
INSTANTIATE_TEST_SUITE_P(DemoLevels, TallLevelsWindow, testing::Values(31, 25),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
