// m3start playing demo levels to their end by scripted moves, in a window
// under its own Xvfb and on the headless back-end: a level out of moves
// opens the out-of-moves offer (with the demo player's sale under its lots
// and the lives and coins panels over it), moves bought with coins continue
// it (the counter refreshed when the lot's star lands on it), a second loss
// declined goes through the life-lost dialog to the retry dialog; a won
// level shows its triple-star celebration, then the win dialog, whose
// rewards fly to the overlay's panels, the coins panel's count changing in
// the frame the first coin lands (checked frame by frame on the recording
// back-end); a boss level won under the title shows the boss celebration,
// tapped away, then the boss win dialog, and both back-ends draw them alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#ifndef M3_TEST_LUMEN_DEMO
#define M3_TEST_LUMEN_DEMO M3_TEST_M3START
#endif
#include "host/window/WindowSupport.h"

namespace {

// The dialogs' paper, as the pack draws it.
constexpr std::uint32_t PAPER = 0xf4ecd8;

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  int cx() const { return x + w / 2; }
  int cy() const { return y + h / 2; }
};

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// "name: X Y W H" lines of the run; the first of each name.
std::map<std::string, Box> boxes(const std::string& out) {
  std::map<std::string, Box> found;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    const auto colon = line.find(": ");
    if (colon == std::string::npos) continue;
    Box b;
    if (std::sscanf(line.c_str() + colon + 2, "%d %d %d %d", &b.x, &b.y, &b.w, &b.h) == 4)
      found.emplace(line.substr(0, colon), b);
  }
  return found;
}

int sum(std::uint32_t rgb) { return static_cast<int>((rgb >> 16 & 0xff) + (rgb >> 8 & 0xff) + (rgb & 0xff)); }

struct LevelEnd : ::testing::TestWithParam<bool> {
  // `reference`: the headless run a window run is compared with.
  bool headless() const { return GetParam() || reference; }
  // Each test's own files: ctest runs the lose and the win side by side.
  std::string name(const std::string& what) const {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    test = test.substr(0, test.find('/'));
    // One suffix per back-end, none the start of another's: each run's
    // clean-up removes only its own pictures.
    return std::string(M3_TEST_SHOT_DIR) + "/level-end-" + test.substr(0, 12) +
           (reference ? "-reference" : headless() ? "-headless" : "-window") + what;
  }
  std::string shot(const std::string& dialog) const { return name("-" + dialog + ".png"); }
  // Runs m3start on a fresh data folder; answers the printed output.
  std::string run(std::vector<std::string> args) {
    std::filesystem::create_directories(M3_TEST_SHOT_DIR);
    std::optional<std::string> display;
    if (!headless()) {
      display = windowtest::startXvfb(server);
      noDisplay = !display;
      if (!display) return "";
    }
    const std::string out = name(".txt"), data = name("-data");
    std::filesystem::remove_all(data);
    for (const auto& entry : std::filesystem::directory_iterator(M3_TEST_SHOT_DIR))
      if (entry.path().filename().string().rfind(std::filesystem::path(name("")).filename().string() + "-", 0) == 0 &&
          entry.path().extension() == ".png")
        std::filesystem::remove(entry.path());
    std::vector<std::string> common = {"--width", "1280", "--height", "720", "--frames", "12000", "--ping-url",
                                       "http://127.0.0.1:9/ping", "--screenshot", name(".png"), "--data", data};
    args.insert(args.begin(), common.begin(), common.end());
    if (headless()) args.insert(args.begin(), "--headless");
    code = windowtest::runDemo(display.value_or(""), args, 110, true, out, M3_TEST_M3START);
    return readAll(out);
  }
  // The dialog's paper inside its box, and the board dimmed beside it.
  void expectDialogOverDimmedBoard(const std::string& dialog, const Box& box) {
    SCOPED_TRACE(dialog);
    const auto image = windowtest::readPng(shot(dialog));
    ASSERT_TRUE(image);
    const std::uint32_t paper = windowtest::rgbAt(*image, box.x + 40, box.cy());
    EXPECT_TRUE(windowtest::near(paper, PAPER, 40)) << std::hex << paper;
    EXPECT_LT(sum(windowtest::rgbAt(*image, 8, image->height - 8)), 3 * 128) << "the board is dimmed";
  }
  windowtest::Child server;
  int code = -1;
  bool noDisplay = false;
  bool reference = false;
};

TEST_P(LevelEnd, OutOfMovesTheOfferSellsMovesForCoinsAndADeclinedSecondLossEndsInTheRetryDialog) {
  const std::string out = run({"--level", "6", "--level-end", "coins,decline", "--level-moves", "2", "--coins", "1000"});
  if (noDisplay) GTEST_SKIP() << "no Xvfb";
  ASSERT_EQ(code, 0) << out;
  // Two moves, the offer; its lot bought with the coins gives five more.
  EXPECT_NE(out.find("end dialog: GameLoseTemplate 1 after 2 moves"), std::string::npos) << out;
  EXPECT_NE(out.find("offer: moves left 0 coins 1000"), std::string::npos) << out;
  EXPECT_NE(out.find("offer answer: coins\noffer closed: moves left 5, "), std::string::npos) << out;
  // The counter is refreshed when the star from the lot lands, after the offer went.
  int closedAt = -1, refreshedAt = -1;
  const auto closed = out.find("offer closed: moves left 5, ");
  const auto refreshed = out.find("moves counter refreshed ");
  ASSERT_NE(refreshed, std::string::npos) << out;
  std::sscanf(out.c_str() + closed, "offer closed: moves left 5, %d", &closedAt);
  std::sscanf(out.c_str() + refreshed, "moves counter refreshed %d", &refreshedAt);
  EXPECT_GT(refreshedAt, closedAt) << out;
  // Those five played, the offer again; declined, the level is lost.
  EXPECT_NE(out.find("end dialog: GameLoseTemplate 2 after 7 moves"), std::string::npos) << out;
  EXPECT_NE(out.find("offer: moves left 0 coins 100"), std::string::npos) << "the lot's 900 coins paid\n" << out;
  const auto lifeLost = out.find("end dialog: LooseLifeTemplate 1");
  const auto retry = out.find("end dialog: RetryDialog 1");
  ASSERT_NE(lifeLost, std::string::npos) << out;
  ASSERT_NE(retry, std::string::npos) << out;
  EXPECT_LT(lifeLost, retry) << "the life-lost dialog hands over to the retry dialog";
  EXPECT_GT(out.find("offer answer: decline"), out.find("end dialog: GameLoseTemplate 2")) << out;

  const auto found = boxes(out);
  for (const char* part : {"GameLoseTemplate 1", "lot 1", "RetryDialog 1"}) ASSERT_EQ(found.count(part), 1u) << part << "\n" << out;
  expectDialogOverDimmedBoard("GameLoseTemplate-1", found.at("GameLoseTemplate 1"));
  expectDialogOverDimmedBoard("RetryDialog-1", found.at("RetryDialog 1"));
  // The lot's blue buy button at the foot of its card.
  const auto offer = windowtest::readPng(shot("GameLoseTemplate-1"));
  ASSERT_TRUE(offer);
  const Box& lot = found.at("lot 1");
  const std::uint32_t button = windowtest::rgbAt(*offer, lot.cx(), lot.y + lot.h - 30);
  EXPECT_GT(static_cast<int>(button & 0xff), static_cast<int>(button >> 16 & 0xff) + 40) << std::hex << button;
  // The demo player's sale under the lots, its life drawn in its own red
  // (no grey stand-in), and the lives and coins panels shown with the offer.
  ASSERT_EQ(found.count("sale block"), 1u) << out;
  EXPECT_GT(found.at("sale block").y, lot.cy()) << out;
  const auto life = std::find_if(found.begin(), found.end(), [](const auto& entry) {
    return entry.first.rfind("sale reward ", 0) == 0 && entry.first.size() > 5 &&
           entry.first.compare(entry.first.size() - 5, 5, " Life") == 0;
  });
  ASSERT_NE(life, found.end()) << out;
  const std::uint32_t heart = windowtest::rgbAt(*offer, life->second.cx(), life->second.cy());
  EXPECT_GT(static_cast<int>(heart >> 16 & 0xff), static_cast<int>(heart >> 8 & 0xff) + 60) << std::hex << heart;
  for (const char* panel : {"offer lives panel", "offer coins panel"}) EXPECT_EQ(found.count(panel), 1u) << panel << "\n" << out;
}

// "rewards F: icons I coins C lives L", frame by frame after the win dialog opened.
struct RewardFrame {
  int frame = 0, icons = 0, coins = 0, lives = 0;
};

std::vector<RewardFrame> rewardFrames(const std::string& out) {
  std::vector<RewardFrame> frames;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    RewardFrame f;
    if (std::sscanf(line.c_str(), "rewards %d: icons %d coins %d lives %d", &f.frame, &f.icons, &f.coins, &f.lives) == 4)
      frames.push_back(f);
  }
  return frames;
}

TEST_P(LevelEnd, AWonLevelShowsTheWinDialogAndItsCoinsChangeThePanelInTheFrameTheyLand) {
  // The bonus location's last level, its location giving 50 coins and a life.
  const std::string out = run({"--level", "100003", "--level-end", "win", "--level-moves", "20", "--coins", "100",
                               "--location-rewards", "coins:50,Life:1"});
  if (noDisplay) GTEST_SKIP() << "no Xvfb";
  ASSERT_EQ(code, 0) << out;
  ASSERT_NE(out.find("end dialog: GameWinTemplate 1"), std::string::npos) << out;
  EXPECT_NE(out.find(", coins 150,"), std::string::npos) << "the reply counts the coins in\n" << out;
  const auto found = boxes(out);
  // The gold score's celebration comes first: its middle star in gold.
  ASSERT_EQ(found.count("PopupAnimationTripleStar"), 1u) << out;
  const auto celebration = windowtest::readPng(shot("PopupAnimationTripleStar-1"));
  ASSERT_TRUE(celebration);
  const Box& stars = found.at("PopupAnimationTripleStar");
  const std::uint32_t gold = windowtest::rgbAt(*celebration, stars.cx(), stars.cy() - 40);
  EXPECT_GT(static_cast<int>(gold >> 8 & 0xff), static_cast<int>(gold & 0xff) + 50) << std::hex << gold;
  EXPECT_GT(static_cast<int>(gold >> 16 & 0xff), static_cast<int>(gold & 0xff) + 80) << std::hex << gold;
  ASSERT_EQ(found.count("GameWinTemplate 1"), 1u) << out;
  expectDialogOverDimmedBoard("GameWinTemplate-1", found.at("GameWinTemplate 1"));

  const auto frames = rewardFrames(out);
  ASSERT_FALSE(frames.empty()) << out;
  // Five of the fifty coins and the life fly; the panel holds 100 until the
  // first coin lands, then shows 150.
  int most = 0, firstLanding = -1, coinsChanged = -1;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    most = std::max(most, frames[i].icons);
    if (firstLanding < 0 && i > 0 && frames[i].icons < frames[i - 1].icons) firstLanding = frames[i].frame;
    if (coinsChanged < 0 && frames[i].coins != 100) coinsChanged = frames[i].frame;
  }
  EXPECT_EQ(most, 6) << out;
  EXPECT_EQ(frames.back().icons, 0) << "every icon landed";
  EXPECT_EQ(frames.back().coins, 150);
  if (headless()) {
    ASSERT_GT(firstLanding, 0) << out;
    EXPECT_EQ(coinsChanged, firstLanding) << "the coins panel changes in the frame the first coin lands";
  }
}

TEST_P(LevelEnd, ABossLevelWonUnderTheTitleShowsTheBossCelebrationTappedAwayThenTheBossWinDialog) {
  // The boss levels' location is not in the demo configuration's list; the
  // goals are cut so that the scripted game wins within its moves.
  const std::vector<std::string> boss = {"--title", "--level", "38", "--level-end", "win", "--level-location", "6:37:44",
                                         "--level-goals", "6", "--level-moves", "15"};
  const std::string out = run(boss);
  if (noDisplay) GTEST_SKIP() << "no Xvfb";
  ASSERT_EQ(code, 0) << out;
  const auto celebration = out.find("win animation: GameWinBossAnimationTemplate\n");
  const auto closed = out.find("win animation closed: GameWinBossAnimationTemplate, ");
  const auto win = out.find("end dialog: GameWinBossTemplate 1 after ");
  ASSERT_NE(celebration, std::string::npos) << out;
  ASSERT_NE(closed, std::string::npos) << out;
  ASSERT_NE(win, std::string::npos) << out;
  EXPECT_LT(celebration, closed);
  EXPECT_LT(closed, win) << "the win dialog comes up once the celebration is gone";
  // The tap closed it, before its own two and a half seconds ran out.
  int closedAfter = -1;
  std::sscanf(out.c_str() + closed, "win animation closed: GameWinBossAnimationTemplate, %d", &closedAfter);
  EXPECT_GT(closedAfter, 0) << out;
  EXPECT_LT(closedAfter, 150) << out;

  const auto found = boxes(out);
  for (const char* part : {"GameWinBossAnimationTemplate", "GameWinBossTemplate 1"})
    ASSERT_EQ(found.count(part), 1u) << part << "\n" << out;
  // The celebration's violet gem in its middle over the dimmed board.
  const auto shown = windowtest::readPng(shot("GameWinBossAnimationTemplate-1"));
  ASSERT_TRUE(shown);
  const Box& gem = found.at("GameWinBossAnimationTemplate");
  const std::uint32_t violet = windowtest::rgbAt(*shown, gem.cx(), gem.cy());
  EXPECT_GT(static_cast<int>(violet & 0xff), static_cast<int>(violet >> 8 & 0xff) + 40) << std::hex << violet;
  EXPECT_GT(static_cast<int>(violet >> 16 & 0xff), static_cast<int>(violet >> 8 & 0xff) + 40) << std::hex << violet;
  EXPECT_LT(sum(windowtest::rgbAt(*shown, 8, shown->height - 8)), 3 * 128) << "the board is dimmed";
  expectDialogOverDimmedBoard("GameWinBossTemplate-1", found.at("GameWinBossTemplate 1"));
  if (headless()) return;

  // The window's run on fixed frames against a headless one: the same
  // dialogs in the same places, their pictures alike.
  reference = true;
  const std::string headlessOut = run(boss);
  ASSERT_EQ(code, 0) << headlessOut;
  const auto headlessFound = boxes(headlessOut);
  for (const char* part : {"GameWinBossAnimationTemplate", "GameWinBossTemplate 1"}) {
    SCOPED_TRACE(part);
    ASSERT_EQ(headlessFound.count(part), 1u) << headlessOut;
    const Box& a = found.at(part);
    const Box& b = headlessFound.at(part);
    EXPECT_LE(std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.w - b.w) + std::abs(a.h - b.h), 8);
  }
  for (const char* dialog : {"GameWinBossAnimationTemplate-1", "GameWinBossTemplate-1"}) {
    SCOPED_TRACE(dialog);
    const auto headlessShot = windowtest::readPng(shot(dialog));
    reference = false;
    const auto windowShot = windowtest::readPng(shot(dialog));
    reference = true;
    ASSERT_TRUE(headlessShot);
    ASSERT_TRUE(windowShot);
    ASSERT_EQ(windowShot->width, headlessShot->width);
    ASSERT_EQ(windowShot->height, headlessShot->height);
    const double off = static_cast<double>(windowtest::differingPixels(*windowShot, *headlessShot, 40)) /
                       (static_cast<double>(windowShot->width) * windowShot->height);
    EXPECT_LT(off, 0.02) << "share of pixels that differ";
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, LevelEnd, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Headless" : "Window"; });

}  // namespace
