#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "host/engine/Png.h"

namespace host::engine {

// JPEG files through libjpeg: decoded to 8-bit RGBA rows (alpha 255), top
// row first, in the image type of the PNG decoder. Friends' photos and
// pictures by address come as JPEG.
class Jpeg {
 public:
  using Image = Png::Image;

  // The bounds of the PNG decoder, checked on the header before anything
  // is allocated for the pixels.
  static constexpr std::uint32_t MAX_SIDE = Png::MAX_SIDE;
  static constexpr std::uint64_t MAX_PIXELS = Png::MAX_PIXELS;
  // A progressive file may hold any number of scans, each a pass over the
  // whole image; real encoders write about ten.
  static constexpr int MAX_SCANS = 500;

  // Empty when the bytes are not a JPEG that decodes whole (a truncated
  // file is refused rather than shown half grey), or one too large. CMYK
  // files are not read.
  static std::optional<Image> decode(std::span<const std::uint8_t> bytes);
  // Baseline JPEG bytes of an image (its alpha is dropped); empty when the
  // image is empty or its pixels do not match its size.
  static std::vector<std::uint8_t> encode(const Image& image, int quality = 90);
};

}  // namespace host::engine
