#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "host/engine/Png.h"

namespace host::engine {

// "Decode the bytes as an image": the format is told by the bytes' own
// signature, never by a file name, so a picture served under any address
// decodes.
class ImageDecoder {
 public:
  enum class Kind { Unknown, Png, Jpeg };

  static Kind kindOf(std::span<const std::uint8_t> bytes);
  // Empty when the bytes are no PNG or JPEG, or do not decode.
  static std::optional<Png::Image> decode(std::span<const std::uint8_t> bytes);
};

}  // namespace host::engine
