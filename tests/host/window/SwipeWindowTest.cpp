// The chain drag on screen: `m3 play --window` holds a chain (the hidden
// --hold-chain) and the screenshot shows its lines between consecutive chain
// stones, nothing of the kind elsewhere, and the stones that cannot join
// dimmed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "WindowSupport.h"

namespace {

using namespace windowtest;

// The line's fill and its bright core, as drawn.
constexpr std::uint32_t LINE_FILL = 0xEDE5B5;
constexpr std::uint32_t LINE_CORE = 0xFAF8EB;
// Stone bodies at their centres, lit.
const std::pair<char, std::uint32_t> BODIES[] = {{'R', 0xEC7469}, {'O', 0xF4A95E}, {'Y', 0xF5DB5F},
                                                 {'G', 0x79CA76}, {'B', 0x6C9FE8}, {'P', 0xB37BE0}};

struct Cell {
  int x, y;
  bool operator==(const Cell&) const = default;
};

// Whether a line pixel lies across the middle of the segment between two
// cells' centres (the stones lie over its ends).
bool lineBetween(const Image& image, int origin, Cell a, Cell b) {
  const float mx = origin + 32 * (a.x + b.x) + 32.0f, my = origin + 32 * (a.y + b.y) + 32.0f;
  const float dx = static_cast<float>(b.x - a.x), dy = static_cast<float>(b.y - a.y);
  const float length = std::hypot(dx, dy);
  for (int offset = -18; offset <= 18; ++offset) {
    const int px = static_cast<int>(std::lround(mx - dy / length * offset));
    const int py = static_cast<int>(std::lround(my + dx / length * offset));
    const std::uint32_t got = rgbAt(image, px, py);
    if (near(got, LINE_FILL, 24) || near(got, LINE_CORE, 16)) return true;
  }
  return false;
}

TEST(SwipeWindow, AHeldChainShowsItsLinesAndDimsTheStonesThatCannotJoin) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/swipe-chain-level3.png";
  const std::string out = shot + ".txt";
  std::remove(shot.c_str());
  // Level 3 settles at once (level 13, whose chests deal the chain's start
  // stones, runs its opening for some seconds first); the 8 x 8 board stands
  // 32 pixels in from each side.
  ASSERT_EQ(runDemo(*display, {"play", "3", "--seed", "5", "--window", "--frames", "90", "--hold-chain", "--screenshot",
                               shot},
                    90, false, out, M3_TEST_M3),
            0)
      << "m3 play --window --hold-chain failed";
  const std::optional<Image> image = readPng(shot);
  ASSERT_TRUE(image) << "no screenshot at " << shot;
  std::ifstream log(out);
  std::vector<std::string> rows;
  std::vector<Cell> chain;
  bool cells = false;
  for (std::string line; std::getline(log, line);) {
    if (line.rfind("chain: ", 0) == 0) {
      std::istringstream in(line.substr(7));
      for (std::string pair; in >> pair;) {
        const auto comma = pair.find(',');
        ASSERT_NE(comma, std::string::npos) << line;
        chain.push_back({std::stoi(pair.substr(0, comma)), std::stoi(pair.substr(comma + 1))});
      }
    }
    if (cells && !line.empty() && line.find(':') == std::string::npos) rows.push_back(line);
    if (line == "cells:") cells = true;
  }
  ASSERT_EQ(rows.size(), 8u);
  ASSERT_GE(chain.size(), 3u) << "no chain was held";
  const int origin = 32;
  auto kindAt = [&](Cell c) { return rows[static_cast<std::size_t>(c.y)][static_cast<std::size_t>(c.x)]; };
  auto bodyOf = [](char kind) -> std::optional<std::uint32_t> {
    for (const auto& [letter, body] : BODIES)
      if (letter == kind) return body;
    return std::nullopt;
  };

  // The lines lie under the stones: between two enlarged side-by-side
  // stones nothing of a line may show, but across a diagonal step its middle
  // lies at the cells' shared corner, in the open.
  int diagonals = 0;
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    if (chain[i].x == chain[i + 1].x || chain[i].y == chain[i + 1].y) continue;
    ++diagonals;
    EXPECT_TRUE(lineBetween(*image, origin, chain[i], chain[i + 1]))
        << "no line between " << chain[i].x << "," << chain[i].y << " and " << chain[i + 1].x << "," << chain[i + 1].y;
  }
  EXPECT_GT(diagonals, 0) << "the held chain has no diagonal step to look at";
  // No line between neighbours outside the chain.
  auto inChain = [&](Cell c) { return std::find(chain.begin(), chain.end(), c) != chain.end(); };
  int controls = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x + 1 < 8; ++x) {
      const Cell a{x, y}, b{x + 1, y};
      if (inChain(a) || inChain(b) || kindAt(a) == '#' || kindAt(b) == '#') continue;
      ++controls;
      EXPECT_FALSE(lineBetween(*image, origin, a, b)) << "a line between " << x << "," << y << " and its right neighbour";
    }
  EXPECT_GT(controls, 20);

  // Chain stones stay lit; a stone of another kind than the chained ones can
  // never join: it is dimmed.
  const char chainKind = kindAt(chain[1]);
  int dimmed = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const Cell c{x, y};
      const std::optional<std::uint32_t> body = bodyOf(kindAt(c));
      if (!body) continue;
      const std::uint32_t got = rgbAt(*image, origin + 64 * x + 32, origin + 64 * y + 32);
      if (inChain(c)) {
        EXPECT_TRUE(near(got, *body, 12)) << "chain stone at " << x << "," << y << ": " << std::hex << got;
      } else if (kindAt(c) != chainKind) {
        ++dimmed;
        EXPECT_FALSE(near(got, *body, 40)) << "lit stone that cannot join at " << x << "," << y << ": " << std::hex << got;
      }
    }
  EXPECT_GT(dimmed, 20);
}

}  // namespace
