#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host::engine {

// PNG files through libpng: decoded to 8-bit RGBA rows, top row first.
class Png {
 public:
  struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, top row first
  };

  // Larger images are refused (a texture never needs more).
  static constexpr std::uint32_t MAX_SIDE = 8192;
  static constexpr std::uint64_t MAX_PIXELS = 16u * 1024 * 1024;

  // Empty when the bytes are not a PNG that decodes, or one too large.
  static std::optional<Image> decode(std::span<const std::uint8_t> bytes);
  // The PNG bytes of an image (rows top first).
  static std::vector<std::uint8_t> encode(const Image& image);
  // Writes a PNG file; false (with `error` set) when it cannot be written.
  static bool write(const std::string& path, const Image& image, std::string* error = nullptr);
};

}  // namespace host::engine
