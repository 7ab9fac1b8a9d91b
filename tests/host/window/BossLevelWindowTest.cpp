// A boss level in the window with the swap booster used by the title's
// character: after every settled move each plain stone's picture shows what
// the model holds there, and the window's replay text played headless ends
// with the same result.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/host/window/WindowSupport.h"

namespace {

using namespace windowtest;

const auto& BODIES = STONE_BODIES;

// How many of 64 points on rings around the centre show the body colour of
// `symbol`. The boss's held blocker and its throws may cover most of a
// stone, the shine and the marks parts of it; a stone of another kind shows
// none, as no two bodies are within the tolerance of each other.
int bodyPoints(const Image& image, int cx, int cy, char symbol) {
  const std::uint32_t body = BODIES.at(symbol);
  int count = 0;
  for (int r : {4, 8, 12, 16})
    for (int step = 0; step < 16; ++step) {
      const double angle = step * M_PI / 8;
      const std::uint32_t got = rgbAt(image, cx + static_cast<int>(std::lround(r * std::cos(angle))),
                                      cy + static_cast<int>(std::lround(r * std::sin(angle))));
      if (near(got, body, 24)) ++count;
    }
  return count;
}

// How many of 32 directions from (cx, cy) find the light grey of a net's
// ring within 3 pixels of `radius`; directions that leave the picture count
// as none.
int ringHits(const Image& image, int cx, int cy, double radius) {
  int hits = 0;
  for (int step = 0; step < 32; ++step) {
    const double angle = step * M_PI / 16;
    for (double r = radius - 3; r <= radius + 3; r += 1) {
      const int x = cx + static_cast<int>(std::lround(r * std::cos(angle)));
      const int y = cy + static_cast<int>(std::lround(r * std::sin(angle)));
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
      if (near(rgbAt(image, x, y), 0xD8D8D8, 20)) {
        ++hits;
        break;
      }
    }
  }
  return hits;
}

// The boss's throws as m3 reported them.
struct Throw {
  int move = 0;  // the settled board it came after
  std::string shot;
  struct Flying {
    int x, y;
    double scale;
  };
  std::vector<Flying> flying;
  std::vector<std::pair<int, int>> landed;
};

struct BossHand {
  std::map<int, std::pair<int, int>> heldAfter;  // move -> where the held blocker shows
  std::vector<int> moves;                         // every move with a settled board
  std::vector<Throw> throws;
};

BossHand readBossHand(const std::string& path) {
  BossHand hand;
  std::ifstream in(path);
  int move = 0;
  for (std::string line; std::getline(in, line);) {
    int a = 0, b = 0;
    double scale = 0;
    if (line.rfind("settled after move ", 0) == 0) {
      move = std::stoi(line.substr(19));
      // The last board of a move is its picture's.
      hand.heldAfter.erase(move);
      if (hand.moves.empty() || hand.moves.back() != move) hand.moves.push_back(move);
    } else if (std::sscanf(line.c_str(), "held blocker at %d,%d", &a, &b) == 2) {
      hand.heldAfter[move] = {a, b};
    } else if (line.rfind("boss throw ", 0) == 0) {
      hand.throws.push_back({move, "", {}, {}});
    } else if (line.rfind("throw shot: ", 0) == 0 && !hand.throws.empty()) {
      hand.throws.back().shot = line.substr(12);
    } else if (std::sscanf(line.c_str(), "flying at %d,%d scale %lf", &a, &b, &scale) == 3 && !hand.throws.empty()) {
      hand.throws.back().flying.push_back({a, b, scale});
    } else if (std::sscanf(line.c_str(), "boss blocker landed at cell %d,%d", &a, &b) == 2 && !hand.throws.empty()) {
      hand.throws.back().landed.emplace_back(a, b);
    }
  }
  return hand;
}

std::string resultLine(const std::string& out) {
  const std::size_t at = out.rfind("Result: ");
  return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

}  // namespace

TEST(BossLevelWindow, TheBoardFollowsTheModelAndTheReplayEndsAlike) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/boss-level-37.png";
  const std::string out = shot + ".txt", replay = shot + ".replay.txt", replayOut = shot + ".replay.out";
  std::remove(shot.c_str());
  std::filesystem::remove(replay);
  ASSERT_EQ(runDemo(*display,
                    {"play", "37", "--seed", "3", "--window", "--auto-moves", "--frames", "20000", "--swap-booster", "2",
                     "--screenshot", shot, "--out", replay},
                    110, false, out, M3_TEST_M3),
            0)
      << readText(out);
  const std::string window = readText(out);
  EXPECT_NE(window.find("swap booster at "), std::string::npos) << window;
  const std::vector<SettledBoard> boards = readSettledBoards(out);
  ASSERT_GE(boards.size(), 3u) << window;

  int probed = 0, differ = 0;
  for (std::size_t i = 0; i < boards.size(); ++i) {
    const SettledBoard& board = boards[i];
    // The swap booster settles a second time within a move: the move's picture is the last board's.
    if (i + 1 < boards.size() && boards[i + 1].move == board.move) continue;
    const std::string picture = shot.substr(0, shot.size() - 4) + ".move" + std::to_string(board.move) + ".png";
    const std::optional<Image> image = readPng(picture);
    ASSERT_TRUE(image) << "no picture at " << picture;
    const int width = static_cast<int>(board.symbols.front().size()), height = static_cast<int>(board.symbols.size());
    const int originX = (image->width - 64 * width) / 2, originY = (image->height - 64 * height) / 2;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width && x < static_cast<int>(board.symbols[y].size()); ++x) {
        const char symbol = board.symbols[y][x];
        // Plain regular stones only: blockers and bonuses draw over the body.
        if (!BODIES.count(symbol) || board.marks[y][x] != ' ') continue;
        ++probed;
        const int seen = bodyPoints(*image, originX + 64 * x + 32, originY + 64 * y + 32, symbol);
        if (seen < 3) {
          ++differ;
          ADD_FAILURE() << "after move " << board.move << ", cell " << x << "," << y << ": model '" << symbol
                        << "', its colour at " << seen << " of 64 points";
        }
      }
  }
  EXPECT_GT(probed, 20 * static_cast<int>(boards.size())) << "too few plain stones probed";
  EXPECT_EQ(differ, 0);

  // The boss holds the net it is about to throw at its corner of the board
  // (a ring of half a stone's size) and throws it onto the stones it turns:
  // the blocker shows on its way, and each lands on a stone that then has a
  // net.
  const std::string movePicture = shot.substr(0, shot.size() - 4) + ".move";
  const BossHand hand = readBossHand(out);
  ASSERT_FALSE(hand.heldAfter.empty()) << "the boss never held a blocker:\n" << window;
  ASSERT_FALSE(hand.throws.empty()) << window;
  const auto [handX, handY] = hand.heldAfter.begin()->second;
  for (int move : hand.moves) {
    const std::optional<Image> image = readPng(movePicture + std::to_string(move) + ".png");
    ASSERT_TRUE(image) << "move " << move;
    const int hits = ringHits(*image, handX, handY, 16);
    if (hand.heldAfter.count(move)) {
      EXPECT_GE(hits, 16) << "after move " << move << " the held blocker shows at " << handX << "," << handY;
    } else {
      EXPECT_LE(hits, 4) << "after move " << move << " the boss's hand is empty";
    }
  }
  int flightsProbed = 0;
  for (const Throw& thrown : hand.throws) {
    SCOPED_TRACE("throw after move " + std::to_string(thrown.move));
    EXPECT_TRUE(hand.heldAfter.count(thrown.move)) << "a throw takes the blocker the boss held";
    const std::optional<Image> midway = readPng(thrown.shot);
    ASSERT_TRUE(midway) << "no picture of the throw";
    const std::optional<Image> after = readPng(movePicture + std::to_string(thrown.move + 1) + ".png");
    ASSERT_TRUE(after);
    for (const Throw::Flying& f : thrown.flying) {
      const double radius = 32 * f.scale;
      if (f.x < radius || f.y < radius || f.x + radius >= midway->width || f.y + radius >= midway->height) continue;
      ++flightsProbed;
      EXPECT_GE(ringHits(*midway, f.x, f.y, radius), 16) << "the blocker on its way at " << f.x << "," << f.y;
      EXPECT_LE(ringHits(*after, f.x, f.y, radius), 8) << "and gone once it landed, at " << f.x << "," << f.y;
    }
    // 37 throws two nets at a time.
    EXPECT_EQ(thrown.landed.size(), 2u);
    const SettledBoard* next = nullptr;
    for (const SettledBoard& board : boards)
      if (board.move == thrown.move + 1) next = &board;
    ASSERT_NE(next, nullptr);
    for (const auto& [x, y] : thrown.landed)
      EXPECT_EQ(next->marks[y][x], '%') << "the blocker landed on " << x << "," << y << ", which holds no net";
  }
  EXPECT_GT(flightsProbed, 0) << "no blocker was seen on its way";

  ASSERT_EQ(runDemo(*display, {"replay", replay}, 60, false, replayOut, M3_TEST_M3), 0) << readText(replayOut);
  const std::string alone = resultLine(readText(replayOut)), shown = resultLine(window);
  ASSERT_FALSE(shown.empty()) << window;
  // The score and moves of the window's play, as the replay reaches them.
  EXPECT_EQ(shown.substr(0, shown.find(',')), alone.substr(0, alone.find(','))) << shown << " / " << alone;
}
