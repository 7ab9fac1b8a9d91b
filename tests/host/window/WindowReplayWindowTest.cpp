// A level played in the window and its replay text played back by
// `m3 replay` headless reach the same board after every move and the same
// result: with start boosters, with the swap booster used, with the wand
// used by mouse on the board screen (spent as the game server spends it), on the
// mechanics' demo levels, whose steps wait for pictures in the window, and
// on the demo levels whose motion stones pass portals and whose platforms
// move, and on the boss levels: every demo level of those mechanics and
// every boss demo level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/host/window/WindowSupport.h"

namespace {

using namespace windowtest;

// Every board printed, in order: its column numbers and its rows.
std::vector<std::string> boards(const std::string& out) {
  std::vector<std::string> found;
  for (std::size_t at = out.find("     0  1"); at != std::string::npos; at = out.find("     0  1", at)) {
    std::size_t end = out.find('\n', at) + 1;
    while (end + 3 < out.size() && out[end + 2] >= '0' && out[end + 2] <= '9') end = out.find('\n', end) + 1;
    found.push_back(out.substr(at, end - at));
    at = end;
  }
  return found;
}

// "won, score 123" and "N moves used" of the result line.
std::string outcome(const std::string& out) {
  const std::size_t at = out.rfind("Result: ");
  if (at == std::string::npos) return "";
  const std::string line = out.substr(at, out.find('\n', at) - at);
  const std::size_t score = line.find(", ", line.find("score"));
  const std::size_t moves = line.rfind(", ");
  return line.substr(0, score) + line.substr(moves);
}

struct Case {
  const char* name;
  std::vector<std::string> extra;
  bool swapBooster;
  int level = 1;
  int seed = 4;
  // Boards the window shows at the least (short levels end early).
  std::size_t boards = 10;
  // A line the window prints when what the case is about happened.
  const char* shows = nullptr;
};

class WindowReplayWindow : public testing::TestWithParam<Case> {};

TEST_P(WindowReplayWindow, TheReplayPlaysTheWindowsGameMoveByMove) {
  const Case& c = GetParam();
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string stem = std::string(M3_TEST_SHOT_DIR) + "/window-replay-" + c.name;
  const std::string replay = stem + ".txt", windowOut = stem + ".window.out", replayOut = stem + ".replay.out";
  std::filesystem::remove(replay);
  // Nothing here looks at the pictures: the window draws one frame in ten
  // and runs every frame's steps, which keeps the longest games inside the
  // suite's time.
  std::vector<std::string> args{"play",         std::to_string(c.level),
                                "--seed",       std::to_string(c.seed),
                                "--window",     "--window-size",
                                "128x128",      "--auto-moves",
                                "--fixed-frames", "--draw-every",
                                "10",           "--frames",
                                "30000",        "--out",
                                replay};
  args.insert(args.end(), c.extra.begin(), c.extra.end());
  ASSERT_EQ(runDemo(*display, args, 110, false, windowOut, M3_TEST_M3), 0) << readText(windowOut);
  ASSERT_EQ(runDemo(*display, {"replay", replay}, 60, false, replayOut, M3_TEST_M3), 0) << readText(replayOut);

  const std::string window = readText(windowOut), headless = readText(replayOut);
  ASSERT_NE(outcome(window), "") << window;
  EXPECT_EQ(outcome(window), outcome(headless));
  // The window shows the board once the model rests after each move; the
  // replay at every cascade end, which may come more often: each board of
  // the window is one of the replay's, in order. The window stops during
  // the bonus play-out, so its boards count up to the move that decided
  // the level; the result covers the rest.
  const std::vector<std::string> shown = boards(window.substr(0, window.find("Result: "))),
                                 replayed = boards(headless);
  ASSERT_GE(shown.size(), c.boards) << window;
  std::size_t at = 0;
  // The first board, before any move, has a replay board only when the
  // start boosters played a cycle.
  for (std::size_t i = 1; i < shown.size(); ++i) {
    while (at < replayed.size() && replayed[at] != shown[i]) ++at;
    ASSERT_LT(at, replayed.size()) << "board " << i << " of the window is not the replay's:\n" << shown[i];
    ++at;
  }
  // What the case is about happened, and the replay holds it.
  const std::string text = readText(replay);
  if (c.swapBooster) {
    EXPECT_NE(window.find("swap booster at "), std::string::npos) << window;
    EXPECT_NE(text.find(";3,2,"), std::string::npos) << "the swap booster's record: " << text;
  } else if (c.shows) {
    EXPECT_NE(window.find(c.shows), std::string::npos) << window;
  } else if (!c.extra.empty()) {
    EXPECT_EQ(shown.front(), replayed.front()) << "the board after the start boosters";
    EXPECT_EQ(text.substr(0, text.find(';')), "1,0,4,0,0,1,1,1,0,-1") << "the header's three start boosters";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Games, WindowReplayWindow,
    testing::Values(Case{"StartBoosters", {"--boosters", "makeSuper,makeIceCream,explodeSquare"}, false},
                    Case{"SwapBooster", {"--swap-booster", "2"}, true},
                    Case{"WandByMouse",
                         {"--board-screen", "--wand-tap", "--window-size", "1280x720"},
                         false, 1, 4, 10, "wand used: stone gone, count after: 2"},
                    // Chests, flowers, ghosts, ink elements, inkwells, climbers, belts, swap blocks.
                    Case{"Chests", {}, false, 13}, Case{"Flowers", {}, false, 21}, Case{"Ghosts", {}, false, 23},
                    Case{"InkElements", {}, false, 46}, Case{"Inkwells", {}, false, 47, 4, 3},
                    Case{"Climbers", {}, false, 55}, Case{"Belts", {}, false, 68, 3}, Case{"SwapBlocks", {}, false, 67},
                    Case{"MotionPortals", {}, false, 30}, Case{"Platforms", {}, false, 62},
                    // The boss throws blockers onto stones and changes its stage.
                    Case{"Boss", {}, false, 37, 3},
                    // Every other demo level of those mechanics, each its own entry of the suite.
                    Case{"ChestsOfBonuses", {}, false, 14}, Case{"ChestsOfRunes", {}, false, 15},
                    Case{"ChestsOfGhostsAndFlowers", {}, false, 16}, Case{"ChestsOfLight", {}, false, 17},
                    Case{"ChestInTheDark", {}, false, 19}, Case{"ChestsOverALitBoard", {}, false, 20},
                    Case{"ChestsGhostsAndColours", {}, false, 69}, Case{"OpenPetals", {}, false, 22},
                    Case{"RestlessGhosts", {}, false, 24}, Case{"TallHaunt", {}, false, 25},
                    Case{"HauntedGreenhouse", {}, false, 28}, Case{"MotionRoad", {}, false, 29},
                    Case{"MotionTallPortal", {}, false, 31}, Case{"MotionCrossingRoads", {}, false, 32},
                    Case{"InkSoaks", {}, false, 45}, Case{"InkwellsTakeKeys", {}, false, 48},
                    Case{"ClimberRoads", {}, false, 56}, Case{"BeltThroughPortals", {}, false, 66, 2}, Case{"PlatformsWithoutCollision", {}, false, 61},
                    Case{"CollidingPlatforms", {}, false, 63}, Case{"PlatformsOnMatches", {}, false, 64},
                    Case{"PlatformsOnMatchesAndPairs", {}, false, 65}, Case{"SpecialDropsAndTeleport", {}, false, 73},
                    // The other boss fights and the levels against the computer opponent.
                    Case{"BossCycleAmber", {}, false, 38}, Case{"BossRandomIce", {}, false, 39},
                    Case{"BossSand", {}, false, 40}, Case{"OpponentQueueWater", {}, false, 41},
                    Case{"OpponentWeightedInk", {}, false, 42, 4, 5}, Case{"OpponentColoursInkwells", {}, false, 43, 4, 5},
                    Case{"OpponentStillFlowers", {}, false, 44}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
