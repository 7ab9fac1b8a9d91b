/*
 * Converts between PNG bytes in memory and RGBA pixels through libpng's simplified API, and writes
 * encoded images to disk. Decoding reads the header, checks the size it claims, and only then
 * allocates and reads the pixels. Encoding calls libpng twice, first for the size and then for the
 * data; an empty result means failure, which write() reports.
 */
#include "host/engine/Png.h"

#include <png.h>

#include <cstdio>
#include <cstring>

namespace host::engine {

std::optional<Png::Image> Png::decode(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // Set after the header is read, because that call fills in the file's own format; libpng then
  // converts the pixels to four bytes each.
  image.format = PNG_FORMAT_RGBA;
  // A header may claim any size: refuse what no texture of ours needs before
  // allocating for it.
  if (image.width == 0 || image.height == 0 || image.width > MAX_SIDE || image.height > MAX_SIDE ||
      static_cast<std::uint64_t>(image.width) * image.height > MAX_PIXELS) {
    // An early exit has to release the reader state libpng allocated. An 8192 x 8192 image passes
    // the side limit but ends here, as 67108864 pixels exceed the 16777216 allowed.
    png_image_free(&image);
    return std::nullopt;
  }
  Image out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

std::vector<std::uint8_t> Png::encode(const Image& img) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(img.width);
  image.height = static_cast<png_uint_32>(img.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With a null buffer libpng only works out the number of bytes needed and stores it in `size`.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, img.rgba.data(), 0, nullptr)) return {};
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, img.rgba.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

bool Png::write(const std::string& path, const Image& image, std::string* error) {
  const std::vector<std::uint8_t> bytes = encode(image);
  if (bytes.empty()) {
    if (error) *error = "cannot encode the image";
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closing flushes buffered bytes, so a write error may first show here; the file is closed even
  // after a short write.
  const bool closed = std::fclose(f) == 0;
  if (!(ok && closed) && error) *error = "cannot write " + path;
  return ok && closed;
}

}  // namespace host::engine
