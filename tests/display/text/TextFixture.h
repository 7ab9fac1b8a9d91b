/*
 * Builds the fonts and textures that text tests draw with. The grid font is generated in memory
 * from plain numbers, so a test can work out its glyph positions by hand, while PNG textures and
 * other content are read from disk. Both texture helpers wrap a native texture before making the
 * display texture from it.
 */
#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "display/text/BitmapFont.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "host/engine/Texture.h"

namespace displaytest {

inline std::shared_ptr<lumen::textures::LumenTexture> blankTexture(int w = 256, int h = 256) {
  return lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(
      host::engine::Texture::fromPixels(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255))));
}

// A font of size 10 and line height 10 whose letters and digits are 10 wide,
// 10 high and advance 10; the space advances 10 and draws nothing.
inline std::string gridFontXml(const std::string& face = "grid", const std::string& extraInfo = "") {
  // extraInfo lands inside the info tag as it stands, so it must begin with a space and hold whole
  // attributes.
  std::string xml = "<font><info face=\"" + face + "\" size=\"10\"" + extraInfo +
                    "/><common lineHeight=\"10\" base=\"8\"/>";
  std::string chars;
  int n = 0;
  // Glyphs fill cells 12 apart, 16 to a row, in the order they are added: 'a' has n = 1 and sits
  // at (12, 0), 'p' has n = 16 and starts the second row at (0, 12).
  auto add = [&](int id, int w, int h) {
    chars += "<char id=\"" + std::to_string(id) + "\" x=\"" + std::to_string((n % 16) * 12) + "\" y=\"" +
             std::to_string((n / 16) * 12) + "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
             "\" xoffset=\"0\" yoffset=\"0\" xadvance=\"10\"/>";
    ++n;
  };
  add(32, 0, 0);
  for (int c = 'a'; c <= 'z'; ++c) add(c, 10, 10);
  for (int c = 'A'; c <= 'Z'; ++c) add(c, 10, 10);
  for (int c = '0'; c <= '9'; ++c) add(c, 10, 10);
  xml += "<chars count=\"" + std::to_string(n) + "\">" + chars + "</chars>";
  // The pair "ab" is set 2 closer.
  xml += "<kernings count=\"1\"><kerning first=\"97\" second=\"98\" amount=\"-2\"/></kernings></font>";
  return xml;
}

inline std::shared_ptr<lumen::text::BitmapFont> gridFont(const std::string& face = "grid") {
  return std::make_shared<lumen::text::BitmapFont>(blankTexture(), gridFontXml(face));
}

// A file that cannot be opened gives an empty string, not an error.
inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::shared_ptr<lumen::textures::LumenTexture> pngTexture(const std::string& path) {
  // The span below only borrows these bytes, so they must outlive the decoding.
  const std::string bytes = readFile(path);
  auto native = host::engine::Texture::fromPng(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  return lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
}

inline std::string contentDir() { return M3_TEST_CONTENT_DIR; }

}  // namespace displaytest
