// make_demo_atlas: draws the demo pack's texture atlas.
//
//   make_demo_atlas OUT_DIR
//
// Writes OUT_DIR/atlases/demo_atlas.png (512 x 256) and demo_atlas.xml, a
// list of "SubTexture" regions. Stones differ by shape as well as colour
// (circle, rounded square, triangle, diamond, hexagon, star), each flat with
// a dark outline, so the board reads without colour. One region ("arrow")
// is stored turned 90 degrees clockwise, as atlas packers do.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "PngWriter.h"

namespace fs = std::filesystem;

namespace {

constexpr int WIDTH = 512;
constexpr int HEIGHT = 256;
// Regions sit on a grid of this pitch: the transparent gap keeps linear
// filtering from pulling a neighbour's edge into a scaled or turned image.
constexpr int PITCH = 72;
constexpr float PI = 3.14159265358979f;

struct Rgba {
  std::uint8_t r, g, b, a;
};

class Canvas {
 public:
  Canvas() : _px(static_cast<std::size_t>(WIDTH) * HEIGHT * 4, 0) {}
  void set(int x, int y, Rgba c) {
    std::uint8_t* p = &_px[(static_cast<std::size_t>(y) * WIDTH + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
  }
  const std::vector<std::uint8_t>& pixels() const { return _px; }

 private:
  std::vector<std::uint8_t> _px;
};

// Signed distance of a point to a shape (negative inside), in cell units
// where the cell spans -1..1.
using Shape = std::function<float(float, float)>;

float polygonDistance(float x, float y, int sides, float radius, float turn) {
  // Distance to a regular polygon through its edge normals.
  float d = -1e9f;
  for (int i = 0; i < sides; ++i) {
    const float a = turn + (2 * PI * (static_cast<float>(i) + 0.5f)) / static_cast<float>(sides);
    d = std::max(d, x * std::cos(a) + y * std::sin(a) - radius * std::cos(PI / static_cast<float>(sides)));
  }
  return d;
}

float starDistance(float x, float y) {
  // Inside test of a five-pointed star by its angle; a rough distance is
  // enough for coverage and outline.
  const float r = std::sqrt(x * x + y * y);
  float a = std::atan2(y, x) + PI / 2;
  const float sector = 2 * PI / 5;
  a = std::fmod(a + 100 * sector, sector) - sector / 2;
  const float t = std::fabs(a) / (sector / 2);  // 0 at a point, 1 between points
  const float edge = 0.86f * (1 - t) + 0.38f * t;
  return r - edge;
}

// Draws a stone: fill, a dark outline band and a small light spot, with 4 x 4
// samples per pixel for smooth edges.
void drawStone(Canvas& c, int ox, int oy, int size, const Shape& shape, Rgba fill, float spotX, float spotY) {
  const Rgba outline{static_cast<std::uint8_t>(fill.r / 3), static_cast<std::uint8_t>(fill.g / 3),
                     static_cast<std::uint8_t>(fill.b / 3), 255};
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      float cover = 0, edge = 0, spot = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          const float x = ((static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / 4) / static_cast<float>(size)) * 2 - 1;
          const float y = ((static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / 4) / static_cast<float>(size)) * 2 - 1;
          const float d = shape(x * 1.08f, y * 1.08f);
          if (d < 0) {
            cover += 1;
            if (d > -0.09f) edge += 1;
            const float hx = x - spotX, hy = y - spotY;
            if (hx * hx + hy * hy < 0.03f) spot += 1;
          }
        }
      }
      if (cover == 0) continue;
      const float e = edge / cover, s = spot / cover;
      auto mix = [&](std::uint8_t f, std::uint8_t o) {
        const float v = static_cast<float>(f) * (1 - e) + static_cast<float>(o) * e;
        return static_cast<std::uint8_t>(std::clamp(v * (1 - s) + 255 * s, 0.0f, 255.0f));
      };
      c.set(ox + px, oy + py,
            Rgba{mix(fill.r, outline.r), mix(fill.g, outline.g), mix(fill.b, outline.b),
                 static_cast<std::uint8_t>(std::lround(255 * cover / 16))});
    }
  }
}

void fillRect(Canvas& c, int ox, int oy, int w, int h, const std::function<Rgba(int, int)>& colour) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.set(ox + x, oy + y, colour(x, y));
}

struct Region {
  std::string name;
  int x, y, w, h;
  bool rotated;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << "usage: make_demo_atlas OUT_DIR\nwrites OUT_DIR/atlases/demo_atlas.png and demo_atlas.xml\n";
    return 0;
  }
  if (argc != 2) {
    std::cerr << "usage: make_demo_atlas OUT_DIR\n";
    return 2;
  }
  Canvas c;
  std::vector<Region> regions;
  struct Stone {
    const char* name;
    Shape shape;
    Rgba colour;
    float spotX = -0.3f, spotY = -0.35f;  // the light spot, inside the shape
  } stones[] = {
      {"stone_red", [](float x, float y) { return std::sqrt(x * x + y * y) - 0.85f; }, {220, 50, 47, 255}},
      {"stone_orange",
       [](float x, float y) {
         const float qx = std::fabs(x) - 0.62f, qy = std::fabs(y) - 0.62f;
         return std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f)) +
                std::min(std::max(qx, qy), 0.0f) - 0.2f;
       },
       {245, 140, 30, 255}},
      {"stone_yellow", [](float x, float y) { return polygonDistance(x, y - 0.22f, 3, 0.95f, PI / 6); },
       {240, 210, 40, 255}, -0.12f, 0.05f},
      {"stone_green", [](float x, float y) { return (std::fabs(x) + std::fabs(y)) * 0.7071f - 0.64f; },
       {60, 180, 75, 255}},
      {"stone_blue", [](float x, float y) { return polygonDistance(x, y, 6, 0.88f, 0); }, {40, 110, 220, 255}},
      {"stone_purple", starDistance, {150, 70, 200, 255}, -0.15f, -0.2f},
  };
  for (int i = 0; i < 6; ++i) {
    const int x = i * PITCH, y = 0;
    drawStone(c, x, y, 64, stones[i].shape, stones[i].colour, stones[i].spotX, stones[i].spotY);
    regions.push_back({stones[i].name, x, y, 64, 64, false});
  }
  // Board tiles: flat squares with a one-pixel border.
  auto tile = [](Rgba inner, Rgba border) {
    return [=](int x, int y) { return (x == 0 || y == 0 || x == 63 || y == 63) ? border : inner; };
  };
  const int row = PITCH;
  fillRect(c, 0, row, 64, 64, tile({200, 200, 215, 255}, {120, 120, 140, 255}));
  regions.push_back({"tile_light", 0, row, 64, 64, false});
  fillRect(c, PITCH, row, 64, 64, tile({90, 90, 110, 255}, {50, 50, 60, 255}));
  regions.push_back({"tile_dark", PITCH, row, 64, 64, false});
  fillRect(c, 2 * PITCH, row, 16, 16, [](int, int) { return Rgba{255, 255, 255, 255}; });
  regions.push_back({"white", 2 * PITCH, row, 16, 16, false});
  fillRect(c, 3 * PITCH, row, 64, 64, [](int x, int y) {
    return ((x / 8 + y / 8) % 2) ? Rgba{30, 30, 30, 255} : Rgba{235, 235, 235, 255};
  });
  regions.push_back({"checker", 3 * PITCH, row, 64, 64, false});
  // An upward arrow, 32 wide and 64 high, stored turned clockwise (64 x 32):
  // the upright pixel (ux, uy) lands at (63 - uy, ux).
  for (int uy = 0; uy < 64; ++uy) {
    for (int ux = 0; ux < 32; ++ux) {
      const bool head = uy < 24 && std::abs(ux - 16) <= uy * 16 / 24;
      const bool shaft = uy >= 24 && ux >= 10 && ux < 22;
      c.set(4 * PITCH + 63 - uy, row + ux, head || shaft ? Rgba{250, 250, 250, 255} : Rgba{0, 0, 0, 0});
    }
  }
  regions.push_back({"arrow", 4 * PITCH, row, 64, 32, true});
  // A soft round glow for the additive blend: white, alpha falling outwards.
  fillRect(c, 5 * PITCH, row, 64, 64, [](int x, int y) {
    const float dx = (static_cast<float>(x) - 31.5f) / 32, dy = (static_cast<float>(y) - 31.5f) / 32;
    const float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
    return Rgba{255, 255, 255, static_cast<std::uint8_t>(std::lround(255 * a * a))};
  });
  regions.push_back({"glow", 5 * PITCH, row, 64, 64, false});

  const fs::path dir = fs::path(argv[1]) / "atlases";
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::string error;
  if (!content::writePng((dir / "demo_atlas.png").string(), WIDTH, HEIGHT, c.pixels(), &error)) {
    std::cerr << "make_demo_atlas: " << error << "\n";
    return 1;
  }
  std::ofstream xml(dir / "demo_atlas.xml");
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"demo_atlas.png\">\n";
  for (const Region& r : regions) {
    xml << "  <SubTexture name=\"" << r.name << "\" x=\"" << r.x << "\" y=\"" << r.y << "\" width=\"" << r.w
        << "\" height=\"" << r.h << "\"" << (r.rotated ? " rotated=\"true\"" : "") << "/>\n";
  }
  xml << "</TextureAtlas>\n";
  if (!xml.flush()) {
    std::cerr << "make_demo_atlas: cannot write " << (dir / "demo_atlas.xml").string() << "\n";
    return 1;
  }
  return 0;
}
