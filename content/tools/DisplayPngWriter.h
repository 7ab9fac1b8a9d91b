#pragma once
// Writes 8-bit RGBA PNG files for the display content (fonts, panels,
// particle textures). Kept to this one file on purpose.
#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace display_content {

// rgba: width × height pixels of 4 bytes, first row on top. False on failure.
inline bool writePngRgba(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  const int ok = png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr);
  png_image_free(&image);
  return ok != 0;
}

// White pixels whose alpha is the given coverage.
inline std::vector<std::uint8_t> whiteWithAlpha(const std::vector<std::uint8_t>& alpha) {
  std::vector<std::uint8_t> rgba(alpha.size() * 4, 255);
  for (std::size_t i = 0; i < alpha.size(); ++i) rgba[4 * i + 3] = alpha[i];
  return rgba;
}

}  // namespace display_content
