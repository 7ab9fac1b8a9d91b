// dialog-demo in a real window under a virtual X server and on the headless
// back-end: queued demo dialogs over the dim, then the blur blocker, probed
// in the saved pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/window/WindowSupport.h"

namespace {

using namespace windowtest;

// The two halves of the test screen meet at x = 400. Their red channels lie far apart (0x30 and
// 0xf0), which the blur check at the end relies on.
constexpr std::uint32_t LEFT = 0x3060c0;
constexpr std::uint32_t RIGHT = 0xf0f0f0;

// Scales each channel to 0.3 and rounds, as black at 70% opacity would: LEFT 0x3060c0 becomes
// 0x0e1d3a, RIGHT 0xf0f0f0 becomes 0x484848.
std::uint32_t dimmed(std::uint32_t c) {
  auto d = [&](int shift) { return static_cast<std::uint32_t>(std::lround((c >> shift & 0xff) * 0.3)) << shift; };
  return d(16) | d(8) | d(0);
}

// The parameter picks the back-end: true runs headless, false in a window under Xvfb.
struct DialogDemo : ::testing::TestWithParam<bool> {
  Child server;
  std::optional<std::string> display;
  std::string out;
  std::map<std::string, Image> shots;
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;
  };
  // Name and box of each dialog, in the order the log reports them.
  std::vector<std::pair<std::string, Box>> opened;

  bool headless() const { return GetParam(); }
  // A headless run starts no X server and leaves `display` empty; only the windowed case can be
  // skipped.
  void SetUp() override {
    std::filesystem::create_directories(M3_TEST_SHOT_DIR);
    if (!headless()) {
      display = startXvfb(server);
      if (!display) GTEST_SKIP() << "Xvfb did not start (scripts/setup.sh installs it)";
    }
  }
  // Runs the program, then fills `out`, `opened` and `shots` from its log and pictures. A failed
  // ASSERT here leaves only this function, so the caller has to check HasFatalFailure() before
  // using them. The prefix differs by back-end, which keeps one run from overwriting the other's
  // files.
  void runDemo() {
    const std::string prefix = std::string(M3_TEST_SHOT_DIR) + "/dialog-demo" + (headless() ? "-headless" : "");
    const std::string log = prefix + ".txt";
    std::vector<std::string> args = {"--size", "800x480", "--shots", prefix};
    if (headless()) args.push_back("--headless");
    const int code = waitForProgram(startProgram(display.value_or(":0"), M3_TEST_DIALOG_DEMO, args, log, false), 90);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    out = text.str();
    ASSERT_EQ(code, 0) << out;
    std::istringstream lines(out);
    std::string line, name;
    while (std::getline(lines, line)) {
      // The name is kept until a "dialog:" line brings the box that belongs to it.
      if (line.rfind("open: ", 0) == 0) name = line.substr(6);
      Box b;
      if (std::sscanf(line.c_str(), "dialog: %d %d %d %d", &b.x, &b.y, &b.w, &b.h) == 4) opened.emplace_back(name, b);
    }
    for (const char* shot : {"dialog", "second", "blur"}) {
      auto image = readPng(prefix + "-" + shot + ".png");
      ASSERT_TRUE(image) << shot;
      // The probe points below are fixed pixels of an 800x480 picture.
      ASSERT_EQ(image->width, 800);
      shots[shot] = *image;
    }
  }
};

TEST_P(DialogDemo, ASecondQueuedDialogOpensWhenTheFirstClosesOverTheDimAndTheBlurSoftensTheScreen) {
  runDemo();
  if (HasFatalFailure()) return;
  // Guards the indexing of `opened` here and in the loop below.
  ASSERT_EQ(opened.size(), 2u) << out;
  EXPECT_EQ(opened[0].first, "GamePauseTemplate");
  EXPECT_EQ(opened[1].first, "AlertDialog");
  EXPECT_NE(out.find("closed: all"), std::string::npos);
  EXPECT_NE(out.find("blur: shown"), std::string::npos);

  for (const char* name : {"dialog", "second"}) {
    SCOPED_TRACE(name);
    const Image& image = shots[name];
    // The dim lies over the whole test screen, both halves.
    EXPECT_TRUE(near(rgbAt(image, 5, 5), dimmed(LEFT), 12)) << std::hex << rgbAt(image, 5, 5);
    EXPECT_TRUE(near(rgbAt(image, 794, 474), dimmed(RIGHT), 12)) << std::hex << rgbAt(image, 794, 474);
  }
  // Each dialog shows undimmed over it: its middle is neither dimmed half.
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& [dialogName, b] = opened[i];
    SCOPED_TRACE(dialogName);
    ASSERT_GT(b.w, 100);
    const Image& image = shots[i == 0 ? "dialog" : "second"];
    // The middle comes from the logged box, so the probe follows the dialog wherever it was laid
    // out.
    const std::uint32_t middle = rgbAt(image, b.x + b.w / 2, b.y + b.h / 2);
    EXPECT_FALSE(near(middle, dimmed(LEFT), 12)) << std::hex << middle;
    EXPECT_FALSE(near(middle, dimmed(RIGHT), 12)) << std::hex << middle;
  }

  // The blur over the bare screen: the halves keep their colours away from
  // the edge, and the edge itself is soft.
  const Image& blur = shots["blur"];
  // 100 pixels to either side of the edge, where the blur must not reach noticeably.
  EXPECT_TRUE(near(rgbAt(blur, 300, 240), LEFT, 12)) << std::hex << rgbAt(blur, 300, 240);
  EXPECT_TRUE(near(rgbAt(blur, 500, 240), RIGHT, 12)) << std::hex << rgbAt(blur, 500, 240);
  const std::uint32_t edge = rgbAt(blur, 400, 240);
  EXPECT_FALSE(near(edge, LEFT, 30)) << std::hex << edge;
  EXPECT_FALSE(near(edge, RIGHT, 30)) << std::hex << edge;
  const int red = static_cast<int>(edge >> 16 & 0xff);
  // Differing from both halves is not enough: red must lie between them, above 68 and below 220,
  // as a mix of the two does.
  EXPECT_GT(red, 0x30 + 20);
  EXPECT_LT(red, 0xf0 - 20);
}

INSTANTIATE_TEST_SUITE_P(Backends, DialogDemo, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Headless" : "Window"; });

}  // namespace
