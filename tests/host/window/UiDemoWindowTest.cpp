// The template test screen of the demo pack, built by the UI constructor in a
// real window (ui-demo): drawn, switched to its portrait variant by a window
// resize, and tapped through the window's own pointer events.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "WindowSupport.h"

namespace {

using namespace windowtest;

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

// What the program printed: the variants in the order shown, each with its
// named layers' window rectangles, and the buttons that triggered.
struct Output {
  std::vector<std::string> templates;
  std::vector<std::map<std::string, Rect>> layers;
  std::vector<std::string> triggered;
};

Output readOutput(const std::string& path) {
  Output out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("template: ", 0) == 0) {
      out.templates.push_back(line.substr(10));
      out.layers.emplace_back();
    } else if (line.rfind("layer ", 0) == 0 && !out.layers.empty()) {
      std::istringstream fields(line.substr(6));
      std::string name;
      Rect r;
      fields >> name >> r.x >> r.y >> r.width >> r.height;
      if (!name.empty() && name.back() == ':') name.pop_back();
      out.layers.back()[name] = r;
    } else if (line.rfind("triggered: ", 0) == 0) {
      out.triggered.push_back(line.substr(11));
    }
  }
  return out;
}

struct Mean {
  int r = 0, g = 0, b = 0;
};

// The mean colour of a rectangle's middle (its outline and label left out).
Mean middle(const Image& image, const Rect& rect) {
  long sum[3] = {0, 0, 0}, n = 0;
  for (int y = rect.y + rect.height / 4; y < rect.y + rect.height * 3 / 4; ++y)
    for (int x = rect.x + rect.width / 10; x < rect.x + rect.width / 4; ++x) {
      const std::uint32_t c = rgbAt(image, x, y);
      sum[0] += c >> 16 & 0xff;
      sum[1] += c >> 8 & 0xff;
      sum[2] += c & 0xff;
      ++n;
    }
  if (n == 0) return {};
  return {static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n)};
}

int count(const Image& image, const Rect& rect, std::uint32_t rgb, int tolerance) {
  int n = 0;
  for (int y = rect.y; y < rect.y + rect.height && y < image.height; ++y)
    for (int x = rect.x; x < rect.x + rect.width && x < image.width; ++x)
      if (near(rgbAt(image, x, y), rgb, tolerance)) ++n;
  return n;
}

constexpr std::uint32_t PANEL = 0xF6F0E0;  // the nine-slice back's inside
constexpr std::uint32_t OUTLINE = 0xA88A4C;
constexpr std::uint32_t COIN = 0xECC658;
constexpr std::uint32_t STAR = 0xF8D56F;

struct UiDemoWindow : ::testing::Test {
  Child server;
  std::optional<std::string> display;
  void SetUp() override {
    display = startXvfb(server);
    ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
    std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  }
  // Runs ui-demo with the arguments and a screenshot; its image and output.
  std::optional<Image> run(const std::string& name, std::vector<std::string> args, Output& output) {
    const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/" + name + ".png";
    std::remove(shot.c_str());
    args.insert(args.end(), {"--screenshot", shot});
    const int code = runDemo(*display, args, 90, false, shot + ".txt", M3_TEST_UI_DEMO);
    EXPECT_EQ(code, 0) << "ui-demo failed; its output is in " << shot << ".txt";
    output = readOutput(shot + ".txt");
    return code == 0 ? readPng(shot) : std::nullopt;
  }
};

TEST_F(UiDemoWindow, TheLandscapeScreenShowsItsPicturesAndTextsAndATapTriggers) {
  Output out;
  const std::optional<Image> image = run("ui-demo-landscape", {"--size", "960x540", "--tap", "ButtonPlay"}, out);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 960);
  ASSERT_EQ(image->height, 540);
  ASSERT_EQ(out.templates, std::vector<std::string>{"demoScreen_landscape.json"});
  const auto& at = out.layers[0];
  for (const char* name : {"Back", "tfTitle", "tfDynamic", "Star", "ButtonPlay", "ButtonQuit", "OnlyLandscape",
                           "animationwinStar"})
    ASSERT_TRUE(at.count(name)) << name;
  EXPECT_FALSE(at.count("OnlyPortrait"));
  EXPECT_EQ(out.triggered, std::vector<std::string>{"ButtonPlay"});

  // The buttons in their "up" looks: green (back up after the tap, not the
  // blue "down") and red.
  const Mean play = middle(*image, at.at("ButtonPlay")), quit = middle(*image, at.at("ButtonQuit"));
  EXPECT_GT(play.g, play.r + 40) << play.r << "," << play.g << "," << play.b;
  EXPECT_GT(play.g, play.b + 40);
  EXPECT_GT(quit.r, quit.g + 40) << quit.r << "," << quit.g << "," << quit.b;
  EXPECT_GT(quit.r, quit.b + 40);
  // The plain image at its place.
  const Rect& star = at.at("Star");
  EXPECT_TRUE(near(rgbAt(*image, star.x + star.width / 2, star.y + star.height / 2), STAR, 30));
  // The nine-slice back fills the window with a thin outline: a stretched
  // picture would widen its 3-pixel outline eightfold.
  EXPECT_TRUE(near(rgbAt(*image, 1, 270), OUTLINE, 30));
  EXPECT_TRUE(near(rgbAt(*image, 12, 270), PANEL, 16));
  EXPECT_TRUE(near(rgbAt(*image, 720, 324), PANEL, 16));
  // Glyphs: white in the bitmap font's field, dark blue in the dynamic one's,
  // neither between the texts and the star.
  EXPECT_GT(count(*image, at.at("tfTitle"), 0xFFFFFF, 8), 200);
  EXPECT_GT(count(*image, at.at("tfDynamic"), 0x102040, 40), 200);
  EXPECT_EQ(count(*image, {240, 120, 480, 40}, 0xFFFFFF, 8) + count(*image, {240, 120, 480, 40}, 0x102040, 40), 0);
  // The animation layer plays a common clip over the panel.
  const Rect& clip = at.at("animationwinStar");
  ASSERT_GT(clip.width * clip.height, 0);
  EXPECT_LT(count(*image, clip, PANEL, 16), clip.width * clip.height * 9 / 10);
}

TEST_F(UiDemoWindow, ResizingToPortraitSwitchesTheVariantAndTapsFollow) {
  Output out;
  const std::optional<Image> image =
      run("ui-demo-portrait", {"--size", "960x540", "--resize", "405x720", "--tap", "ButtonQuit"}, out);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 405);
  ASSERT_EQ(image->height, 720);
  ASSERT_EQ(out.templates, (std::vector<std::string>{"demoScreen_landscape.json", "demoScreen_portrait.json"}));
  const auto& at = out.layers[1];
  EXPECT_TRUE(at.count("OnlyPortrait"));
  EXPECT_FALSE(at.count("OnlyLandscape"));
  // Scaled to the window: the design is 720 x 1280.
  EXPECT_EQ(at.at("Back").width, 405);
  EXPECT_EQ(at.at("Back").height, 720);
  // The tap lands on the button where the portrait variant put it.
  EXPECT_EQ(out.triggered, std::vector<std::string>{"ButtonQuit"});
  const Mean quit = middle(*image, at.at("ButtonQuit"));
  EXPECT_GT(quit.r, quit.g + 40) << quit.r << "," << quit.g << "," << quit.b;

  // The nameless coin row moved: design y 200 in portrait, 20 in landscape
  // (first coin's centre at design 40, 220; scale 720 / 1280).
  const double s = 720.0 / 1280.0;
  EXPECT_TRUE(near(rgbAt(*image, static_cast<int>(40 * s), static_cast<int>(220 * s)), COIN, 40));
  EXPECT_TRUE(near(rgbAt(*image, static_cast<int>(40 * s), static_cast<int>(40 * s)), PANEL, 16));
  // The texts still show, in the scaled fields.
  EXPECT_GT(count(*image, at.at("tfTitle"), 0xFFFFFF, 8), 100);
  EXPECT_GT(count(*image, at.at("tfDynamic"), 0x102040, 40), 100);
}

}  // namespace
