// Decodes arbitrary bytes as a picture (PNG or JPEG, told by the bytes). A
// picture that decodes has the size it claims, within the decoders' bounds.
#include <cstddef>
#include <cstdint>
#include <span>

#include "host/engine/ImageDecoder.h"
#include "host/engine/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto image = host::engine::ImageDecoder::decode(std::span<const std::uint8_t>(data, size));
  if (image) {
    const auto w = static_cast<std::uint64_t>(image->width);
    const auto h = static_cast<std::uint64_t>(image->height);
    if (w == 0 || h == 0 || w > host::engine::Jpeg::MAX_SIDE || h > host::engine::Jpeg::MAX_SIDE ||
        image->rgba.size() != w * h * 4)
      __builtin_trap();
  }
  return 0;
}
