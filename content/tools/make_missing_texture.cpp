// Draws the placeholder shown for an image that cannot be found: a 32x32
// checker of magenta and dark grey with a white frame, readable on any
// background. Written as <out>/Textures/missing.png.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "PngWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_missing_texture OUT_DIR\n";
    return 2;
  }
  const std::filesystem::path out = std::filesystem::path(argv[1]) / "Textures";
  std::filesystem::create_directories(out);
  const int size = 32;
  std::vector<std::uint8_t> rgba(size * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      std::uint8_t* p = &rgba[(y * size + x) * 4];
      const bool frame = x == 0 || y == 0 || x == size - 1 || y == size - 1;
      const bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
      p[0] = frame ? 255 : magenta ? 230 : 40;
      p[1] = frame ? 255 : magenta ? 0 : 40;
      p[2] = frame ? 255 : magenta ? 200 : 40;
      p[3] = 255;
    }
  std::string error;
  if (!content::writePng((out / "missing.png").string(), size, size, rgba, &error)) {
    std::cerr << error << "\n";
    return 1;
  }
  return 0;
}
