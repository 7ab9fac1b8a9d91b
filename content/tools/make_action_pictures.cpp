// make_action_pictures: draws the demo pictures of the map's sale and event
// buttons, which the resource server hands out by address.
//
//   make_action_pictures OUT_DIR LIST_PART
//
// Writes below OUT_DIR/misc/actionsResources/ the normal and pressed
// pictures of the sale offers ("Actions/<folder>/ContainerSaleIconUp.png",
// "...Over.png") and of the chest event ("Events/RegularChest/
// ContainerEventIconUp.png", "...Over.png"), and LIST_PART, their part of the
// resource lists (server files, no built-in copy). The pressed picture is
// the normal one lightened. Exit 0 on success, 1 when a file cannot be
// written, 2 for bad arguments.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "PngWriter.h"
#include "ToolFiles.h"

namespace fs = std::filesystem;

namespace {

constexpr int WIDTH = 80;
constexpr int HEIGHT = 64;

struct Picture {
  const char* folder;  // below misc/actionsResources/
  const char* stem;    // "ContainerSaleIcon" or "ContainerEventIcon"
  std::uint8_t body[3];
  bool chest;  // a chest with a lid; else a price tag with a hole
};

constexpr Picture kPictures[] = {
    {"Actions/Universal", "ContainerSaleIcon", {0xd8, 0x3c, 0x8c}, false},
    {"Actions/LongtimeNoPayment", "ContainerSaleIcon", {0x3c, 0xa8, 0xd8}, false},
    {"Actions/Easter", "ContainerSaleIcon", {0x8c, 0xc8, 0x3c}, false},
    {"Events/RegularChest", "ContainerEventIcon", {0xa0, 0x64, 0x2c}, true},
};

std::vector<std::uint8_t> draw(const Picture& picture, bool pressed) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(WIDTH) * HEIGHT * 4, 0);
  for (int y = 0; y < HEIGHT; ++y)
    for (int x = 0; x < WIDTH; ++x) {
      bool inside = false, mark = false;
      if (picture.chest) {
        // A box with a lighter lid band and a gold lock in the middle.
        inside = x >= 6 && x < WIDTH - 6 && y >= 12 && y < HEIGHT - 2;
        mark = (y >= 24 && y < 30) || (std::abs(x - WIDTH / 2) < 5 && y >= 22 && y < 36);
      } else {
        // A tag: a rectangle whose left end is a point, with a round hole.
        const int tip = 20;
        inside = x >= 4 && x < WIDTH - 4 && y >= 8 && y < HEIGHT - 8 &&
                 (x >= tip || std::abs(y - HEIGHT / 2) <= (x - 4) * (HEIGHT / 2 - 8) / (tip - 4));
        const float dx = static_cast<float>(x - 18), dy = static_cast<float>(y - HEIGHT / 2);
        if (std::sqrt(dx * dx + dy * dy) < 4) inside = false;
        mark = x >= 32 && x < WIDTH - 12 && (y == HEIGHT / 2 - 1 || y == HEIGHT / 2);
      }
      if (!inside) continue;
      std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * WIDTH + x) * 4];
      for (int i = 0; i < 3; ++i) {
        int c = mark ? (picture.chest ? (i == 2 ? 0x40 : 0xf0) : 0xff) : picture.body[i];
        if (pressed) c = c + (255 - c) / 3;
        out[i] = static_cast<std::uint8_t>(c);
      }
      out[3] = 255;
    }
  return rgba;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_action_pictures OUT_DIR LIST_PART\n";
    return 2;
  }
  const fs::path out = argv[1];
  std::string part = "{";
  for (const Picture& picture : kPictures) {
    const fs::path folder = out / "misc" / "actionsResources" / picture.folder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (bool pressed : {false, true}) {
      const std::string name = std::string(picture.stem) + (pressed ? "Over" : "Up") + ".png";
      std::string error;
      if (!content::writePng((folder / name).string(), WIDTH, HEIGHT, draw(picture, pressed), &error)) {
        std::cerr << "make_action_pictures: " << error << "\n";
        return 1;
      }
      if (part.size() > 1) part += ",";
      part += "\"misc/actionsResources/" + std::string(picture.folder) + "/" + name + "\":{}";
    }
  }
  part += "}\n";
  try {
    content::writeFile(argv[2], part);
  } catch (const std::exception& e) {
    std::cerr << "make_action_pictures: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
