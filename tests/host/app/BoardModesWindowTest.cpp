// m3start playing a demo level of each mode (normal in landscape and in
// portrait, hard, boss fight, boss fight against the computer) to the win by
// scripted moves, in a window under its own Xvfb and on the headless
// back-end: the board screen's template and mode as printed, and its frames
// at the start, during the first cascade and at the win, drawn alike by
// both back-ends within a tolerance, the mode's panels on screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#ifndef M3_TEST_LUMEN_DEMO
#define M3_TEST_LUMEN_DEMO M3_TEST_M3START
#endif
#include "host/window/WindowSupport.h"

namespace {

struct Mode {
  const char* name;
  int level, width, height;
  const char* screen;  // the template built
  const char* mode;
  const char* panel;   // the mode's own panel
  std::vector<std::string> extra;
};

// The boss levels' location is not in the demo configuration's list; their
// goals are cut so that the scripted game wins within its moves.
const Mode MODES[] = {
    {"NormalLandscape", 1, 1024, 768, "gameFieldUI_landscape.json", "normal", "LevelProgress", {}},
    {"NormalPortrait", 1, 576, 768, "gameFieldUI_portrait.json", "normal", "LevelProgress", {}},
    {"Hard", 8, 1024, 768, "gameFieldUI_landscape.json", "hard", "LevelProgress", {"--level-goals", "3"}},
    {"BossFight", 38, 1024, 768, "gameFieldBossUI_landscape.json", "bossFight", "CharacterContainer",
     {"--level-goals", "6", "--level-location", "6:37:44"}},
    {"BossAgainstComputer", 41, 1024, 768, "gameFieldBossAIUI_landscape.json", "bossFightAI", "FightProgress",
     {"--level-goals", "4", "--level-location", "6:37:44"}},
};

void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

// "panel NAME: X Y W H".
std::optional<Box> panel(const std::string& out, const std::string& name) {
  const auto at = out.find("panel " + name + ": ");
  Box b;
  if (at == std::string::npos ||
      std::sscanf(out.c_str() + at + name.size() + 8, "%d %d %d %d", &b.x, &b.y, &b.w, &b.h) != 4)
    return std::nullopt;
  return b;
}

double differing(const windowtest::Image& a, const windowtest::Image& b, int tolerance) {
  return windowtest::differingShare(a, b, tolerance);
}

// The number of colours in the box, counted to 64 at most: a drawn panel
// has many, a bare backdrop few.
int colours(const windowtest::Image& image, const Box& box) {
  std::map<std::uint32_t, int> seen;
  for (int y = std::max(0, box.y); y < std::min(image.height, box.y + box.h); y += 2)
    for (int x = std::max(0, box.x); x < std::min(image.width, box.x + box.w); x += 2) {
      seen[windowtest::rgbAt(image, x, y) & 0xf0f0f0]++;
      if (seen.size() >= 64) return 64;
    }
  return static_cast<int>(seen.size());
}

struct BoardModes : ::testing::TestWithParam<Mode> {
  // The files of this test and back-end, named after the test.
  static std::string base(bool headless) {
    return std::string(M3_TEST_SHOT_DIR) + "/board-modes-" + GetParam().name + (headless ? "-headless" : "-window");
  }
  struct Run {
    int code = -1;
    std::string out;
  };
  static Run play(bool headless, const std::string& display) {
    const Mode& mode = GetParam();
    const std::string shot = base(headless) + ".png", text = base(headless) + ".txt", data = base(headless) + "-data";
    std::filesystem::remove_all(data);
    for (const char* what : {"-start", "-cascade", "-win"}) std::filesystem::remove(base(headless) + what + ".png");
    std::vector<std::string> args = {"--width", std::to_string(mode.width), "--height", std::to_string(mode.height),
                                     "--frames", "30000", "--ping-url", "http://127.0.0.1:9/ping", "--data", data,
                                     "--level", std::to_string(mode.level), "--level-end", "win", "--level-moves", "15",
                                     "--board-shots", "--screenshot", shot};
    args.insert(args.end(), mode.extra.begin(), mode.extra.end());
    if (headless) args.insert(args.begin(), "--headless");
    Run run;
    run.code = windowtest::runDemo(display, args, 110, true, text, M3_TEST_M3START);
    run.out = windowtest::readText(text);
    std::filesystem::remove_all(data);
    return run;
  }
};

TEST_P(BoardModes, TheLevelPlaysToTheWinOnItsScreenAndBothBackEndsDrawItAlike) {
  const Mode& mode = GetParam();
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const Run headless = play(true, "");
  ASSERT_EQ(headless.code, 0) << headless.out;
  windowtest::Child server;
  const auto display = windowtest::startXvfb(server);
  std::optional<Run> window;
  if (display) window = play(false, *display);

  for (const Run* run : std::vector<const Run*>{&headless, window ? &*window : nullptr}) {
    if (!run) continue;
    SCOPED_TRACE(run == &headless ? "headless" : "window");
    ASSERT_EQ(run->code, 0) << run->out;
    EXPECT_NE(run->out.find(std::string("board screen: ") + mode.screen + " mode " + mode.mode), std::string::npos)
        << run->out;
    EXPECT_NE(run->out.find("first cycle at frame "), std::string::npos) << run->out;
    EXPECT_NE(run->out.find("win: "), std::string::npos) << "the level is won\n" << run->out;
    ASSERT_TRUE(panel(run->out, mode.panel)) << run->out;
  }
  const Box own = *panel(headless.out, mode.panel);
  const Box anchor = *panel(headless.out, "anchor");
  std::map<std::string, windowtest::Image> shots;
  for (const char* what : {"-start", "-cascade", "-win"}) {
    SCOPED_TRACE(what);
    const auto picture = windowtest::readPng(base(true) + what + ".png");
    ASSERT_TRUE(picture) << base(true) + what + ".png";
    EXPECT_EQ(picture->width, mode.width);
    EXPECT_EQ(picture->height, mode.height);
    shots.emplace(what, *picture);
    if (!window) continue;
    const auto drawn = windowtest::readPng(base(false) + what + ".png");
    ASSERT_TRUE(drawn) << base(false) + what + ".png";
    EXPECT_LT(differing(*picture, *drawn, 48), 0.02) << "the window draws the frame as the headless back-end does";
  }
  // The mode's panel is drawn where the screen put it; the board moves on
  // its anchor during the cascade; the win covers the screen with its own.
  EXPECT_GE(colours(shots.at("-start"), own), 8) << mode.panel;
  const Box board{anchor.x - 150, anchor.y - 150, 300, 300};
  EXPECT_GT(differing(shots.at("-start"), shots.at("-cascade"), 48), 0.002) << "stones in motion";
  EXPECT_GT(colours(shots.at("-cascade"), board), 8);
  EXPECT_GT(differing(shots.at("-cascade"), shots.at("-win"), 48), 0.05);
  if (!display) GTEST_SKIP() << "no Xvfb: the headless run only";
}

INSTANTIATE_TEST_SUITE_P(Modes, BoardModes, ::testing::ValuesIn(MODES), [](const auto& info) { return info.param.name; });

}  // namespace
