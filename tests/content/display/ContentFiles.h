/*
 * Finds the generated content and its sources through two paths set by build macros, and reads
 * files back whole, as text or as RGBA pixels. Nothing here throws on a missing file: the text
 * comes back empty and the image with width 0, so tests check the size before they touch pixels.
 */
#pragma once
// Reading back what make_display_content wrote.
#include <png.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace display_content_test {

inline const std::filesystem::path contentDir() { return M3_TEST_CONTENT_DIR; }
inline const std::filesystem::path sourceDir() { return M3_TEST_CONTENT_SOURCES; }

inline std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  // Four bytes a pixel with alpha last and no row padding: at width 32, pixel (16, 16) has its
  // alpha at (16 * 32 + 16) * 4 + 3 = 2115. There is no bounds check, so x and y must lie inside
  // the image.
  std::uint8_t alpha(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

inline Image readPng(const std::filesystem::path& path) {
  Image img;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) return img;
  image.format = PNG_FORMAT_RGBA;
  img.rgba.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 asks libpng for tightly packed rows, which alpha() relies on.
  if (!png_image_finish_read(&image, nullptr, img.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    img.rgba.clear();
    return img;
  }
  // Set only once the pixels are in, so a failure in either step leaves the size at 0.
  img.width = static_cast<int>(image.width);
  img.height = static_cast<int>(image.height);
  return img;
}

}  // namespace display_content_test
