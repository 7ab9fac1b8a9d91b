// A tile list and a text field in a real window (widgets-demo): the list
// scrolls by SDL wheel events and by a pointer drag, and text typed through
// SDL text events goes into the field. The headless twins are the scroll and
// text input tests of test_vantrel_widgets, driven through the headless
// engine's pointer, wheel and text entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "WindowSupport.h"

namespace {

using namespace windowtest;

constexpr int LIST_X = 40, LIST_Y = 40, FIELD_X = 420, FIELD_Y = 120, FIELD_W = 400, FIELD_H = 60;
const std::uint32_t COLOURS[] = {0xD04040, 0x40A040, 0x4060D0};

struct WidgetsWindow : ::testing::Test {
  Child server;
  std::optional<std::string> display;
  void SetUp() override {
    display = startXvfb(server);
    if (!display) GTEST_SKIP() << "no Xvfb (scripts/setup.sh installs it)";
    std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  }
  // Runs widgets-demo with the arguments and a screenshot; its image and printed lines.
  std::optional<Image> run(const std::string& name, std::vector<std::string> args, std::vector<std::string>& lines) {
    const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/" + name + ".png";
    std::remove(shot.c_str());
    args.insert(args.end(), {"--screenshot", shot});
    const int code = runDemo(*display, args, 90, false, shot + ".txt", M3_TEST_WIDGETS_DEMO);
    EXPECT_EQ(code, 0) << "widgets-demo failed; its output is in " << shot << ".txt";
    std::ifstream in(shot + ".txt");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return code == 0 ? readPng(shot) : std::nullopt;
  }
  static std::optional<std::string> printed(const std::vector<std::string>& lines, const std::string& key) {
    for (const std::string& line : lines)
      if (line.rfind(key + ": ", 0) == 0) return line.substr(key.size() + 2);
    return std::nullopt;
  }
  // The colour of the tile under the list's top edge at a position.
  static std::uint32_t topTile(float position) {
    const int content = static_cast<int>(position) + 10;  // 10 px below the top edge
    return COLOURS[(content / 60) % 3];
  }
};

TEST_F(WidgetsWindow, TheListScrollsByTheWheelAndByADrag) {
  std::vector<std::string> lines;
  const std::optional<Image> still = run("widgets-still", {}, lines);
  ASSERT_TRUE(still);
  EXPECT_TRUE(near(rgbAt(*still, LIST_X + 150, LIST_Y + 10), COLOURS[0], 24));

  lines.clear();
  const std::optional<Image> wheeled = run("widgets-wheel", {"--wheel", "3"}, lines);
  ASSERT_TRUE(wheeled);
  // Three notches towards the user: 20 units each, down the list.
  ASSERT_EQ(printed(lines, "list"), "60");
  EXPECT_TRUE(near(rgbAt(*wheeled, LIST_X + 150, LIST_Y + 10), topTile(60), 24));

  lines.clear();
  const std::optional<Image> dragged = run("widgets-drag", {"--drag", "120"}, lines);
  ASSERT_TRUE(dragged);
  const std::optional<std::string> at = printed(lines, "list");
  ASSERT_TRUE(at);
  const float position = std::stof(*at);
  EXPECT_GE(position, 110);
  // The list is clipped to its viewport: nothing of it shows above it.
  EXPECT_FALSE(near(rgbAt(*dragged, LIST_X + 150, LIST_Y - 10), topTile(position), 24));
}

TEST_F(WidgetsWindow, TextTypedThroughSdlTextEventsGoesIntoTheField) {
  std::vector<std::string> lines;
  const std::optional<Image> before = run("widgets-field-before", {}, lines);
  ASSERT_TRUE(before);
  lines.clear();
  const std::optional<Image> typed = run("widgets-field-typed", {"--type", "Hello widgets 42"}, lines);
  ASSERT_TRUE(typed);
  EXPECT_EQ(printed(lines, "editing"), "Hello widgets 42");
  EXPECT_EQ(printed(lines, "field"), "Hello widgets 42");
  // The field shows other glyphs than its placeholder did, in white on its back.
  int changed = 0, white = 0;
  for (int y = FIELD_Y; y < FIELD_Y + FIELD_H; ++y)
    for (int x = FIELD_X; x < FIELD_X + FIELD_W; ++x) {
      if (!near(rgbAt(*before, x, y), rgbAt(*typed, x, y), 40)) ++changed;
      if (near(rgbAt(*typed, x, y), 0xFFFFFF, 60)) ++white;
    }
  EXPECT_GT(changed, 50);
  EXPECT_GT(white, 50);

  // While it is edited, the editor over the field draws the typed text from
  // the field's top-left corner, and a press inside keeps it open.
  lines.clear();
  const std::optional<Image> editing = run("widgets-field-editing", {"--type", "Editing now", "--stay"}, lines);
  ASSERT_TRUE(editing);
  EXPECT_EQ(printed(lines, "editing"), "Editing now");
  EXPECT_FALSE(printed(lines, "field"));
  int topLeft = 0, bottomRight = 0;
  for (int y = FIELD_Y; y < FIELD_Y + FIELD_H; ++y)
    for (int x = FIELD_X; x < FIELD_X + FIELD_W; ++x)
      if (near(rgbAt(*editing, x, y), 0xFFFFFF, 60)) ++(x < FIELD_X + 200 && y < FIELD_Y + 30 ? topLeft : bottomRight);
  EXPECT_GT(topLeft, 100);
  EXPECT_LT(bottomRight, 20);
}

}  // namespace
