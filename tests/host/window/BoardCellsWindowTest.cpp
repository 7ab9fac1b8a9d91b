// `m3 play --window` on demo levels of many stone kinds: the board stands
// centred in the window and every cell shows the colour of the stone the
// model holds there (m3 prints the model's cells for the last frame), a
// bonus stone its white mark, and a cell without a stone picture (an empty
// column) none of the stones' colours. The headless twin is
// tests/vantrel/boardview/BoardCellsDrawnTest.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/host/window/WindowSupport.h"

#ifndef M3_TEST_M3
#error "the board cells window test needs M3_TEST_M3"
#endif
#ifndef M3_TEST_SHOT_DIR
#error "the board cells window test needs M3_TEST_SHOT_DIR"
#endif

namespace {

using namespace windowtest;

// What a stone's picture shows 8 pixels right of and below its centre,
// away from the shine (upper left) and the bonus marks.
const std::map<std::string, std::uint32_t> BODIES = {
    {"red", 0xEA665E},   {"orange", 0xF3A04D}, {"yellow", 0xF4D74F}, {"green", 0x6BC468},
    {"blue", 0x5D95E5},  {"purple", 0xAC6EDD}, {"plate", 0xD0D3D6},  {"ghost", 0xECF1F9},
    {"glass", 0xD7F2FF}, {"horn", 0xB99534},   {"chest", 0x9F764F}};
const std::map<char, std::string> LETTERS = {{'R', "red"},    {'O', "orange"}, {'Y', "yellow"},
                                             {'G', "green"},  {'B', "blue"},   {'P', "purple"}};
// The bonuses that carry a white mark.
const char* const MARKED[] = {"effect_vertical", "effect_horizontal", "effect_bomb", "effect_square", "effect_super",
                              "effect_diagonal_cross"};

// One cell as m3 printed the model's board.
struct Held {
  std::string kind;  // "" for a cell without a stone
  std::string effect;
  bool blocked = false;
};

struct Printed {
  int columns = 0, rows = 0;
  std::map<std::pair<int, int>, Held> cells;
};

Printed readCells(const std::string& text) {
  Printed printed;
  std::istringstream in(text);
  std::string line;
  bool inCells = false;
  int y = 0;
  while (std::getline(in, line)) {
    if (line == "cells:") {
      inCells = true;
      continue;
    }
    if (inCells && !line.empty() && line.rfind("at ", 0) != 0) {
      printed.columns = static_cast<int>(line.size());
      for (int x = 0; x < printed.columns; ++x) {
        const char c = line[static_cast<std::size_t>(x)];
        if (c == '#') continue;
        Held held;
        if (LETTERS.count(c)) held.kind = LETTERS.at(c);
        printed.cells[{x, y}] = held;
      }
      ++y;
      continue;
    }
    inCells = false;
    int x = 0, cy = 0;
    char kind[64] = {0};
    if (std::sscanf(line.c_str(), "at %d,%d: %63s", &x, &cy, kind) != 3) continue;
    Held& held = printed.cells[{x, cy}];
    held.kind = kind;
    std::istringstream rest(line.substr(line.find(kind) + std::string(kind).size()));
    for (std::string word; rest >> word;) {
      if (word.rfind("effect=", 0) == 0) held.effect = word.substr(7);
      if (word.rfind("net=", 0) == 0 || word.rfind("amber=", 0) == 0 || word.rfind("sand=", 0) == 0 ||
          word.rfind("ink=", 0) == 0)
        held.blocked = true;
    }
  }
  printed.rows = y;
  return printed;
}

// The body colour nearest to the pixel, or "" when none is close.
std::string bodyAt(const Image& image, int x, int y) {
  const std::uint32_t got = rgbAt(image, x, y);
  for (const auto& [kind, colour] : BODIES)
    if (near(got, colour, 10)) return kind;
  return {};
}

bool markNear(const Image& image, int cx, int cy) {
  for (int r : {4, 8, 12, 16})
    for (int dx = -r; dx <= r; dx += 2)
      for (int dy : {-r, r})
        if (near(rgbAt(image, cx + dx, cy + dy), 0xFFFFFF, 8) || near(rgbAt(image, cx + dy, cy + dx), 0xFFFFFF, 8))
          return true;
  return false;
}

struct Level {
  int number, seed;
  // Kinds that must be among the probed cells ("mark": a bonus's mark).
  std::vector<std::string> shows;
};

class BoardCellsWindow : public testing::TestWithParam<Level> {};

TEST_P(BoardCellsWindow, EveryCellShowsTheStoneTheModelHoldsThere) {
  const Level& level = GetParam();
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  if (!display) GTEST_SKIP() << "no Xvfb";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/board-cells-level-" + std::to_string(level.number) + ".png";
  const std::string out = shot + ".txt";
  std::remove(shot.c_str());
  ASSERT_EQ(runDemo(*display,
                    {"play", std::to_string(level.number), "--seed", std::to_string(level.seed), "--window", "--frames",
                     "20", "--screenshot", shot},
                    120, false, out, M3_TEST_M3),
            0)
      << "m3 play --window failed; see " << out;
  std::ifstream in(out);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const Printed printed = readCells(text);
  ASSERT_GT(printed.rows, 0) << "no cells in " << out;
  const std::optional<Image> image = readPng(shot);
  ASSERT_TRUE(image) << shot;
  const BoardPlace place = boardPlace(text, *image, printed.columns, printed.rows);

  std::map<std::string, int> probed;
  int marks = 0, bare = 0;
  for (const auto& [at, held] : printed.cells) {
    const auto [x, y] = at;
    if (x < place.x || x >= place.x + place.width || y < place.y || y >= place.y + place.height) continue;
    if (held.blocked) continue;  // the overlay covers the body
    const int cx = place.originX + x * 64 + 32, cy = place.originY + y * 64 + 32;
    SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y) + " " + held.kind + " " + held.effect);
    if (held.kind == "empty_column" || held.kind.empty()) {
      EXPECT_EQ(bodyAt(*image, cx + 8, cy + 8), "") << "no stone's colour where none stands";
      ++bare;
      continue;
    }
    if (!BODIES.count(held.kind)) continue;
    EXPECT_EQ(bodyAt(*image, cx + 8, cy + 8), held.kind);
    ++probed[held.kind];
    for (const char* effect : MARKED)
      if (held.effect == effect) {
        EXPECT_TRUE(markNear(*image, cx, cy)) << "the bonus mark";
        ++marks;
      }
  }
  probed["mark"] = marks;
  probed["empty_column"] += bare;
  for (const std::string& kind : level.shows) EXPECT_GT(probed[kind], 0) << kind;
  int total = 0;
  for (const auto& [kind, count] : probed)
    if (kind != "mark") total += count;
  EXPECT_GE(total, place.width * place.height / 2) << "most cells are probed";
}

// A window of a given size: the board is scaled to fit it and centred, and
// every cell still shows its stone.
TEST(BoardCellsWindowSizes, TheBoardIsScaledToFitAndCentredInALandscapeAndAPortraitWindow) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  if (!display) GTEST_SKIP() << "no Xvfb";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  struct Size {
    const char* name;
    int width, height;
  };
  for (const Size size : {Size{"landscape", 1280, 720}, Size{"portrait", 540, 960}}) {
    SCOPED_TRACE(size.name);
    const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/board-cells-" + size.name + ".png";
    const std::string out = shot + ".txt";
    std::remove(shot.c_str());
    ASSERT_EQ(runDemo(*display,
                      {"play", "4", "--seed", "1", "--window", "--window-size",
                       std::to_string(size.width) + "x" + std::to_string(size.height), "--frames", "20", "--screenshot",
                       shot},
                      120, false, out, M3_TEST_M3),
              0)
        << "see " << out;
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Printed printed = readCells(text);
    const std::optional<Image> image = readPng(shot);
    ASSERT_TRUE(image) << shot;
    EXPECT_EQ(image->width, size.width);
    EXPECT_EQ(image->height, size.height);
    float scale = 0;
    const std::size_t at = text.find("board scale ");
    ASSERT_NE(at, std::string::npos) << out;
    std::sscanf(text.c_str() + at, "board scale %f", &scale);
    const BoardPlace place = boardPlace(text, *image, printed.columns, printed.rows);
    const float side = 64 * scale;
    // Fits, and fills most of the side that limits it.
    EXPECT_LE(place.width * side, size.width);
    EXPECT_LE(place.height * side, size.height);
    EXPECT_GE(std::max(place.width * side / size.width, place.height * side / size.height), 0.8f);
    int probed = 0;
    for (const auto& [cell, held] : printed.cells) {
      const auto [x, y] = cell;
      if (!BODIES.count(held.kind) || held.blocked) continue;
      // Centred: the section's middle is the window's.
      const float cx = size.width / 2.0f + side * (x - place.x - place.width / 2.0f + 0.5f);
      const float cy = size.height / 2.0f + side * (y - place.y - place.height / 2.0f + 0.5f);
      SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y) + " " + held.kind);
      EXPECT_EQ(bodyAt(*image, static_cast<int>(cx + 8 * scale), static_cast<int>(cy + 8 * scale)), held.kind);
      ++probed;
    }
    EXPECT_GE(probed, place.width * place.height / 2);
  }
}

INSTANTIATE_TEST_SUITE_P(DemoLevels, BoardCellsWindow,
                         testing::Values(Level{4, 1, {"red", "orange", "yellow", "green", "blue"}},
                                         Level{12, 1, {"purple", "plate"}}, Level{28, 1, {"ghost", "glass", "horn", "mark"}},
                                         Level{34, 1, {"empty_column", "mark"}}, Level{69, 1, {"chest", "ghost"}}),
                         [](const testing::TestParamInfo<Level>& info) {
                           return "Level" + std::to_string(info.param.number);
                         });

}  // namespace
