// make_granny_room: draws the demo granny room.
//
//   make_granny_room OUT_DIR
//
// Writes OUT_DIR/lumenLibs/grannyRoom.zip (the room's "ui.json" and its
// background "back.png") and the dish pictures
// OUT_DIR/locations/dishs/dish_<id>.png of the demo speech data.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "PngWriter.h"
#include "host/engine/Png.h"
#include "vantrel/location/LevelBundleWriter.h"

namespace fs = std::filesystem;

namespace {

// The room template below repeats this size as its width and height, so they have to change
// together.
constexpr int BACK_W = 1400;
constexpr int BACK_H = 800;

// Pixels are stored row by row from the top left, four bytes each, and start transparent. Drawing
// overwrites without blending, so the order of the calls decides what is seen.
struct Canvas {
  int w, h;
  std::vector<std::uint8_t> rgba;
  Canvas(int w_, int h_) : w(w_), h(h_), rgba(static_cast<std::size_t>(w_) * h_ * 4, 0) {}
  // Colours are 0xRRGGBB. Pixels outside the canvas are dropped, which lets shapes reach over the
  // edge.
  void put(int x, int y, std::uint32_t rgb, std::uint8_t a = 255) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    auto* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
    p[0] = rgb >> 16 & 0xff;
    p[1] = rgb >> 8 & 0xff;
    p[2] = rgb & 0xff;
    p[3] = a;
  }
  // x1 and y1 are excluded, so rectangles that share a border value touch without overlapping.
  void rect(int x0, int y0, int x1, int y1, std::uint32_t rgb) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) put(x, y, rgb);
  }
  // Both ends are included, so a disc is 2r + 1 pixels across.
  void disc(int cx, int cy, int r, std::uint32_t rgb) {
    for (int y = cy - r; y <= cy + r; ++y)
      for (int x = cx - r; x <= cx + r; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) put(x, y, rgb);
  }
};

// Striped wallpaper, a window, a floor and a rug.
Canvas room() {
  Canvas c(BACK_W, BACK_H);
  // One-pixel columns form stripes 40 wide. There are 35 of them, so the first and the last have
  // the same colour.
  for (int x = 0; x < BACK_W; ++x) c.rect(x, 0, x + 1, 560, (x / 40) % 2 ? 0xe9d3a8 : 0xe1c797);
  c.rect(0, 560, BACK_W, BACK_H, 0x8a5a34);
  for (int y = 560; y < BACK_H; y += 36) c.rect(0, y, BACK_W, y + 3, 0x6e4426);
  // Frame, glass, then the two bars: each covers part of the one before, so the order has to stay.
  c.rect(180, 120, 460, 380, 0x6e4426);
  c.rect(196, 136, 444, 364, 0x9fd0ee);
  c.rect(316, 136, 324, 364, 0x6e4426);
  c.rect(196, 246, 444, 254, 0x6e4426);
  for (int y = 640; y < 760; ++y) {
    // Half the width of an ellipse around (700, 700), 360 by 60. Row 670 gives 311, so it spans
    // 389 to 1010. Rows beyond 60 from the centre would take the root of a negative number, so the
    // loop bounds belong to this formula.
    const int half = static_cast<int>(360 * std::sqrt(1.0 - std::pow((y - 700) / 60.0, 2)));
    c.rect(700 - half, y, 700 + half, y + 1, (y / 12) % 2 ? 0xb0413e : 0xc85a4a);
  }
  return c;
}

// A plate with a coloured dish on it.
Canvas dish(std::uint32_t food) {
  Canvas c(96, 96);
  // The lowest point would be row 96, one past the canvas, and is clipped by put.
  c.disc(48, 52, 44, 0xf4f4f4);
  c.disc(48, 52, 36, 0xdcdcdc);
  c.disc(48, 46, 26, food);
  return c;
}

// Encodes in memory, because the picture goes into the archive and not into a file of its own.
std::string png(const Canvas& c) {
  host::engine::Png::Image image{c.w, c.h, c.rgba};
  const auto bytes = host::engine::Png::encode(image);
  return std::string(bytes.begin(), bytes.end());
}

// The room's template: the background "back1" (its picture is the bundle's
// "back", supplied by the room), and the places of the grandmother and the door.
const char* UI_JSON = R"({
 "width": 1400,
 "height": 800,
 "layers": [
  {"type": "sprite", "instanceName": "back1", "layers": [
   {"type": "image", "instanceName": "Container_back1", "textureName": "back"}]},
  {"type": "sprite", "instanceName": "animation_GrannyRoomTransition", "x": 640, "y": 600},
  {"type": "sprite", "instanceName": "animation_DoorTransition", "x": 1180, "y": 560}
 ]
})";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_granny_room OUT_DIR\n";
    return 2;
  }
  const fs::path out(argv[1]);
  try {
    vantrel::location::LevelBundleWriter zip("");
    zip.addEntry("ui.json", UI_JSON);
    zip.addEntry("back.png", png(room()));
    // An output stream does not create folders, so this has to come before the file is opened.
    fs::create_directories(out / "lumenLibs");
    // Binary mode keeps Windows from changing line-feed bytes inside the archive.
    std::ofstream file(out / "lumenLibs" / "grannyRoom.zip", std::ios::binary);
    const std::string bytes = zip.bytes();
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened is reported here too, as its stream is already in a failed
    // state.
    if (!file) throw std::runtime_error("cannot write the room bundle");
    fs::create_directories(out / "locations" / "dishs");
    const std::uint32_t foods[] = {0xe0903a, 0x7ab04a, 0xc04a6a};
    // Ids start at 1 and the array at 0. A new dish needs another colour, a higher bound here and
    // a new count in the closing message.
    for (int id = 1; id <= 3; ++id) {
      const Canvas c = dish(foods[id - 1]);
      std::string error;
      if (!content::writePng((out / "locations" / "dishs" / ("dish_" + std::to_string(id) + ".png")).string(), c.w,
                             c.h, c.rgba, &error))
        throw std::runtime_error(error);
    }
  } catch (const std::exception& e) {
    std::cerr << "make_granny_room: " << e.what() << "\n";
    return 1;
  }
  std::cout << "make_granny_room: lumenLibs/grannyRoom.zip and 3 dishes\n";
  return 0;
}
