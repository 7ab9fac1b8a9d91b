// The board screen around the board in m3's window: its panels drawn where
// the screen printed them, the board on the screen's field anchor, the
// level info panel with and without goals, the wand used by mouse, and a
// computer-opponent level with its own screen.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/host/window/WindowSupport.h"

namespace {

using namespace windowtest;

// The window's clear colour (0.09, 0.09, 0.14).
constexpr std::uint32_t CLEAR = 0x171724;

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  bool found = false;
};

// A "panel NAME: X,Y WxH" line of m3's output.
Box panel(const std::string& out, const std::string& name) {
  Box box;
  const std::size_t at = out.find("panel " + name + ": ");
  if (at == std::string::npos) return box;
  box.found = std::sscanf(out.c_str() + at + 8 + name.size(), "%d,%d %dx%d", &box.x, &box.y, &box.width, &box.height) == 4;
  return box;
}

std::optional<std::pair<int, int>> pointAfter(const std::string& out, const std::string& label) {
  const std::size_t at = out.find(label);
  int x = 0, y = 0;
  if (at == std::string::npos || std::sscanf(out.c_str() + at + label.size(), "%d,%d", &x, &y) != 2) return std::nullopt;
  return std::make_pair(x, y);
}

// How many pixels of the box show the colour.
int boxPixels(const Image& image, int x0, int y0, int width, int height, std::uint32_t colour, int tolerance) {
  int count = 0;
  for (int y = y0; y < y0 + height; ++y)
    for (int x = x0; x < x0 + width; ++x)
      if (near(rgbAt(image, x, y), colour, tolerance)) ++count;
  return count;
}

// How many of 16 points on a ring around the centre show the colour.
int ringPoints(const Image& image, int cx, int cy, int radius, std::uint32_t colour, int tolerance) {
  int count = 0;
  for (int step = 0; step < 16; ++step) {
    const double angle = step * M_PI / 8;
    if (near(rgbAt(image, cx + static_cast<int>(std::lround(radius * std::cos(angle))),
                   cy + static_cast<int>(std::lround(radius * std::sin(angle)))),
             colour, tolerance))
      ++count;
  }
  return count;
}

struct Shown {
  std::string out;
  std::optional<Image> image;
};

Shown showLevel(const std::string& display, int level, const std::vector<std::string>& more = {}) {
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/board-screen-" + std::to_string(level) + ".png";
  const std::string text = shot + ".txt";
  std::remove(shot.c_str());
  std::vector<std::string> args = {"play",         std::to_string(level), "--seed",   "3",          "--window",
                                   "--board-screen", "--fixed-frames",     "--frames", "90",         "--screenshot",
                                   shot};
  args.insert(args.end(), more.begin(), more.end());
  const int code = runDemo(display, args, 90, false, text, M3_TEST_M3);
  Shown shown{readText(text), readPng(shot)};
  EXPECT_EQ(code, 0) << shown.out;
  return shown;
}

}  // namespace

TEST(BoardScreenWindow, ThePanelsStandAroundTheBoardOnTheFieldAnchor) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  const Shown shown = showLevel(*display, 1);
  const std::string& out = shown.out;
  ASSERT_TRUE(shown.image) << out;
  const Image& image = *shown.image;
  EXPECT_EQ(image.width, 1280) << "the screens' design size is the window's";
  EXPECT_EQ(image.height, 720);
  EXPECT_NE(out.find("board screen: gameFieldUI_social.json mode normal"), std::string::npos) << out;

  // The board's section is centred on the anchor.
  const auto anchor = pointAfter(out, "anchor: "), origin = pointAfter(out, "board origin: ");
  ASSERT_TRUE(anchor && origin) << out;
  int columns = 0, rows = 0, sx = 0, sy = 0;
  const std::size_t section = out.find("section: ");
  ASSERT_NE(section, std::string::npos) << out;
  ASSERT_EQ(std::sscanf(out.c_str() + section, "section: %d,%d %dx%d", &sx, &sy, &columns, &rows), 4);
  EXPECT_NEAR(origin->first + columns * 32, anchor->first, 1);
  EXPECT_NEAR(origin->second + rows * 32, anchor->second, 1);
  // Its stones are drawn there: the body colour of each plain stone at its cell.
  std::istringstream cells(out.substr(out.find("cells:\n") + 7));
  int probed = 0, seen = 0;
  std::string line;
  for (int y = 0; y < rows && std::getline(cells, line); ++y)
    for (int x = 0; x < columns && x < static_cast<int>(line.size()); ++x) {
      if (!STONE_BODIES.count(line[x])) continue;
      ++probed;
      if (ringPoints(image, origin->first + 64 * x + 32, origin->second + 64 * y + 32, 10, STONE_BODIES.at(line[x]), 24) >= 3)
        ++seen;
    }
  EXPECT_GE(probed, columns * rows / 2) << out;
  EXPECT_EQ(seen, probed) << "stones not where the anchor puts the board";

  // The panels where the screen built them: the level info panel with its
  // moves counter and goals frame, the booster buttons, the settings button.
  const Box info = panel(out, "LevelProgress"), moves = panel(out, "LevelProgress.ProgreessElements.MovesText"),
            goals = panel(out, "LevelProgress.GoalsFrameBg"), boosters = panel(out, "BoostersBlock"),
            settings = panel(out, "Settings");
  for (const Box* box : {&info, &moves, &goals, &boosters, &settings}) ASSERT_TRUE(box->found) << out;
  EXPECT_LT(info.x + info.width, origin->first) << "the level info panel stays left of the board";
  EXPECT_GT(boosters.x, origin->first + columns * 64) << "the booster column stays right of it";
  // The moves counter's marker (a green diamond, under the count). The level has no goal
  // items: their frame is folded away and the score block stands under the
  // level's caption.
  EXPECT_GE(boxPixels(image, moves.x + 40, moves.y, 40, 40, 0x6fd48a, 40), 60) << out;
  EXPECT_EQ(goals.height, 0) << out;
  EXPECT_LT(moves.y, 150) << out;
  for (const char* booster : {"wand", "move", "paw", "lollipop"})
    EXPECT_NE(out.find(std::string("booster ") + booster + ": 3"), std::string::npos) << "the player's stock: " << out;
  // Each of the four booster buttons draws over the clear colour, as does the settings button.
  for (int i = 0; i < 4; ++i)
    EXPECT_LT(ringPoints(image, boosters.x + 28, boosters.y + 28 + 80 * i, 22, CLEAR, 12), 12) << "booster " << i;
  EXPECT_FALSE(near(rgbAt(image, settings.x + settings.width / 2, settings.y + settings.height / 2), CLEAR, 12));
  // Above the board, where an opponent's panel would stand, the window is clear.
  EXPECT_TRUE(near(rgbAt(image, anchor->first, 60), CLEAR, 12));
}

TEST(BoardScreenWindow, ALevelWithGoalsShowsThemOnTheirPlateAboveTheScore) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  // Level 12: ice and purple stones, one row of two goals.
  const Shown shown = showLevel(*display, 12);
  const std::string& out = shown.out;
  ASSERT_TRUE(shown.image) << out;
  const Image& image = *shown.image;
  const Box moves = panel(out, "LevelProgress.ProgreessElements.MovesText"), goals = panel(out, "LevelProgress.GoalsFrameBg");
  ASSERT_TRUE(moves.found && goals.found) << out;
  EXPECT_GT(goals.height, 300) << "the plate of one row of goals: " << out;
  EXPECT_GE(moves.y, goals.y + goals.height) << "the score block below the goals";
  EXPECT_LE(moves.y + moves.height, 720);
  // The cream frame below the goals' row, and the moves marker where the block went.
  EXPECT_TRUE(near(rgbAt(image, goals.x + goals.width / 2, goals.y + goals.height * 3 / 4), 0xf4ecd8, 30)) << out;
  EXPECT_GE(boxPixels(image, moves.x + 40, moves.y, 40, 40, 0x6fd48a, 40), 60) << out;
  // Each goal's icon drawn over the frame in the row: neither cream nor clear.
  int icons = 0;
  for (int x = goals.x + 8; x < goals.x + goals.width - 8; x += 4) {
    const std::uint32_t c = rgbAt(image, x, goals.y + 76);
    if (!near(c, 0xf4ecd8, 30) && !near(c, CLEAR, 12)) ++icons;
  }
  EXPECT_GE(icons, 6) << out;
}

// The wand's button pressed and a stone tapped, by mouse events sent to the
// window: the stone is gone from the board and from the picture, and the
// button shows one wand fewer.
TEST(BoardScreenWindow, TheWandPressedThenAStoneTappedTakesTheStoneAndOneWand) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  const Shown shown = showLevel(*display, 1, {"--wand-tap", "--frames", "400"});
  const std::string& out = shown.out;
  ASSERT_NE(out.find("wand count before: 3\n"), std::string::npos) << out;
  ASSERT_NE(out.find("wand used: stone gone, count after: 2, moves used 0\n"), std::string::npos) << out;
  EXPECT_NE(out.find("booster wand: 2\n"), std::string::npos) << out;
  EXPECT_NE(out.find("booster paw: 3\n"), std::string::npos) << "the other boosters are untouched: " << out;
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/board-screen-1";
  const std::optional<Image> before = readPng(shot + ".wand-before.png"), after = readPng(shot + ".wand-after.png");
  ASSERT_TRUE(before && after) << out;
  // The tapped stone: its body before, another stone's after (the one above,
  // of another kind, fell into its cell).
  const std::size_t at = out.find("wand at ");
  ASSERT_NE(at, std::string::npos) << out;
  int column = 0, row = 0, px = 0, py = 0;
  char kind[32] = {};
  ASSERT_EQ(std::sscanf(out.c_str() + at, "wand at %d,%d: %31s (%d,%d)", &column, &row, kind, &px, &py), 5) << out;
  const char letter = static_cast<char>(std::toupper(kind[0]));
  ASSERT_TRUE(STONE_BODIES.count(letter)) << kind;
  EXPECT_GE(ringPoints(*before, px, py, 10, STONE_BODIES.at(letter), 24), 3);
  EXPECT_EQ(ringPoints(*after, px, py, 10, STONE_BODIES.at(letter), 24), 0) << "the " << kind << " stone is gone";
  // The wand's count badge redrawn: its pixels differ, the other boosters' do not.
  const Box boosters = panel(out, "BoostersBlock");
  ASSERT_TRUE(boosters.found) << out;
  auto changed = [&](int button) {
    int n = 0;
    for (int y = boosters.y + 80 * button + 36; y < boosters.y + 80 * button + 68; ++y)
      for (int x = boosters.x + 36; x < boosters.x + 68; ++x)
        if (!near(rgbAt(*before, x, y), rgbAt(*after, x, y), 8)) ++n;
    return n;
  };
  EXPECT_GT(changed(0), 20) << "the wand's count";
  for (int button = 1; button < 4; ++button) EXPECT_EQ(changed(button), 0) << "button " << button;
}

TEST(BoardScreenWindow, AComputerOpponentLevelShowsItsFightPanelAboveTheBoard) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  const Shown shown = showLevel(*display, 41);
  const std::string& out = shown.out;
  ASSERT_TRUE(shown.image) << out;
  EXPECT_NE(out.find("board screen: gameFieldBossAIUI_social.json mode bossFightAI"), std::string::npos) << out;
  const Box fight = panel(out, "FightProgress");
  const auto origin = pointAfter(out, "board origin: ");
  ASSERT_TRUE(fight.found && origin) << out;
  EXPECT_LE(fight.y + fight.height, origin->second) << "the fight panel stands above the board";
  // Drawn: its middle and both sides' bars cover the clear colour.
  const Image& image = *shown.image;
  int covered = 0;
  for (int i = 1; i < 8; ++i)
    if (!near(rgbAt(image, fight.x + fight.width * i / 8, fight.y + fight.height / 2), CLEAR, 12)) ++covered;
  EXPECT_EQ(covered, 7) << out;
  EXPECT_EQ(panel(out, "CharacterContainer").found, false) << "the opponent's screen holds its heroes in the fight panel";
}
