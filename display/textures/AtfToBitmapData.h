#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/textures/AtfReader.h"
#include "host/engine/Color32.h"

namespace lumen::textures {

class NativeTextureWrapper;

// Decodes the DXT blocks of an ATF file in software into a 32-bit texture,
// for devices without DXT5 support (or when uploading the blocks failed).
class AtfToBitmapData {
 public:
  using Bytes = AtfReader::Bytes;
  using Pixels = std::vector<host::engine::Color32>;

  explicit AtfToBitmapData(Bytes data);

  static std::shared_ptr<NativeTextureWrapper> convertToBitmap(Bytes data);

  // Null for a format that is neither DXT5 (5) nor DXT1 (3).
  std::shared_ptr<NativeTextureWrapper> decode();
  // width × height colours, the first row on top; blocks from position on.
  const Pixels& decodeBC3(int position, int width, int height, bool premultiplied = false);
  const Pixels& decodeBC1(int position, int width, int height);

  Bytes data;
  AtfReader atf;

  std::array<std::uint8_t, 8> cAlphaValues{};
  std::array<std::uint32_t, 2> cAlphaIndices{};
  std::array<host::engine::Color32, 4> cColorValues{};

 private:
  void colorTable(const std::uint8_t* block, bool fourColors);
  Pixels _pixels;
};

}  // namespace lumen::textures
