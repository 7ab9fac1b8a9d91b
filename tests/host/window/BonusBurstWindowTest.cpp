// A line bonus and a bomb going off on screen: `m3 play --window --auto-moves
// --fixed-frames --bonus-shots 2,20` saves the first line burst and the first
// bomb burst at two fixed frame steps after they show, and the white of the
// bursts covers more cells at the later step (the line's beam runs along its
// row, the bomb's ring swells over the cells around it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "WindowSupport.h"

namespace {

using namespace windowtest;

bool whitish(std::uint32_t rgb) {
  for (int shift : {16, 8, 0})
    if ((rgb >> shift & 0xff) < 0xD8) return false;
  return true;
}

bool inside(const Image& image, int x, int y) { return x >= 0 && y >= 0 && x < image.width && y < image.height; }

struct Burst {
  int x = -1, y = -1;
  bool vertical = false;
};

// The first clip listed after the kind's first showing: its cell and turn.
Burst firstBurst(const std::string& log, const std::string& kind) {
  Burst burst;
  const std::size_t at = log.find("bonus burst " + kind + " at frame");
  if (at == std::string::npos) return burst;
  const std::size_t clip = log.find("  clip " + kind + "_", at);
  if (clip == std::string::npos) return burst;
  float rotation = 0;
  std::sscanf(log.c_str() + log.find(" at ", clip), " at %d,%d rotation %f", &burst.x, &burst.y, &rotation);
  burst.vertical = std::fabs(std::sin(rotation)) > 0.5f;
  return burst;
}

// Borders between neighbouring cells of the burst's row (or column) that
// its white crosses: there no stone or hit burst hides the beam.
int lineCells(const Image& image, const BoardPlace& place, const Burst& burst) {
  int covered = 0;
  const int from = burst.vertical ? place.y : place.x;
  for (int i = from + 1; i < from + (burst.vertical ? place.height : place.width); ++i) {
    int white = 0, samples = 0;
    for (int along = -2; along <= 2; ++along)
      for (int across : {-2, 0, 2}) {
        const int px = place.originX + (burst.vertical ? 64 * burst.x + 32 + across : 64 * i + along);
        const int py = place.originY + (burst.vertical ? 64 * i + along : 64 * burst.y + 32 + across);
        if (!inside(image, px, py)) continue;
        ++samples;
        white += whitish(rgbAt(image, px, py));
      }
    if (samples > 0 && white * 2 >= samples) ++covered;
  }
  return covered;
}

// Board cells up to two away from the bomb with a tenth or more of them white.
int bombCells(const Image& image, const BoardPlace& place, const Burst& burst) {
  int covered = 0;
  for (int cy = burst.y - 2; cy <= burst.y + 2; ++cy)
    for (int cx = burst.x - 2; cx <= burst.x + 2; ++cx) {
      // The board's light frame is no burst.
      if (cx < place.x || cy < place.y || cx >= place.x + place.width || cy >= place.y + place.height) continue;
      int white = 0, samples = 0;
      for (int y = 0; y < 64; y += 2)
        for (int x = 0; x < 64; x += 2) {
          const int px = place.originX + 64 * cx + x, py = place.originY + 64 * cy + y;
          if (!inside(image, px, py)) continue;
          ++samples;
          white += whitish(rgbAt(image, px, py));
        }
      if (samples > 0 && white * 10 >= samples) ++covered;
    }
  return covered;
}

TEST(BonusBurstWindow, LineAndBombBurstsCoverMoreCellsAtTheLaterStep) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/bonus-level3.png";
  const std::string out = shot + ".txt";
  const std::string kinds[] = {"lineExplosion", "bombExplosion"};
  for (const std::string& kind : kinds)
    for (const char* step : {"2", "20"}) std::remove((std::string(M3_TEST_SHOT_DIR) + "/bonus-level3." + kind + ".step" + step + ".png").c_str());
  // Level 3, seed 7: the seeded player sets off a line bonus (frame ~415)
  // and later a bomb (frame ~790).
  ASSERT_EQ(runDemo(*display, {"play", "3", "--seed", "7", "--window", "--auto-moves", "--fixed-frames", "--frames",
                               "1100", "--bonus-shots", "2,20", "--screenshot", shot},
                    120, false, out, M3_TEST_M3),
            0)
      << "m3 play --window --bonus-shots failed";
  std::ifstream file(out);
  std::stringstream text;
  text << file.rdbuf();
  const std::string log = text.str();

  for (const std::string& kind : kinds) {
    SCOPED_TRACE(kind);
    const Burst burst = firstBurst(log, kind);
    ASSERT_GE(burst.x, 0) << "no " << kind << " went off:\n" << log;
    const std::string stem = std::string(M3_TEST_SHOT_DIR) + "/bonus-level3." + kind;
    const std::optional<Image> early = readPng(stem + ".step2.png");
    const std::optional<Image> late = readPng(stem + ".step20.png");
    ASSERT_TRUE(early && late) << "no pictures at " << stem << ".step2/20.png";
    const BoardPlace place = boardPlace(log, *early, 8, 8);
    const bool line = kind == "lineExplosion";
    const int before = line ? lineCells(*early, place, burst) : bombCells(*early, place, burst);
    const int after = line ? lineCells(*late, place, burst) : bombCells(*late, place, burst);
    EXPECT_GT(after, before) << "at " << burst.x << "," << burst.y;
    EXPECT_GE(after, line ? 5 : 6) << "at " << burst.x << "," << burst.y;
  }
}

}  // namespace
