// Runs lumen-demo in a real window on a virtual X server of its own, saves
// its screenshot (left in the build tree for a developer to look at) and
// checks pixels at known places of the scene.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "apps/lumen-demo/ArmatureScene.h"
#include "apps/lumen-demo/DrawablesScene.h"
#include "apps/lumen-demo/TextScene.h"
#include "host/engine/Png.h"
#include "tests/host/window/WindowSupport.h"

namespace {

using windowtest::Child;
using windowtest::Image;
using windowtest::near;
using windowtest::readPng;
using windowtest::rgbAt;
using windowtest::runDemo;
using windowtest::startXvfb;

struct Probe {
  const char* what;
  int x, y;
  int r, g, b;
};

constexpr int BG[3] = {24, 24, 36};

// Where the demo scene puts what (window pixels from the top-left).
const Probe PROBES[] = {
    {"red quad", 70, 60, 255, 0, 0},
    {"green quad", 190, 60, 0, 255, 0},
    {"blue quad at alpha 0.5 over white", 310, 60, 128, 128, 255},
    {"red added to green", 430, 60, 255, 255, 0},
    {"grey multiplied with white", 550, 60, 128, 128, 128},
    {"white quad in a sprite at alpha 0.5", 670, 60, 139, 139, 145},
    {"clipped sprite, inside the clip", 80, 170, 255, 255, 0},
    {"clipped sprite, cut away by the clip", 80, 230, BG[0], BG[1], BG[2]},
    {"outer layer only", 190, 150, 0, 255, 255},
    {"inner layer drawn over the outer one", 240, 200, 255, 0, 255},
    {"shaft of the rotated arrow", 356, 190, 250, 250, 250},
    {"beside the arrow's shaft", 343, 190, BG[0], BG[1], BG[2]},
    {"DXT5 texture (RGB565 0x0410)", 604, 164, 0, 130, 132},
    {"red at alpha 0.5 with source-alpha blend factors", 690, 170, 140, 12, 18},
    {"red stone", 52, 332, 220, 50, 47},
    {"orange stone", 132, 332, 245, 140, 30},
    {"yellow stone", 212, 340, 240, 210, 40},
    {"green stone", 292, 332, 60, 180, 75},
    {"blue stone", 372, 332, 40, 110, 220},
    {"purple stone", 452, 332, 150, 70, 200},
    {"light tile in the batch", 36, 416, 200, 200, 215},
    {"dark tile in the batch", 68, 416, 90, 90, 110},
    {"first swatch in the batch", 26, 486, 255, 0, 0},
    {"second swatch in the batch", 42, 486, 255, 128, 0},
    {"empty background", 780, 20, BG[0], BG[1], BG[2]},
};

}  // namespace

TEST(LumenDemoWindow, ScreenshotShowsTheSceneAtTheProbes) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";

  const std::string shot = M3_TEST_SCREENSHOT;
  std::remove(shot.c_str());
  ASSERT_EQ(runDemo(*display, {"--screenshot", shot, "--frames", "3"}, 60), 0) << "lumen-demo failed";

  std::ifstream in(shot, std::ios::binary);
  ASSERT_TRUE(in) << "no screenshot at " << shot;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto image = host::engine::Png::decode(bytes);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 800);
  ASSERT_EQ(image->height, 600);
  for (const Probe& p : PROBES) {
    const std::uint8_t* px = &image->rgba[(static_cast<std::size_t>(p.y) * 800 + static_cast<std::size_t>(p.x)) * 4];
    const int tolerance = 4;
    EXPECT_NEAR(px[0], p.r, tolerance) << p.what << " at " << p.x << "," << p.y;
    EXPECT_NEAR(px[1], p.g, tolerance) << p.what << " at " << p.x << "," << p.y;
    EXPECT_NEAR(px[2], p.b, tolerance) << p.what << " at " << p.x << "," << p.y;
  }
}

namespace {

using Field = demo::TextScene::Field;

// The pixels of a window rectangle within `tolerance` of a colour: how many,
// and their bounding box.
struct Match {
  int count = 0;
  int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
};

Match match(const Image& image, int x0, int y0, int w, int h, std::uint32_t rgb, int tolerance = 40) {
  Match m;
  const int c[3] = {static_cast<int>(rgb >> 16 & 0xff), static_cast<int>(rgb >> 8 & 0xff), static_cast<int>(rgb & 0xff)};
  for (int y = y0; y < y0 + h && y < image.height; ++y) {
    for (int x = x0; x < x0 + w && x < image.width; ++x) {
      const std::uint8_t* px = &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                            static_cast<std::size_t>(x)) * 4];
      bool near = true;
      for (int k = 0; k < 3; ++k) near = near && std::abs(px[k] - c[k]) <= tolerance;
      if (!near) continue;
      ++m.count;
      m.minX = std::min(m.minX, x);
      m.maxX = std::max(m.maxX, x);
      m.minY = std::min(m.minY, y);
      m.maxY = std::max(m.maxY, y);
    }
  }
  return m;
}

Match match(const Image& image, const Field& f, std::uint32_t rgb) {
  return match(image, f.x, f.y, f.width, f.height, rgb);
}

constexpr std::uint32_t BG_RGB = static_cast<std::uint32_t>(BG[0] << 16 | BG[1] << 8 | BG[2]);

}  // namespace

TEST(LumenDemoWindow, TextSceneShowsEveryFontAndEffect) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  const std::string shot = M3_TEST_TEXT_SCREENSHOT;
  const std::string out = shot + ".txt";
  std::remove(shot.c_str());
  ASSERT_EQ(runDemo(*display, {"--scene", "text", "--screenshot", shot, "--frames", "3"}, 60, false, out), 0)
      << "lumen-demo failed";
  const std::optional<Image> image = readPng(shot);
  ASSERT_TRUE(image) << "no screenshot at " << shot;
  ASSERT_EQ(image->width, 800);
  ASSERT_EQ(image->height, 600);
  using S = demo::TextScene;

  // Glyph pixels in the text colour in every field; effect colours only in
  // the fields with an effect.
  for (const Field* f : {&S::BITMAP, &S::SDF, &S::SDF_GLOW, &S::SDF_SHADOW, &S::DYNAMIC, &S::ARABIC, &S::DYNAMIC_GLOW}) {
    EXPECT_GT(match(*image, *f, f->color).count, 300) << f->what;
    for (std::uint32_t effect : {0x00ff00u, 0xff0000u, 0xff8000u}) {
      const int n = match(*image, *f, effect).count;
      if (effect == f->effect) EXPECT_GT(n, 300) << f->what << ": its effect colour";
      else EXPECT_EQ(n, 0) << f->what << ": no colour " << std::hex << effect;
    }
  }
  // A glow surrounds its glyphs on every side.
  for (const Field* f : {&S::SDF_GLOW, &S::DYNAMIC_GLOW}) {
    const Match ink = match(*image, *f, f->color), glow = match(*image, *f, f->effect);
    EXPECT_LT(glow.minX, ink.minX) << f->what;
    EXPECT_LT(glow.minY, ink.minY) << f->what;
    EXPECT_GT(glow.maxX, ink.maxX) << f->what;
    EXPECT_GT(glow.maxY, ink.maxY) << f->what;
  }
  // The shadow is the glyphs moved by the style's offset (right and down).
  const Match ink = match(*image, S::SDF_SHADOW, S::SDF_SHADOW.color);
  const Match shadow = match(*image, S::SDF_SHADOW, S::SDF_SHADOW.effect);
  EXPECT_NEAR(shadow.maxX - ink.maxX, S::SHADOW_X, 1);
  EXPECT_NEAR(shadow.maxY - ink.maxY, S::SHADOW_Y, 1);
  EXPECT_GE(shadow.minX, ink.minX);
  EXPECT_GE(shadow.minY, ink.minY);
  // One text field mixes the three scripts: Latin, then Cyrillic, then Arabic
  // (display order) along the line.
  for (const auto& [what, x0, x1] : {std::tuple{"Latin", 20, 110}, {"Cyrillic", 160, 380}, {"Arabic", 420, 500}}) {
    EXPECT_GT(match(*image, x0, S::DYNAMIC.y, x1 - x0, S::DYNAMIC.height, S::DYNAMIC.color).count, 100) << what;
  }
  // The batched fields of the built-in font, each over its bar.
  for (int i = 0; i < S::BATCHED; ++i) {
    const int x = S::BATCH.x + i * S::BATCH_STEP;
    EXPECT_GT(match(*image, x, S::BATCH.y, S::BATCH.width, S::BATCH.height, S::BATCH.color).count, 20) << i;
    EXPECT_EQ(match(*image, x, S::BATCH.y + S::BATCH.height + 2, S::BATCH.width, 4, S::BAR, 4).count,
              S::BATCH.width * 4) << i;
  }
  // Background elsewhere: between the last dynamic field and the batch, right
  // of the short lines.
  const int belowY = S::DYNAMIC_GLOW.y + S::DYNAMIC_GLOW.height + 8;
  EXPECT_EQ(match(*image, 0, belowY, 800, S::BATCH.y - belowY, BG_RGB, 4).count, 800 * (S::BATCH.y - belowY));
  EXPECT_EQ(match(*image, 560, S::SDF.y, 220, 500 - S::SDF.y, BG_RGB, 4).count, 220 * (500 - S::SDF.y));

  // One draw call (one glDrawElements) per text field outside the batch; in
  // it, one for the bars and one for all its fields.
  std::ifstream log(out);
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  const std::string calls = std::to_string(S::DRAW_CALLS) + "\n";
  EXPECT_NE(text.find("draw calls: " + calls), std::string::npos) << text;
  EXPECT_NE(text.find("gl draws: " + calls), std::string::npos) << text;
}

namespace {

// A colour over the background at an alpha.
constexpr std::uint32_t over(std::uint32_t rgb, float alpha) {
  std::uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const float bg = static_cast<float>(BG_RGB >> shift & 0xff), c = static_cast<float>(rgb >> shift & 0xff);
    out |= static_cast<std::uint32_t>(c * alpha + bg * (1 - alpha) + 0.5f) << shift;
  }
  return out;
}

}  // namespace

TEST(LumenDemoWindow, DrawablesSceneShowsEachDrawable) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  const std::string shot = M3_TEST_DRAWABLES_SCREENSHOT;
  std::remove(shot.c_str());
  ASSERT_EQ(runDemo(*display, {"--scene", "drawables", "--screenshot", shot, "--frames", "3"}, 60), 0)
      << "lumen-demo failed";
  const std::optional<Image> image = readPng(shot);
  ASSERT_TRUE(image) << "no screenshot at " << shot;
  ASSERT_EQ(image->width, 800);
  ASSERT_EQ(image->height, 600);
  using D = demo::DrawablesScene;
  struct Point {
    const char* what;
    int x, y;
    std::uint32_t rgb;
    int tolerance;
  };
  std::vector<Point> points;
  for (const auto& [what, b] : {std::pair{"small panel", D::PANEL_SMALL}, {"large panel", D::PANEL_LARGE}}) {
    // The border keeps its width at both sizes; the centre stretches.
    points.push_back({what, b.x + b.width / 2, b.y + b.height / 2, D::PANEL_FILL, 6});
    points.push_back({what, b.x + b.width / 2, b.y + 1, D::PANEL_BORDER, 40});
    points.push_back({what, b.x + b.width / 2, b.y + 5, D::PANEL_FILL, 6});
    points.push_back({what, b.x - 3, b.y + b.height / 2, BG_RGB, 4});
  }
  const int cy = D::BUTTON_Y + D::BUTTON_SIZE / 2;
  auto bx = [](int i) { return D::BUTTON_X + i * D::BUTTON_STEP; };
  points.push_back({"button up", bx(0) + D::BUTTON_SIZE / 2, cy, D::BUTTON_UP, 6});
  points.push_back({"button up, its border", bx(0) + 2, cy, 0x1E5A1A, 30});
  points.push_back({"button down (its texture)", bx(1) + D::BUTTON_SIZE / 2, cy, D::BUTTON_DOWN, 6});
  points.push_back({"button disabled (alpha 0.5)", bx(2) + D::BUTTON_SIZE / 2, cy, over(D::BUTTON_UP, 0.5f), 6});
  points.push_back({"button down without a down texture", bx(3) + D::BUTTON_SIZE / 2, cy, D::BUTTON_UP, 6});
  points.push_back({"button down shrunk to 0.9", bx(3) + 2, cy, BG_RGB, 4});
  const auto& P = D::POLYGON;
  points.push_back({"polygon body", P.x + 40, P.y + 65, D::POLYGON_FILL, 6});
  points.push_back({"polygon head", P.x + 130, P.y + 65, D::POLYGON_FILL, 6});
  points.push_back({"polygon notch", P.x + 40, P.y + 15, BG_RGB, 4});
  points.push_back({"beside the polygon head", P.x + 120, P.y + 10, BG_RGB, 4});
  points.push_back({"between the particle emit points", 200, D::PARTICLES_Y, BG_RGB, 4});
  // The green quadrant of the card at its soft round alpha (0.8 there).
  for (const auto& b : {D::DXT_GPU, D::DXT_SOFTWARE})
    points.push_back({"DXT5 card, green quadrant", b.x + 48, b.y + 112, over(0x00ff00, 205 / 255.f), 10});
  for (const Point& p : points) {
    const std::uint32_t got = rgbAt(*image, p.x, p.y);
    for (int shift : {16, 8, 0}) {
      EXPECT_NEAR(static_cast<int>(got >> shift & 0xff), static_cast<int>(p.rgb >> shift & 0xff), p.tolerance)
          << p.what << " at " << p.x << "," << p.y << ": " << std::hex << got << " for " << p.rgb;
    }
  }
  // The largest channel difference between two equal-sized window regions.
  auto worstDifference = [&](int ax, int ay, int bx2, int by, int w, int h) {
    int worst = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::uint32_t a = rgbAt(*image, ax + x, ay + y), b = rgbAt(*image, bx2 + x, by + y);
        for (int shift : {16, 8, 0})
          worst = std::max(worst, std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)));
      }
    return worst;
  };
  // One simulation drawn at every emit point: the same pixels around each
  // (up to the rasteriser's rounding).
  const int r = 60;
  EXPECT_LT(match(*image, D::PARTICLE_X[0] - r, D::PARTICLES_Y - r, 2 * r, 2 * r, BG_RGB, 4).count,
            4 * r * r - 50) << "particles drawn";
  for (int k = 1; k < 3; ++k)
    EXPECT_LE(worstDifference(D::PARTICLE_X[0] - r, D::PARTICLES_Y - r, D::PARTICLE_X[k] - r, D::PARTICLES_Y - r,
                              2 * r, 2 * r), 12) << "emit point " << k;
  // The GPU's S3TC and the software decoder give the same card.
  EXPECT_LE(worstDifference(D::DXT_GPU.x, D::DXT_GPU.y, D::DXT_SOFTWARE.x, D::DXT_SOFTWARE.y, D::DXT_GPU.width,
                            D::DXT_GPU.height), 8);
}

TEST(LumenDemoWindow, ArmaturesLookTheSameInEveryDisplayType) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  const std::string shot = M3_TEST_ARMATURES_SCREENSHOT;
  const std::string out = shot + ".txt";
  std::remove(shot.c_str());
  ASSERT_EQ(runDemo(*display, {"--scene", "armatures", "--screenshot", shot, "--frames", "3"}, 60, false, out), 0)
      << "lumen-demo failed";
  const std::optional<Image> image = readPng(shot);
  ASSERT_TRUE(image) << "no screenshot at " << shot;
  ASSERT_EQ(image->width, 800);
  ASSERT_EQ(image->height, 600);
  using A = demo::ArmatureScene;
  const int half = A::COLUMN_STEP / 2 - 2;
  for (std::size_t i = 0; i < A::COLUMNS.size(); ++i) {
    const A::Column& c = A::COLUMNS[i];
    const int x = A::columnX(i);
    for (std::size_t row = 0; row < A::ROW_Y.size(); ++row) {
      const int y = A::ROW_Y[row];
      const std::string where = std::string(c.armature) + " in row " + std::to_string(row);
      // Something drawn around the armature, background beside it.
      EXPECT_LT(match(*image, x - 30, y - 30, 60, 60, BG_RGB, 4).count, 3600 - 400) << where;
      EXPECT_EQ(rgbAt(*image, x - half, y), BG_RGB) << where;
      if (c.body != 0) {
        const std::uint32_t got = rgbAt(*image, x, y);
        for (int shift : {16, 8, 0})
          EXPECT_NEAR(static_cast<int>(got >> shift & 0xff), static_cast<int>(c.body >> shift & 0xff), 8)
              << where << ": body " << std::hex << got << " for " << c.body;
      }
    }
    // The sprite of images, the mesh sprite and the recorded mesh show one
    // picture: pixels differ only along edges, by the rasteriser's rounding.
    const int top = c.body != 0 ? -40 : A::HAND_DROP - 90, bottom = c.body != 0 ? 40 : A::HAND_DROP + 18;
    for (std::size_t row = 1; row < A::ROW_Y.size(); ++row) {
      int differing = 0;
      for (int dy = top; dy < bottom; ++dy)
        for (int dx = -half; dx < half; ++dx) {
          const std::uint32_t a = rgbAt(*image, x + dx, A::ROW_Y[0] + dy), b = rgbAt(*image, x + dx, A::ROW_Y[row] + dy);
          int worst = 0;
          for (int shift : {16, 8, 0})
            worst = std::max(worst, std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)));
          if (worst > 24) ++differing;
        }
      EXPECT_LT(differing, 40) << c.armature << ": row " << row << " against the sprite row";
    }
  }
  // One draw call per atlas, each one glDrawElements.
  std::ifstream log(out);
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  const std::string calls = std::to_string(A::DRAW_CALLS) + "\n";
  EXPECT_NE(text.find("draw calls: " + calls), std::string::npos) << text;
  EXPECT_NE(text.find("gl draws: " + calls), std::string::npos) << text;
}

TEST(LumenDemoWindow, AStillSceneWaitsForInputInsteadOfSpinning) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  const std::string out = std::string(M3_TEST_SCREENSHOT) + ".still.txt";
  ASSERT_EQ(runDemo(*display, {"--still", "--frames", "6"}, 60, false, out), 0);
  std::ifstream in(out);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The first frame lays the scene out; each later one finds nothing changed.
  EXPECT_NE(text.find("idle waits: 5"), std::string::npos) << text;
  // Every merged draw call is one glDrawElements.
  const auto count = [&](const std::string& key) {
    const std::size_t at = text.find(key);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + key.size());
  };
  EXPECT_GT(count("draw calls: "), 0) << text;
  EXPECT_EQ(count("gl draws: "), count("draw calls: ")) << text;
}

TEST(LumenDemoWindow, BadArgumentsAndHelp) {
  // Neither needs a display: they end before a window opens.
  EXPECT_EQ(runDemo(":0", {"--help"}, 30, true), 0);
  EXPECT_EQ(runDemo(":0", {"--frames", "none"}, 30, true), 2);
  EXPECT_EQ(runDemo(":0", {"--bogus"}, 30, true), 2);
}

namespace {

// The body colour at the centre of each regular stone kind's view.
const std::pair<char, std::uint32_t> STONE_BODIES[] = {{'R', 0xEC7469}, {'O', 0xF4A95E}, {'Y', 0xF5DB5F},
                                                       {'G', 0x79CA76}, {'B', 0x6C9FE8}, {'P', 0xB37BE0}};

}  // namespace

TEST(M3Window, TheBoardShowsEachStoneKindItsHolesAndNothingOutside) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  const std::string shot = M3_TEST_BOARD_SCREENSHOT;
  const std::string out = shot + ".txt";
  std::remove(shot.c_str());
  // Level 3: an 8 x 8 board with holes, in a 576 x 576 window, the board 32
  // pixels in from each side.
  ASSERT_EQ(runDemo(*display, {"play", "3", "--seed", "5", "--window", "--frames", "90", "--screenshot", shot}, 90,
                    false, out, M3_TEST_M3),
            0)
      << "m3 play --window failed";
  const std::optional<Image> image = readPng(shot);
  ASSERT_TRUE(image) << "no screenshot at " << shot;
  ASSERT_EQ(image->width, 576);
  ASSERT_EQ(image->height, 576);
  std::ifstream log(out);
  std::vector<std::string> rows;
  bool cells = false;
  for (std::string line; std::getline(log, line);) {
    if (cells && !line.empty() && line.find(':') == std::string::npos) rows.push_back(line);
    if (line == "cells:") cells = true;
  }
  ASSERT_EQ(rows.size(), 8u);
  const int origin = 32;
  std::vector<char> seenKinds;
  int holes = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const int px = origin + 64 * x + 32, py = origin + 64 * y + 32;
      const std::uint32_t got = rgbAt(*image, px, py);
      const char kind = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      const std::string where = std::string(1, kind) + " at cell " + std::to_string(x) + "," + std::to_string(y);
      if (kind == '#') {
        // The level's background shows through a hole: no stone, no cell back.
        ++holes;
        for (const auto& [letter, body] : STONE_BODIES) EXPECT_FALSE(near(got, body, 30)) << where;
        EXPECT_GT(got >> 8 & 0xff, got >> 16 & 0xff) << where << ": the green background, " << std::hex << got;
        continue;
      }
      bool known = false;
      for (const auto& [letter, body] : STONE_BODIES)
        if (letter == kind) {
          known = true;
          EXPECT_TRUE(near(got, body, 10)) << where << ": " << std::hex << got << " for " << body;
        }
      if (known && std::find(seenKinds.begin(), seenKinds.end(), kind) == seenKinds.end()) seenKinds.push_back(kind);
    }
  EXPECT_GT(holes, 0);
  EXPECT_GE(seenKinds.size(), 4u) << "the level's kinds all show";
  // Outside the board no stone is drawn: the window's corners and the band
  // above the board hold no stone colour.
  for (const auto& [x, y] : {std::pair{4, 4}, {571, 4}, {4, 571}, {571, 571}, {288, 16}, {100, 20}})
    for (const auto& [letter, body] : STONE_BODIES)
      EXPECT_FALSE(near(rgbAt(*image, x, y), body, 30)) << "outside the board at " << x << "," << y;
}
