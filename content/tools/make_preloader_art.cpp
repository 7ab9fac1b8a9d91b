// Draws the preloader's pictures and writes its built-in texts:
//   Textures/preloader/back.png  a 256x192 background, a vertical gradient
//                                from teal to dark blue (covers any window
//                                once scaled)
//   Textures/preloader/bar.png   a 300x24 bar track: a dark frame, a light
//                                inside
//   Embed/texts/version.json, bundleVersion.json  the build's resource
//                                version and bundle number
// and, given the animation's source and a font file, the title's preloader:
//   Embed/preloader/preloaderBackground.png  a 512x512 pink gradient with
//                                a lighter band (square, so that scaling by
//                                the screen's larger side covers any screen)
//   preloader/progressBack.png   the bar's 68x22 frame
//   preloader/progressBar.png    the bar's 61x18 fill
//   preloader/preloaderFont.png, .txt  the bitmap font "PreloaderFont":
//                                digits, "%" and the blank, 32 px
//   preloader/animation.bytes    a zip library: "texture.png",
//                                "skeleton.amf3" and "texture.amf3" of the
//                                armature and animation "Preloader"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AlphaPixels.h"
#include "FontBaker.h"
#include "PngWriter.h"
#include "ToolFiles.h"
#include "animation/objects/ObjectDataParserAmf.h"
#include "content/tools/rig/AtlasPainter.h"
#include "content/tools/rig/RigEncoder.h"
#include "content/tools/rig/RigSource.h"
#include "host/engine/Png.h"
#include "host/zlib/AmfCompressedInput.h"
#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/location/LevelBundleWriter.h"

namespace {

namespace fs = std::filesystem;

using Rgba = std::vector<std::uint8_t>;

void png(const fs::path& path, int w, int h, const Rgba& rgba) {
  fs::create_directories(path.parent_path());
  std::string error;
  if (!content::writePng(path.string(), w, h, rgba, &error)) throw std::runtime_error(error);
}

void put(Rgba& rgba, int w, int x, int y, std::uint32_t rgb, std::uint8_t a = 255) {
  std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
  p[0] = (rgb >> 16) & 0xff;
  p[1] = (rgb >> 8) & 0xff;
  p[2] = rgb & 0xff;
  p[3] = a;
}

void demoPreloader(const fs::path& root) {
  const fs::path textures = root / "Textures" / "preloader";
  {
    const int w = 256, h = 192;
    Rgba rgba(w * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = &rgba[(y * w + x) * 4];
        const float t = static_cast<float>(y) / (h - 1);
        p[0] = static_cast<std::uint8_t>(20 + 10 * t);
        p[1] = static_cast<std::uint8_t>(150 - 110 * t);
        p[2] = static_cast<std::uint8_t>(140 - 40 * t);
        p[3] = 255;
      }
    png(textures / "back.png", w, h, rgba);
  }
  {
    const int w = 300, h = 24;
    Rgba rgba(w * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool frame = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
        put(rgba, w, x, y, frame ? 0x281e1e : 0xebe1d2);
      }
    png(textures / "bar.png", w, h, rgba);
  }
}

// A rounded bar of one colour with a lighter top half, transparent corners.
Rgba roundedBar(int w, int h, std::uint32_t edge, std::uint32_t fill, std::uint32_t shine) {
  Rgba rgba(static_cast<std::size_t>(w) * h * 4, 0);
  const float r = h * 0.5f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float cx = std::clamp(x + 0.5f, r, w - r), cy = r;
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      const float d = dx * dx + dy * dy;
      if (d > r * r) continue;
      const bool border = d > (r - 2) * (r - 2);
      put(rgba, w, x, y, border ? edge : (y < h / 2 ? shine : fill));
    }
  return rgba;
}

void titlePreloader(const fs::path& root, const fs::path& rigSource, const std::string& fontFile) {
  {
    const int side = 512;
    Rgba rgba(static_cast<std::size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const float t = static_cast<float>(y) / (side - 1);
        // A lighter band across the middle, where the animation plays.
        const float band = std::max(0.0f, 1.0f - std::abs(t - 0.45f) * 5.0f);
        const auto mix = [&](float top, float bottom) {
          return static_cast<std::uint32_t>(std::min(255.0f, top + (bottom - top) * t + 18 * band));
        };
        put(rgba, side, x, y, (mix(246, 222) << 16) | (mix(206, 150) << 8) | mix(216, 172));
      }
    png(root / "Embed" / "preloader" / "preloaderBackground.png", side, side, rgba);
  }
  png(root / "preloader" / "progressBack.png", 68, 22, roundedBar(68, 22, 0x3c1428, 0x5a2340, 0x6e3152));
  png(root / "preloader" / "progressBar.png", 61, 18, roundedBar(61, 18, 0xc9801c, 0xf0a528, 0xf8c85a));

  display_content::FontSpec wanted;
  wanted.output = "preloaderFont";
  wanted.face = "PreloaderFont";
  wanted.file = fontFile;
  wanted.size = 32;
  wanted.ranges = {{0x20, 0x20}, {0x25, 0x25}, {0x30, 0x39}};
  const auto font = display_content::bakeFont(wanted);
  png(root / "preloader" / "preloaderFont.png", font.width, font.height, display_content::whiteWithAlpha(font.alpha));
  content::writeFile(root / "preloader" / "preloaderFont.txt", display_content::describeFont(font, "preloaderFont.png"));

  const contenttools::SourceNode source = contenttools::readRigSourceFile(rigSource.string());
  const auto layout = contenttools::layoutAtlas(source);
  const auto skeleton = contenttools::encodeSkeleton(source);
  const auto atlas = contenttools::encodeAtlas(source, layout);
  // Read back with the game's readers, so a broken source stops the build.
  host::zlib::AmfCompressedInput skeletonInput(skeleton);
  rig::objects::ObjectDataParserAmf::parseSkeletonDataInput(skeletonInput);
  host::zlib::AmfCompressedInput atlasInput(atlas);
  rig::objects::ObjectDataParserAmf::parseTextureAtlasDataFromInput(atlasInput);
  const auto picture = host::engine::Png::encode({layout.width, layout.height, contenttools::paintAtlas(layout)});
  vantrel::location::LevelBundleWriter zip("");
  zip.addEntry("skeleton.amf3", std::string(skeleton.begin(), skeleton.end()));
  zip.addEntry("texture.amf3", std::string(atlas.begin(), atlas.end()));
  zip.addEntry("texture.png", std::string(picture.begin(), picture.end()));
  const std::string bytes = zip.bytes();
  vantrel::loader::ZipAssetWrapper check(bytes);
  if (check.getFileList().size() != 3) throw std::runtime_error("preloader/animation: the zip does not list its members");
  content::writeFile(root / "preloader" / "animation.bytes", bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6) {
    std::cerr << "usage: make_preloader_art OUT_DIR VERSION BUNDLE_VERSION [ANIMATION_RIG FONT_FILE]\n";
    return 2;
  }
  const fs::path root(argv[1]);
  try {
    demoPreloader(root);
    const fs::path texts = root / "Embed" / "texts";
    fs::create_directories(texts);
    std::ofstream(texts / "version.json") << argv[2];
    std::ofstream(texts / "bundleVersion.json") << argv[3];
    if (argc == 6) titlePreloader(root, argv[4], argv[5]);
  } catch (const std::exception& e) {
    std::cerr << "make_preloader_art: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
