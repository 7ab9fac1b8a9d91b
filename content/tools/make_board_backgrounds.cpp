// make_board_backgrounds: draws the level background pictures of the demo pack.
//
//   make_board_backgrounds OUT_DIR
//
// Writes OUT_DIR/misc/level_backgrounds/back_<id>.png for the ids 0 to
// COUNT - 1: 1024 x 1024 opaque pictures, a vertical gradient with soft
// diagonal bands and a ring pattern, each id in its own hues, so that the
// board's masks and clip strips show plainly which part of the picture lies
// where. Exit 0 on success, 1 when a file cannot be written, 2 for bad
// arguments.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "PngWriter.h"

namespace fs = std::filesystem;

namespace {

constexpr int SIZE = 1024;
constexpr int COUNT = 4;

struct Hues {
  float top[3], bottom[3], band[3];
};

constexpr Hues kHues[COUNT] = {
    {{0.36f, 0.62f, 0.38f}, {0.14f, 0.30f, 0.18f}, {0.52f, 0.76f, 0.44f}},  // meadow
    {{0.40f, 0.58f, 0.86f}, {0.12f, 0.20f, 0.44f}, {0.62f, 0.76f, 0.96f}},  // sky
    {{0.86f, 0.60f, 0.36f}, {0.44f, 0.22f, 0.12f}, {0.96f, 0.78f, 0.52f}},  // dusk
    {{0.62f, 0.44f, 0.78f}, {0.24f, 0.14f, 0.36f}, {0.80f, 0.62f, 0.90f}},  // plum
};

std::vector<std::uint8_t> draw(const Hues& hues) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(SIZE) * SIZE * 4);
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x) {
      const float t = static_cast<float>(y) / (SIZE - 1);
      const float band = 0.5f + 0.5f * std::sin((x + y) * 0.018f);
      const float dx = x - SIZE * 0.5f, dy = y - SIZE * 0.5f;
      const float ring = 0.5f + 0.5f * std::cos(std::sqrt(dx * dx + dy * dy) * 0.05f);
      const float mix = 0.22f * band + 0.10f * ring;
      std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * SIZE + x) * 4];
      for (int c = 0; c < 3; ++c) {
        const float base = hues.top[c] + (hues.bottom[c] - hues.top[c]) * t;
        const float v = base + (hues.band[c] - base) * mix;
        out[c] = static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255));
      }
      out[3] = 255;
    }
  return rgba;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout << "usage: make_board_backgrounds OUT_DIR\n"
                 "Draws OUT_DIR/misc/level_backgrounds/back_0.png ... back_"
              << COUNT - 1 << ".png.\n";
    return 0;
  }
  if (argc != 2) {
    std::cerr << "usage: make_board_backgrounds OUT_DIR\n";
    return 2;
  }
  const fs::path out = fs::path(argv[1]) / "misc" / "level_backgrounds";
  std::error_code ec;
  fs::create_directories(out, ec);
  for (int id = 0; id < COUNT; ++id) {
    std::string error;
    const std::string path = (out / ("back_" + std::to_string(id) + ".png")).string();
    if (!content::writePng(path, SIZE, SIZE, draw(kHues[id]), &error)) {
      std::cerr << "make_board_backgrounds: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
