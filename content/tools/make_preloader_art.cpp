// Draws the preloader's pictures and writes its built-in texts:
//   Textures/preloader/back.png  a 256x192 background, a vertical gradient
//                                from teal to dark blue (covers any window
//                                once scaled)
//   Textures/preloader/bar.png   a 300x24 bar track: a dark frame, a light
//                                inside
//   Embed/texts/version.json, bundleVersion.json  the build's resource
//                                version and bundle number
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "PngWriter.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_preloader_art OUT_DIR VERSION BUNDLE_VERSION\n";
    return 2;
  }
  const std::filesystem::path root(argv[1]);
  const std::filesystem::path textures = root / "Textures" / "preloader";
  const std::filesystem::path texts = root / "Embed" / "texts";
  std::filesystem::create_directories(textures);
  std::filesystem::create_directories(texts);
  std::string error;
  {
    const int w = 256, h = 192;
    std::vector<std::uint8_t> rgba(w * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = &rgba[(y * w + x) * 4];
        const float t = static_cast<float>(y) / (h - 1);
        p[0] = static_cast<std::uint8_t>(20 + 10 * t);
        p[1] = static_cast<std::uint8_t>(150 - 110 * t);
        p[2] = static_cast<std::uint8_t>(140 - 40 * t);
        p[3] = 255;
      }
    if (!content::writePng((textures / "back.png").string(), w, h, rgba, &error)) {
      std::cerr << error << "\n";
      return 1;
    }
  }
  {
    const int w = 300, h = 24;
    std::vector<std::uint8_t> rgba(w * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = &rgba[(y * w + x) * 4];
        const bool frame = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
        p[0] = frame ? 40 : 235;
        p[1] = frame ? 30 : 225;
        p[2] = frame ? 30 : 210;
        p[3] = 255;
      }
    if (!content::writePng((textures / "bar.png").string(), w, h, rgba, &error)) {
      std::cerr << error << "\n";
      return 1;
    }
  }
  std::ofstream(texts / "version.json") << argv[2];
  std::ofstream(texts / "bundleVersion.json") << argv[3];
  return 0;
}
