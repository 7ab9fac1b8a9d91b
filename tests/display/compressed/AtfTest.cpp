/*
 * Builds small ATF files byte by byte and follows them from header parsing through DXT block
 * decoding to finished textures. Helpers pack texel fields into 16-byte blocks and wrap them in a
 * header, so each expected pixel can be worked out by hand from the fields. The reader tests call
 * readHeader before asking for the block, whose position depends on the header layout. File bytes
 * travel in shared buffers, and the in-place paths rewrite them, so tests that need the original
 * keep their own copy. The last test, built only when a content folder is defined, compares a real
 * compressed texture with its source picture.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/support/LumenScene.h"
#include "display/textures/AtfReader.h"
#include "display/textures/AtfTextureLoader.h"
#include "display/textures/AtfToBitmapData.h"
#include "display/textures/ConcreteTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "host/engine/Material.h"
#include "host/engine/Texture.h"
#include "support/ErrorText.h"

using lumen::textures::AtfReader;
using lumen::textures::AtfToBitmapData;
using Bytes = std::vector<std::uint8_t>;
using host::engine::Color32;

namespace {

// Takes the bytes by value, so a named vector passed in is copied. Tests rely on this to reuse the
// same bytes after a reader has rewritten the shared buffer.
std::shared_ptr<Bytes> share(Bytes bytes) { return std::make_shared<Bytes>(std::move(bytes)); }

// A DXT5 block from its fields: alpha endpoints, a 3-bit alpha index and a
// 2-bit colour index per texel (t = 4 × row + column), colour endpoints.
Bytes dxt5Block(int a0, int a1, const std::array<int, 16>& alphaIndex, std::uint16_t c0, std::uint16_t c1,
                const std::array<int, 16>& colorIndex) {
  // Texel 0 sits in the lowest bits of both index words. Alpha index 3 at row 1, column 1 (t = 5)
  // lands in bits 15 to 17. Indices are not masked, so alpha must stay within 0 to 7 and colour
  // within 0 to 3, or they spill into the next texel.
  std::uint64_t alphaBits = 0;
  std::uint32_t colorBits = 0;
  for (int t = 0; t < 16; ++t) {
    alphaBits |= static_cast<std::uint64_t>(alphaIndex[t]) << (3 * t);
    colorBits |= static_cast<std::uint32_t>(colorIndex[t]) << (2 * t);
  }
  Bytes b{static_cast<std::uint8_t>(a0), static_cast<std::uint8_t>(a1)};
  // Sixteen 3-bit indices fill 48 bits, so only the low six bytes of the 64-bit word are written,
  // lowest first.
  for (int i = 0; i < 6; ++i) b.push_back(static_cast<std::uint8_t>(alphaBits >> (8 * i)));
  // Colour endpoints are little-endian: 0xF800 is stored as 00 F8. With 2 + 6 + 4 + 4 bytes the
  // block comes to 16.
  b.insert(b.end(), {static_cast<std::uint8_t>(c0), static_cast<std::uint8_t>(c0 >> 8), static_cast<std::uint8_t>(c1),
                     static_cast<std::uint8_t>(c1 >> 8)});
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(colorBits >> (8 * i)));
  return b;
}

// A one-colour opaque DXT5 block.
Bytes solid(std::uint16_t c) { return dxt5Block(255, 255, {}, c, c, {}); }

// New layout: version 3, 4-byte block length.
Bytes atfFile(int format, int log2W, int log2H, const Bytes& block, int mipCount = 1) {
  // The 255 at byte 6 marks this layout, and the version follows it. Sides are given as base-2
  // logarithms, so 3 and 2 mean 8 × 4. Nothing checks them against the block's size, which lets
  // tests build files that do not fit together.
  Bytes f{'A', 'T', 'F', 0, 0, 0, 255, 3, 0, 0, 0, 0, static_cast<std::uint8_t>(format),
          static_cast<std::uint8_t>(log2W), static_cast<std::uint8_t>(log2H), static_cast<std::uint8_t>(mipCount)};
  const auto n = static_cast<std::uint32_t>(block.size());
  // The length is big-endian, unlike the fields inside a block. It occupies bytes 16 to 19 and the
  // block starts at byte 20, so one 16-byte block makes a 36-byte file. An empty block still gets
  // its length, 0.
  f.insert(f.end(), {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                     static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
  f.insert(f.end(), block.begin(), block.end());
  return f;
}

// Runs through the eight alpha indices twice, so one block shows the whole alpha table.
std::array<int, 16> sequence() {
  std::array<int, 16> a{};
  for (int t = 0; t < 16; ++t) a[t] = t % 8;
  return a;
}

}  // namespace

TEST(AtfReader, ReadsBothHeaderLayouts) {
  AtfReader fresh(share({'A', 'T', 'F', 0, 0, 0, 255, 3, 0, 0, 0, 0, 0x85, 8, 7, 9, 0, 0, 0, 1, 42}), 0);
  fresh.readHeader();
  EXPECT_EQ(fresh.format, 5);  // the cube-map bit is dropped
  EXPECT_EQ(fresh.width, 256);
  EXPECT_EQ(fresh.height, 128);
  EXPECT_EQ(fresh.mipCount, 9);
  EXPECT_EQ(fresh.version, 3);
  EXPECT_EQ(fresh.dataOffset, 16);
  auto block = fresh.getDxtOffset();
  ASSERT_TRUE(block);
  EXPECT_EQ(block->offset, 20);
  EXPECT_EQ(block->length, 1);

  // Byte 6 is not 255 here, so it is already the format and the version reads as 0. Sides 2 and 3
  // give 4 × 8, byte 9 is the mip count, and the block length starts at byte 10.
  AtfReader old(share({'A', 'T', 'F', 0, 0, 0, 5, 2, 3, 1, 0, 0, 2, 7, 8}), 0);
  old.readHeader();
  EXPECT_EQ(old.version, 0);
  EXPECT_EQ(old.format, 5);
  EXPECT_EQ(old.width, 4);
  EXPECT_EQ(old.height, 8);
  EXPECT_EQ(old.dataOffset, 10);
  block = old.getDxtOffset();
  ASSERT_TRUE(block);
  EXPECT_EQ(block->offset, 13);  // behind a 3-byte length
  EXPECT_EQ(block->length, 2);
}

TEST(AtfReader, BadAndTruncatedFilesFailWithTheirErrors) {
  const Bytes good = atfFile(5, 2, 2, solid(0xF800));
  Bytes overlong = good;
  // Byte 19 is the lowest byte of the length: 16 becomes 17, and 20 + 17 = 37 passes the 36 bytes
  // of the file.
  overlong[19] += 1;  // the length reaches one byte beyond the file
  Bytes zero = atfFile(5, 2, 2, {});
  Bytes noMips = atfFile(5, 2, 2, solid(0xF800), 0);
  struct Case {
    const char* name;
    Bytes file;
    std::string error;
  } cases[] = {
      {"not ATF", {'A', 'T', 'G', 0, 0, 0, 255, 3, 0, 0, 0, 0, 5, 2, 2, 1}, "ATF signature not found"},
      {"two bytes", {'A', 'T'}, "ATF signature not found"},
      {"empty", {}, "ATF signature not found"},
      {"header cut short", {'A', 'T', 'F', 0, 0, 0, 255, 3, 0, 0, 0, 0, 5}, "Unexpected end of ATF data"},
      {"length cut short", Bytes(good.begin(), good.begin() + 18), "Block length exceeds ATF file length"},
      {"length beyond the file", overlong, "Block length exceeds ATF file length"},
      {"block of length 0", zero, "Atf doesn't contains DXT data"},
      {"no mip levels", noMips, "Atf doesn't contains DXT data"},
      {"block shorter than the image", atfFile(5, 3, 2, solid(0xF800)), "Unexpected end of ATF data"},
      {"side of 2^16", atfFile(5, 16, 2, solid(0xF800)), "ATF texture size out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(testsupport::errorText([&] { AtfToBitmapData::convertToBitmap(share(c.file)); }), c.error);
  }
  // A block that ends exactly at the end of the file is accepted.
  EXPECT_NE(AtfToBitmapData::convertToBitmap(share(good)), nullptr);
}

// The copying read has to come first: the in-place read overwrites the header that a second reader
// of the same buffer would need.
TEST(AtfReader, DxtBytesInPlaceOrCopied) {
  const Bytes file = atfFile(5, 2, 2, solid(0x07E0));
  auto data = share(file);
  AtfReader copy(data, 0);
  copy.readHeader();
  auto bytes = copy.getDxtBytes(false);
  EXPECT_EQ(*bytes, solid(0x07E0));
  EXPECT_EQ(*data, file);

  AtfReader inPlace(data, 0);
  inPlace.readHeader();
  bytes = inPlace.getDxtBytes(true);
  // The same vector comes back at its full 36 bytes with the block moved to the front. A caller
  // must take the block's length from elsewhere, as the vector's size still counts the leftover
  // bytes.
  EXPECT_EQ(bytes, data);
  EXPECT_EQ(bytes->size(), file.size());
  EXPECT_EQ(Bytes(bytes->begin(), bytes->begin() + 16), solid(0x07E0));

  AtfReader none(share(atfFile(5, 2, 2, {})), 0);
  none.readHeader();
  EXPECT_EQ(none.getDxtBytes(true), nullptr);
}

// With a0 > a1 six values are interpolated, rounded down: index 2 is (6 × 255 + 0) / 7 = 218.
// Otherwise only four are, such as (4 × 0 + 255) / 5 = 51, and indices 6 and 7 are fixed at 0 and
// 255.
TEST(Dxt5Decoder, AlphaTablesOfBothModes) {
  const struct {
    int a0, a1;
    std::array<int, 8> table;
  } cases[] = {{255, 0, {255, 0, 218, 182, 145, 109, 72, 36}}, {0, 255, {0, 255, 51, 102, 153, 204, 0, 255}}};
  for (const auto& c : cases) {
    auto data = share(dxt5Block(c.a0, c.a1, sequence(), 0, 0, {}));
    AtfToBitmapData decoder(data);
    const auto& pixels = decoder.decodeBC3(0, 4, 4);
    for (int t = 0; t < 16; ++t) EXPECT_EQ(pixels[t].a, c.table[t % 8]) << "a0 " << c.a0 << " texel " << t;
  }
}

TEST(Dxt5Decoder, ColourTableUsesFourColoursWhateverTheEndpointOrder) {
  std::array<int, 16> indices{};
  for (int t = 0; t < 16; ++t) indices[t] = t % 4;
  auto data = share(dxt5Block(255, 255, {}, 0xFFFF, 0x0000, indices));
  AtfToBitmapData decoder(data);
  const auto& pixels = decoder.decodeBC3(0, 4, 4);
  // 5- and 6-bit channels are shifted up without filling the low bits, so white is 248, 252, 248.
  // Index 2 is two thirds of the first endpoint plus one third of the second: 2 × 248 / 3 = 165,
  // rounded down.
  const Color32 expected[4] = {{248, 252, 248, 255}, {0, 0, 0, 255}, {165, 168, 165, 255}, {82, 84, 82, 255}};
  for (int t = 0; t < 16; ++t) EXPECT_EQ(pixels[t], expected[t % 4]) << t;

  auto reversed = share(dxt5Block(255, 255, {}, 0x0000, 0xFFFF, indices));
  AtfToBitmapData second(reversed);
  // With black first, index 2 is (2 × 0 + 248) / 3 = 82. A three-colour mode would give the
  // midpoint, 124, instead.
  EXPECT_EQ(second.decodeBC3(0, 4, 4)[2], (Color32{82, 84, 82, 255}));
}

TEST(Dxt5Decoder, BlocksFillTheImageRowByRowFromTheTop) {
  // 8 × 8: red, green / blue, white blocks.
  Bytes blocks;
  for (std::uint16_t c : {0xF800, 0x07E0, 0x001F, 0xFFFF}) {
    const Bytes b = solid(c);
    blocks.insert(blocks.end(), b.begin(), b.end());
  }
  AtfToBitmapData decoder(share(blocks));
  const auto& pixels = decoder.decodeBC3(0, 8, 8);
  ASSERT_EQ(pixels.size(), 64u);
  EXPECT_EQ(pixels[0], (Color32{248, 0, 0, 255}));
  // Pixel 31 is the last one of the green block and pixel 32 the first of the blue one, so the two
  // checks pin both the block's edge and the row order.
  EXPECT_EQ(pixels[3 * 8 + 7], (Color32{0, 252, 0, 255}));
  EXPECT_EQ(pixels[4 * 8 + 0], (Color32{0, 0, 248, 255}));
  EXPECT_EQ(pixels[7 * 8 + 7], (Color32{248, 252, 248, 255}));

  // Sides below 4 decode no block and stay transparent black.
  AtfToBitmapData tiny(share(blocks));
  for (const Color32& p : tiny.decodeBC3(0, 2, 2)) EXPECT_EQ(p, Color32{});
}

TEST(Dxt5Decoder, SoftwareTextureKeepsTheTopRowFirstAndFlipsV) {
  displaytest::LumenScene scene;
  Bytes blocks = solid(0xF800);
  const Bytes green = solid(0x07E0);
  blocks.insert(blocks.end(), green.begin(), green.end());
  auto wrapper = AtfToBitmapData::convertToBitmap(share(atfFile(5, 2, 3, blocks)));
  ASSERT_NE(wrapper, nullptr);
  EXPECT_TRUE(wrapper->flipY);
  const auto& texture = *wrapper->mainTex();
  EXPECT_EQ(texture.width(), 4);
  EXPECT_EQ(texture.height(), 8);
  EXPECT_EQ(texture.format(), host::engine::Texture::Format::RGBA32);
  EXPECT_EQ(texture.data()[0], 248);            // row 0: the red top block
  // Four rows of four pixels at four bytes each come before row 4, and + 1 picks its green
  // channel.
  EXPECT_EQ(texture.data()[4 * 4 * 4 + 1], 252);  // row 4: the green block
  auto sub = lumen::textures::LumenTexture::fromBitmapData(wrapper);
  EXPECT_EQ(sub->getSharedMaterial("normal")->getTextureScale("_MainTex").y, -1);
  sub->dispose();
}

// DXT1 chooses its mode by endpoint order: c0 > c1 gives four colours, otherwise three and black.
// Each block is 8 bytes with no alpha part, and every row uses indices 0 to 3 in turn.
TEST(Dxt1Decoder, FormatThreeDecodesBothColourModesOpaque) {
  displaytest::LumenScene scene;
  std::uint32_t bits = 0;
  for (int t = 0; t < 16; ++t) bits |= static_cast<std::uint32_t>(t % 4) << (2 * t);
  auto block = [&](std::uint16_t c0, std::uint16_t c1) {
    return Bytes{static_cast<std::uint8_t>(c0),   static_cast<std::uint8_t>(c0 >> 8),
                 static_cast<std::uint8_t>(c1),   static_cast<std::uint8_t>(c1 >> 8),
                 static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                 static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
  };
  Bytes blocks = block(0xFFFF, 0x0000);             // four colours
  const Bytes three = block(0x0000, 0xF800);        // three colours and black
  blocks.insert(blocks.end(), three.begin(), three.end());
  auto wrapper = AtfToBitmapData::convertToBitmap(share(atfFile(3, 3, 2, blocks)));
  ASSERT_NE(wrapper, nullptr);
  const auto& d = wrapper->mainTex()->data();
  auto px = [&](int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * 8 + x) * 4;
    return Color32{d[i], d[i + 1], d[i + 2], d[i + 3]};
  };
  EXPECT_EQ(px(2, 0), (Color32{165, 168, 165, 255}));
  EXPECT_EQ(px(3, 0), (Color32{82, 84, 82, 255}));
  EXPECT_EQ(px(4 + 1, 0), (Color32{248, 0, 0, 255}));
  // Index 2 of the three-colour mode is the midpoint of black and red: (0 + 248) / 2 = 124.
  EXPECT_EQ(px(4 + 2, 0), (Color32{124, 0, 0, 255}));
  // Index 3 is black with alpha 255, so this decoder does not treat it as transparent.
  EXPECT_EQ(px(4 + 3, 0), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(px(7, 3), (Color32{0, 0, 0, 255}));
}

TEST(Dxt5Decoder, OtherFormatsMakeNoTexture) {
  // The file is well formed apart from its format, and the result is null rather than an error, so
  // callers must check for it.
  EXPECT_EQ(AtfToBitmapData::convertToBitmap(share(atfFile(1, 2, 2, solid(0xF800)))), nullptr);
}

TEST(AtfTexture, GpuPathTakesTheBlocksInPlace) {
  displaytest::LumenScene scene;
  const Bytes file = atfFile(5, 2, 2, solid(0x001F));
  auto data = share(file);
  auto texture = lumen::textures::LumenTexture::fromAtfData(data);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->texture()->format(), host::engine::Texture::Format::DXT5);
  EXPECT_EQ(texture->texture()->data(), solid(0x001F));
  // The caller's buffer now begins with the block instead of the signature, so it can no longer be
  // read as an ATF file.
  EXPECT_EQ(Bytes(data->begin(), data->begin() + 16), solid(0x001F));
  EXPECT_EQ(texture->getSharedMaterial("normal")->getTextureScale("_MainTex").y, -1);
  texture->dispose();

  auto empty = share(atfFile(5, 2, 2, {}));
  const Bytes before = *empty;
  EXPECT_EQ(lumen::textures::LumenTexture::fromAtfData(empty), nullptr);
  // When there is no block, null is returned and the buffer is left as it was.
  EXPECT_EQ(*empty, before);
}

// Runs once with DXT5 support and once without. The format of the loaded texture shows which path
// was taken, and both kinds of bad data must return the very placeholder passed in and log their
// error.
TEST(AtfTexture, LoaderFallsBackToSoftwareThenToThePlaceholder) {
  for (bool gpu : {true, false}) {
    host::headless::HeadlessEngine::Options options;
    options.dxt5 = gpu;
    displaytest::LumenScene scene(options);
    auto placeholder = lumen::textures::LumenTexture::fromBitmapData(
        lumen::textures::NativeTextureWrapper::getTextureWrapper(host::engine::Texture::fromPixels(1, 1, Bytes(4, 255))));

    auto loaded = lumen::textures::AtfTextureLoader::load(share(atfFile(5, 2, 2, solid(0xF800))), placeholder);
    ASSERT_NE(loaded, placeholder);
    EXPECT_EQ(loaded->texture()->format(),
              gpu ? host::engine::Texture::Format::DXT5 : host::engine::Texture::Format::RGBA32);
    loaded->dispose();

    const auto mark = scene.logMark();
    EXPECT_EQ(lumen::textures::AtfTextureLoader::load(share({'P', 'N', 'G'}), placeholder), placeholder);
    EXPECT_TRUE(scene.logged(mark, "ATF signature not found"));
    EXPECT_EQ(lumen::textures::AtfTextureLoader::load(share(atfFile(5, 2, 2, {})), placeholder), placeholder);
    EXPECT_TRUE(scene.logged(mark, "Atf doesn't contains DXT data"));
    // Disposed last, because both failed loads above hand back this same texture.
    placeholder->dispose();
  }
}

#ifdef M3_TEST_CONTENT_DIR
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {
// A file that cannot be opened gives an empty vector, not an error, so the caller has to check for
// that.
std::shared_ptr<Bytes> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return share(Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}
}  // namespace

TEST(AtfTexture, DemoTextureDecodesCloseToItsSourcePicture) {
  displaytest::LumenScene scene;
  const std::string dir = std::string(M3_TEST_CONTENT_DIR) + "/textures/";
  auto atf = readFile(dir + "demo_dxt5.atf");
  auto png = readFile(dir + "demo_dxt5_source.png");
  ASSERT_FALSE(atf->empty());
  auto source = host::engine::Texture::fromPng(*png);
  ASSERT_NE(source, nullptr);
  auto wrapper = AtfToBitmapData::convertToBitmap(atf);
  ASSERT_NE(wrapper, nullptr);
  const auto& decoded = *wrapper->mainTex();
  ASSERT_EQ(decoded.width(), source->width());
  ASSERT_EQ(decoded.height(), source->height());
  const int w = decoded.width(), h = decoded.height();
  long total = 0;
  int worst = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int ch = 0; ch < 4; ++ch) {
        // Decoded rows run from the top, the picture's from the bottom.
        const int a = decoded.data()[(static_cast<std::size_t>(y) * w + x) * 4 + ch];
        const int b = source->data()[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4 + ch];
        total += std::abs(a - b);
        worst = std::max(worst, std::abs(a - b));
      }
  // DXT5 is lossy, so equality cannot be asked for. The mean difference is taken over all four
  // channels of every pixel, and the separate limit on the worst one catches a small damaged area
  // that the mean would hide.
  EXPECT_LT(static_cast<double>(total) / (static_cast<double>(w) * h * 4), 6.0);
  EXPECT_LT(worst, 80);
  wrapper->dispose();
}
#endif
