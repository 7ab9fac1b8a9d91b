// make_promo_icons: draws the icons of the demo cross-promotion games.
//
//   make_promo_icons OUT_DIR
//
// Writes OUT_DIR/misc/crossPromo/<code>/icon.png for the two demo games of
// the start configuration's "relativeGames": 96 x 96 pictures, each a
// rounded tile with its own emblem (a diamond, a ring), so that the two
// differ by shape as well as by colour. Exit 0 on success, 1 when a file
// cannot be written, 2 for bad arguments.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "PngWriter.h"

namespace fs = std::filesystem;

namespace {

constexpr int SIZE = 96;

struct Game {
  const char* code;
  std::uint8_t tile[3];
  std::uint8_t emblem[3];
  bool diamond;  // else a ring
};

constexpr Game kGames[] = {
    {"gemHarbor", {0x2f, 0x6f, 0xc9}, {0xf6, 0xd9, 0x45}, true},
    {"berryLane", {0xc9, 0x3a, 0x5a}, {0xf4, 0xec, 0xd8}, false},
};

std::vector<std::uint8_t> draw(const Game& game) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(SIZE) * SIZE * 4, 0);
  const float c = (SIZE - 1) * 0.5f;
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x) {
      const float dx = std::fabs(x - c), dy = std::fabs(y - c);
      // A square with corners rounded by 16 px.
      const float qx = std::fmax(dx - (c - 16), 0.0f), qy = std::fmax(dy - (c - 16), 0.0f);
      if (std::sqrt(qx * qx + qy * qy) > 16) continue;
      std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * SIZE + x) * 4];
      const bool edge = std::sqrt(qx * qx + qy * qy) > 13 || dx > c - 3 || dy > c - 3;
      const float r = std::sqrt(dx * dx + dy * dy);
      const bool emblem = game.diamond ? dx + dy < 30 : (r > 18 && r < 30);
      const std::uint8_t* colour = emblem ? game.emblem : game.tile;
      for (int i = 0; i < 3; ++i) out[i] = edge ? static_cast<std::uint8_t>(colour[i] / 2) : colour[i];
      out[3] = 255;
    }
  return rgba;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_promo_icons OUT_DIR\n";
    return 2;
  }
  for (const Game& game : kGames) {
    const fs::path folder = fs::path(argv[1]) / "misc" / "crossPromo" / game.code;
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::string error;
    if (!content::writePng((folder / "icon.png").string(), SIZE, SIZE, draw(game), &error)) {
      std::cerr << "make_promo_icons: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
