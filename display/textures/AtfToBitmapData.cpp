/*
 * Turns the first DXT block run of an ATF file into RGBA pixels and wraps them as a native
 * texture. decode lets the reader parse the header and find the data, picks decodeBC3 or decodeBC1
 * by format, and uploads the result. Both decoders walk the image in 4 × 4 texel blocks, left to
 * right and top to bottom, and share the colour table, the alpha table and the pixel buffer as
 * scratch members, so one instance can run only one decode at a time.
 */
#include "display/textures/AtfToBitmapData.h"

#include <span>

#include "display/textures/NativeTextureWrapper.h"
#include "foundation/errors/ArgumentError.h"
#include "host/engine/Texture.h"

static_assert(sizeof(host::engine::Color32) == 4, "pixels are handed on as RGBA bytes");

namespace lumen::textures {

namespace {

[[noreturn]] void fail(const char* message) { throw foundation::errors::ArgumentError(message, ""); }

// Checks that blocks of `blockSize` bytes for the whole image lie inside the data.
void checkBlocks(const std::vector<std::uint8_t>* data, int position, int width, int height, int blockSize) {
  // An 8 × 8 image has 2 × 2 blocks and so needs 64 bytes at 16 per block, or 32 at 8. Checking
  // the total once lets the decode loops read blocks without a test of their own.
  const std::uint64_t blocks = static_cast<std::uint64_t>(width / 4) * static_cast<std::uint64_t>(height / 4);
  if (!data || position < 0 || static_cast<std::uint64_t>(position) + blocks * blockSize > data->size())
    fail("Unexpected end of ATF data");
}

// Expands a 5-6-5 colour to 8 bits per channel by shifting, with the low bits left 0: 0xFFFF
// becomes 248, 252, 248.
host::engine::Color32 endpoint(std::uint16_t c) {
  return {static_cast<std::uint8_t>((c >> 11) << 3), static_cast<std::uint8_t>(((c >> 5) & 0x3f) << 2),
          static_cast<std::uint8_t>((c & 0x1f) << 3), 255};
}

}  // namespace

// The decoder and its reader share one buffer, and the reader starts at offset 0, so block offsets
// from the reader index data directly. data is declared before atf and copies the pointer before
// it is moved on.
AtfToBitmapData::AtfToBitmapData(Bytes data_) : data(data_), atf(std::move(data_), 0) {
  cColorValues.fill(host::engine::Color32{255, 255, 255, 255});
}

std::shared_ptr<NativeTextureWrapper> AtfToBitmapData::convertToBitmap(Bytes data) {
  AtfToBitmapData decoder(std::move(data));
  return decoder.decode();
}

std::shared_ptr<NativeTextureWrapper> AtfToBitmapData::decode() {
  atf.readHeader();
  const std::optional<AtfOffsetData> block = atf.getDxtOffset();
  if (!block) fail("Atf doesn't contains DXT data");
  // Points at the _pixels member, so it is valid only until that buffer is released below.
  const Pixels* pixels = nullptr;
  if (atf.format == AtfReader::RAW_COMPRESSED_ALPHA)
    pixels = &decodeBC3(block->offset, atf.width, atf.height);
  else if (atf.format == AtfReader::RAW_COMPRESSED)
    pixels = &decodeBC1(block->offset, atf.width, atf.height);
  else
    return nullptr;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels->data());
  // The first row holds the top of the image; flipY mirrors v for it.
  auto texture = host::engine::Texture::fromPixels(atf.width, atf.height,
                                                   std::span<const std::uint8_t>(bytes, pixels->size() * 4));
  auto wrapper = NativeTextureWrapper::getTextureWrapper(texture);
  wrapper->flipY = true;
  // Swapping with a temporary frees the memory at once, where clear() would keep the capacity: 4
  // MiB for a 1024 × 1024 image.
  std::vector<host::engine::Color32>().swap(_pixels);
  return wrapper;
}

// Builds the four colours that the 2-bit indices choose from. Entries 0 and 1 must be set first,
// because a and b refer to them. With red 248 and 0, four-colour mode gives 165 and 82 for entries
// 2 and 3; the other mode gives the midpoint 124 and then opaque black.
void AtfToBitmapData::colorTable(const std::uint8_t* block, bool fourColors) {
  const std::uint16_t c0 = static_cast<std::uint16_t>(block[0] | (block[1] << 8));
  const std::uint16_t c1 = static_cast<std::uint16_t>(block[2] | (block[3] << 8));
  cColorValues[0] = endpoint(c0);
  cColorValues[1] = endpoint(c1);
  const auto& a = cColorValues[0];
  const auto& b = cColorValues[1];
  if (fourColors) {
    cColorValues[2] = {static_cast<std::uint8_t>((2 * a.r + b.r) / 3), static_cast<std::uint8_t>((2 * a.g + b.g) / 3),
                       static_cast<std::uint8_t>((2 * a.b + b.b) / 3), 255};
    cColorValues[3] = {static_cast<std::uint8_t>((a.r + 2 * b.r) / 3), static_cast<std::uint8_t>((a.g + 2 * b.g) / 3),
                       static_cast<std::uint8_t>((a.b + 2 * b.b) / 3), 255};
  } else {
    cColorValues[2] = {static_cast<std::uint8_t>((a.r + b.r) / 2), static_cast<std::uint8_t>((a.g + b.g) / 2),
                       static_cast<std::uint8_t>((a.b + b.b) / 2), 255};
    cColorValues[3] = {0, 0, 0, 255};
  }
}

// The unnamed flag has no effect on the result. The returned reference is to the shared buffer,
// which the next decode overwrites.
const AtfToBitmapData::Pixels& AtfToBitmapData::decodeBC3(int position, int width, int height, bool) {
  checkBlocks(data.get(), position, width, height, 16);
  _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), host::engine::Color32{});
  const std::uint8_t* block = data->data() + position;
  const int rows = height / 4, columns = width / 4;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c, block += 16) {
      const int a0 = block[0], a1 = block[1];
      cAlphaValues[0] = static_cast<std::uint8_t>(a0);
      cAlphaValues[1] = static_cast<std::uint8_t>(a1);
      // The order of the two end values selects the table. 70 and 0 give six steps between them:
      // 60, 50, 40, 30, 20, 10. 0 and 50 give four steps, 10, 20, 30, 40, followed by fixed 0 and
      // 255.
      if (a0 > a1) {
        for (int k = 1; k <= 6; ++k) cAlphaValues[1 + k] = static_cast<std::uint8_t>(((7 - k) * a0 + k * a1) / 7);
      } else {
        for (int k = 1; k <= 4; ++k) cAlphaValues[1 + k] = static_cast<std::uint8_t>(((5 - k) * a0 + k * a1) / 5);
        cAlphaValues[6] = 0;
        cAlphaValues[7] = 255;
      }
      // The 48 index bits: the low 24 in word 0, the high 24 in word 1.
      cAlphaIndices[0] = static_cast<std::uint32_t>(block[2] | (block[3] << 8) | (block[4] << 16));
      cAlphaIndices[1] = static_cast<std::uint32_t>(block[5] | (block[6] << 8) | (block[7] << 16));
      // The colour half follows the 8 alpha bytes and uses four colours whatever the order of its
      // endpoints, unlike decodeBC1.
      colorTable(block + 8, true);
      const std::uint32_t colorBits = static_cast<std::uint32_t>(block[12]) | (static_cast<std::uint32_t>(block[13]) << 8) |
                                      (static_cast<std::uint32_t>(block[14]) << 16) |
                                      (static_cast<std::uint32_t>(block[15]) << 24);
      for (int t = 0; t < 16; ++t) {
        // Each word holds eight 3-bit indices, so texel 10 is read from word 1 at bit 6. Its
        // colour index sits at bit 20 of colorBits.
        const std::uint32_t alphaWord = cAlphaIndices[t >> 3];
        const int alphaIndex = static_cast<int>((alphaWord >> (3 * (t & 7))) & 7);
        host::engine::Color32 texel = cColorValues[(colorBits >> (2 * t)) & 3];
        texel.a = cAlphaValues[static_cast<std::size_t>(alphaIndex)];
        const int y = t >> 2, x = t & 3;
        // For a width of 8, texel 6 of the block at r = 1, c = 1 has y = 1 and x = 2, which lands
        // in row 5, column 6, index 46.
        _pixels[static_cast<std::size_t>(4 * r + y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(4 * c + x)] = texel;
      }
    }
  }
  return _pixels;
}

const AtfToBitmapData::Pixels& AtfToBitmapData::decodeBC1(int position, int width, int height) {
  checkBlocks(data.get(), position, width, height, 8);
  // A 24-bit texture: opaque everywhere, the transparent index shows black.
  _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), host::engine::Color32{0, 0, 0, 255});
  const std::uint8_t* block = data->data() + position;
  const int rows = height / 4, columns = width / 4;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c, block += 8) {
      const int c0 = block[0] | (block[1] << 8), c1 = block[2] | (block[3] << 8);
      // The raw 16-bit endpoints are compared, not the expanded colours: c0 above c1 means four
      // colours, while equal or smaller means three and black.
      colorTable(block, c0 > c1);
      const std::uint32_t bits = static_cast<std::uint32_t>(block[4]) | (static_cast<std::uint32_t>(block[5]) << 8) |
                                 (static_cast<std::uint32_t>(block[6]) << 16) |
                                 (static_cast<std::uint32_t>(block[7]) << 24);
      for (int t = 0; t < 16; ++t) {
        const int y = t >> 2, x = t & 3;
        _pixels[static_cast<std::size_t>(4 * r + y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(4 * c + x)] = cColorValues[(bits >> (2 * t)) & 3];
      }
    }
  }
  return _pixels;
}

}  // namespace lumen::textures
