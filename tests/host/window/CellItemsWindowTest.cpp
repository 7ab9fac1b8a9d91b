// What lies on the cells in a window: `m3 play --window --auto-moves` on
// demo levels with ice, coloured cells and mirrors, a screenshot
// after every settled move, and each cell's corners (which no stone covers)
// probed against the cell layers the model printed for that move: a cell
// holding an item shows something other than the bare tile there, a bare
// cell the tile. Cells whose item a move took away are counted, so the
// pictures before and after a change are both probed.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/host/window/WindowSupport.h"

#ifndef M3_TEST_M3
#error "the cell items window test needs M3_TEST_M3"
#endif
#ifndef M3_TEST_SHOT_DIR
#error "the cell items window test needs M3_TEST_SHOT_DIR"
#endif

namespace {

using namespace windowtest;

// One settled board: its rows ('#' a hole) and the items on each cell.
struct Settled {
  std::vector<std::string> rows;
  std::map<std::pair<int, int>, std::string> items;
};

std::map<int, Settled> readSettled(const std::string& text) {
  std::map<int, Settled> boards;
  std::istringstream in(text);
  int move = -1;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("settled after move ", 0) == 0) {
      move = std::stoi(line.substr(19));
      continue;
    }
    if (move < 0) continue;
    int x = 0, y = 0;
    if (std::sscanf(line.c_str(), "items %d,%d:", &x, &y) == 2) {
      boards[move].items[{x, y}] = line.substr(line.find(':') + 1);
      continue;
    }
    if (line.size() < 5 || line[0] != ' ' || !std::isdigit(static_cast<unsigned char>(line[2]))) continue;
    std::string symbols;
    for (std::size_t at = 5; at < line.size(); at += 3) symbols += line[at];
    boards[move].rows.push_back(symbols);
  }
  return boards;
}

// The four corners of a cell, 7 pixels in: the round and pointed stones'
// pictures leave them free (the orange square's does not: those cells are
// left out), and the items that reach a little over their cell's edge do
// not reach them on the next cell.
std::array<std::uint32_t, 4> corners(const Image& image, int left, int top) {
  return {rgbAt(image, left + 7, top + 7), rgbAt(image, left + 56, top + 7), rgbAt(image, left + 7, top + 56),
          rgbAt(image, left + 56, top + 56)};
}

// Neither a hole nor under an orange square.
bool probed(const Settled& board, int x, int y) { return board.rows[y][x] != '#' && board.rows[y][x] != 'O'; }

struct Case {
  int level;
  const char* item;  // the layer the level must show ("ice", "colour", ...)
  bool changes;      // a move of the seeded player takes some away
};

class CellItemsWindow : public testing::TestWithParam<Case> {};

TEST_P(CellItemsWindow, CellsShowTheirItemsBeforeAndAfterEachMoveAsTheModelHoldsThem) {
  const Case c = GetParam();
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  if (!display) GTEST_SKIP() << "no Xvfb";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/cell-items-level-" + std::to_string(c.level) + ".png";
  const std::string out = shot + ".txt";
  std::remove(shot.c_str());
  ASSERT_EQ(runDemo(*display,
                    {"play", std::to_string(c.level), "--seed", "5", "--window", "--auto-moves", "--frames", "500",
                     "--screenshot", shot},
                    120, false, out, M3_TEST_M3),
            0)
      << "see " << out;
  std::ifstream in(out);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::map<int, Settled> boards = readSettled(text);
  ASSERT_GE(boards.size(), 2u) << "too few settled moves in " << out;

  int withItem = 0, taken = 0;
  const Settled* before = nullptr;
  for (const auto& [move, board] : boards) {
    SCOPED_TRACE("after move " + std::to_string(move));
    const std::string picture = shot.substr(0, shot.size() - 4) + ".move" + std::to_string(move) + ".png";
    const std::optional<Image> image = readPng(picture);
    if (!image) continue;  // the last board, when the frames ran out before its picture
    const int columns = static_cast<int>(board.rows.front().size()), rows = static_cast<int>(board.rows.size());
    const BoardPlace place = boardPlace(text, *image, columns, rows);
    // The bare tiles' corners (light and dark, as a chequer): the most
    // common ones among cells without items.
    std::map<std::array<std::uint32_t, 4>, int> bare[2];
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < columns; ++x)
        if (probed(board, x, y) && !board.items.count({x, y}))
          ++bare[(x + y) % 2][corners(*image, place.originX + 64 * x, place.originY + 64 * y)];
    std::array<std::uint32_t, 4> tile[2]{};
    for (int parity : {0, 1}) {
      ASSERT_FALSE(bare[parity].empty());
      int most = 0;
      for (const auto& [seen, count] : bare[parity])
        if (count > most) most = count, tile[parity] = seen;
    }
    auto differing = [&](int x, int y) {
      const auto seen = corners(*image, place.originX + 64 * x, place.originY + 64 * y);
      int n = 0;
      for (int k = 0; k < 4; ++k) n += !near(seen[k], tile[(x + y) % 2][k], 12);
      return n;
    };
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < columns; ++x) {
        if (!probed(board, x, y)) continue;
        const auto held = board.items.find({x, y});
        const std::string cell = "cell " + std::to_string(x) + "," + std::to_string(y);
        if (held == board.items.end()) {
          EXPECT_LE(differing(x, y), 1) << cell << " holds nothing and shows the bare tile";
          if (before && before->items.count({x, y})) ++taken;
          continue;
        }
        if (held->second.find(c.item) == std::string::npos) continue;
        EXPECT_GE(differing(x, y), 3) << cell << " holds" << held->second;
        ++withItem;
      }
    before = &board;
  }
  EXPECT_GT(withItem, 0) << "no cell with " << c.item << " was probed";
  if (c.changes) { EXPECT_GT(taken, 0) << "no move took an item away"; }
}

INSTANTIATE_TEST_SUITE_P(DemoLevels, CellItemsWindow,
                         testing::Values(Case{4, "ice", true}, Case{18, "colour", false}, Case{53, "mirror", false}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return "Level" + std::to_string(info.param.level) + "_" + info.param.item;
                         });

}  // namespace
