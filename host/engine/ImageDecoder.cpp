/*
 * Chooses the PNG or JPEG decoder from the leading bytes and returns the same image type from
 * both.
 */
#include "host/engine/ImageDecoder.h"

#include <algorithm>
#include <array>

#include "host/engine/Jpeg.h"

namespace host::engine {

ImageDecoder::Kind ImageDecoder::kindOf(std::span<const std::uint8_t> bytes) {
  static constexpr std::array<std::uint8_t, 8> PNG{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The size is tested first, so input shorter than a signature, even empty, is not read past its
  // end and falls through to Unknown.
  if (bytes.size() >= PNG.size() && std::equal(PNG.begin(), PNG.end(), bytes.begin())) return Kind::Png;
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return Kind::Jpeg;
  return Kind::Unknown;
}

std::optional<Png::Image> ImageDecoder::decode(std::span<const std::uint8_t> bytes) {
  switch (kindOf(bytes)) {
    case Kind::Png:
      return Png::decode(bytes);
    case Kind::Jpeg:
      return Jpeg::decode(bytes);
    case Kind::Unknown:
      break;
  }
  return std::nullopt;
}

}  // namespace host::engine
