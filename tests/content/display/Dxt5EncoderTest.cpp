/*
 * Checks the DXT5 encoder by decoding its blocks with a small independent decoder and comparing
 * them with the texels that went in. Single blocks are held to a tolerance per channel, raw bytes
 * are checked where decoding would hide a mistake, and small images pin the block order. The last
 * test reads the generated ATF file, checks its header, then decodes each block against the source
 * PNG. Texels are 4 x 4 RGBA, row by row from the top, throughout.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "ContentFiles.h"
#include "Dxt5Encoder.h"

using namespace display_content;
using namespace display_content_test;

namespace {

using Texels = std::array<std::uint8_t, 64>;

// A decoder of one block as the display list's reader decodes it: 5:6:5
// endpoints shifted up without replicating bits, four colours whatever the
// endpoint order, eight or six alpha values.
Texels decodeBlock(const std::uint8_t* b) {
  int alpha[8];
  alpha[0] = b[0];
  alpha[1] = b[1];
  // The order of the two endpoints selects the table. With 255 and 0, entries 2 to 7 step down
  // 218, 182, 145, 109, 72, 36. Equal endpoints take the other branch, which has four steps
  // between them plus fixed 0 and 255.
  if (alpha[0] > alpha[1]) {
    for (int k = 1; k <= 6; ++k) alpha[1 + k] = ((7 - k) * alpha[0] + k * alpha[1]) / 7;
  } else {
    for (int k = 1; k <= 4; ++k) alpha[1 + k] = ((5 - k) * alpha[0] + k * alpha[1]) / 5;
    alpha[6] = 0;
    alpha[7] = 255;
  }
  // The sixteen 3-bit codes are gathered into one integer because a code can straddle bytes: texel
  // 5 uses bits 15 to 17, the last bit of one byte and the first two of the next.
  std::uint64_t abits = 0;
  for (int k = 0; k < 6; ++k) abits |= static_cast<std::uint64_t>(b[2 + k]) << (8 * k);
  const int c0 = b[8] | (b[9] << 8), c1 = b[10] | (b[11] << 8);
  int col[4][3];
  for (int e = 0; e < 2; ++e) {
    const int c = e == 0 ? c0 : c1;
    // Shifting without replication means full intensity is not restored: 31 becomes 248 and, for
    // green, 63 becomes 252.
    col[e][0] = ((c >> 11) & 31) << 3;
    col[e][1] = ((c >> 5) & 63) << 2;
    col[e][2] = (c & 31) << 3;
  }
  for (int ch = 0; ch < 3; ++ch) {
    col[2][ch] = (2 * col[0][ch] + col[1][ch]) / 3;
    col[3][ch] = (col[0][ch] + 2 * col[1][ch]) / 3;
  }
  // The top byte is widened to unsigned first, since shifting a value of 128 or more by 24 would
  // not fit a signed int.
  const std::uint32_t cbits = b[12] | (b[13] << 8) | (b[14] << 16) | (static_cast<std::uint32_t>(b[15]) << 24);
  Texels out{};
  for (int t = 0; t < 16; ++t) {
    const int ci = (cbits >> (2 * t)) & 3;
    for (int ch = 0; ch < 3; ++ch) out[4 * t + ch] = static_cast<std::uint8_t>(col[ci][ch]);
    out[4 * t + 3] = static_cast<std::uint8_t>(alpha[(abits >> (3 * t)) & 7]);
  }
  return out;
}

Texels solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  Texels t{};
  for (int i = 0; i < 16; ++i) t[4 * i] = r, t[4 * i + 1] = g, t[4 * i + 2] = b, t[4 * i + 3] = a;
  return t;
}

// Largest error per channel (r, g, b, a) between two blocks.
std::array<int, 4> maxError(const Texels& a, const Texels& b) {
  // Bytes are interleaved, so the index modulo 4 is the channel: byte 5 is the green of texel 1.
  std::array<int, 4> e{};
  for (int i = 0; i < 64; ++i) e[i % 4] = std::max(e[i % 4], std::abs(a[i] - b[i]));
  return e;
}

struct BlockCase {
  const char* label;
  Texels texels;
  std::array<int, 4> tolerance;  // per channel
};

// The upper two rows are red and opaque, the lower two blue and clear. The colour of the clear
// texels is compared too, so the encoder may not drop it.
Texels twoColours() {
  Texels t = solid(250, 10, 10, 255);
  for (int i = 8; i < 16; ++i) t[4 * i] = 10, t[4 * i + 1] = 10, t[4 * i + 2] = 250, t[4 * i + 3] = 0;
  return t;
}

// Colour changes by column only, while alpha differs in every texel. Sixteen alphas 17 apart share
// eight table values about 36 apart, so the nearest can be about 18 away, just inside the suite's
// alpha tolerance of 19.
Texels ramps() {
  Texels t{};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const int i = 4 * y + x;
      t[4 * i] = static_cast<std::uint8_t>(x * 85);  // 0, 85, 170, 255
      t[4 * i + 1] = static_cast<std::uint8_t>(x * 85);
      t[4 * i + 2] = static_cast<std::uint8_t>(x * 85);
      t[4 * i + 3] = static_cast<std::uint8_t>(i * 17);  // 0 .. 255
    }
  return t;
}

class Dxt5Blocks : public ::testing::TestWithParam<BlockCase> {};

TEST_P(Dxt5Blocks, DecodeWithinTolerance) {
  const auto& c = GetParam();
  std::uint8_t block[16];
  encodeDxt5Block(c.texels.data(), block);
  const auto err = maxError(decodeBlock(block), c.texels);
  for (int ch = 0; ch < 4; ++ch) EXPECT_LE(err[ch], c.tolerance[ch]) << c.label << " channel " << ch;
}

// 5 bits lose up to 7 (full 255 decodes as 248), 6 bits up to 3; a ramp
// adds the distance to the nearest of four colours and eight alphas.
INSTANTIATE_TEST_SUITE_P(
    KnownColours, Dxt5Blocks,
    ::testing::Values(BlockCase{"white", solid(255, 255, 255, 255), {7, 3, 7, 0}},
                      BlockCase{"black transparent", solid(0, 0, 0, 0), {0, 0, 0, 0}},
                      BlockCase{"orange half", solid(255, 128, 0, 128), {7, 3, 7, 0}},
                      BlockCase{"mid grey", solid(100, 100, 100, 200), {4, 2, 4, 0}},
                      BlockCase{"red over blue, opaque over clear", twoColours(), {7, 3, 7, 0}},
                      BlockCase{"grey and alpha ramps", ramps(), {10, 6, 10, 19}}));

TEST(Dxt5Encoder, EndpointsAndAlphaTableAreThePublishedLayout) {
  std::uint8_t block[16];
  const auto white = solid(255, 255, 255, 255);
  encodeDxt5Block(white.data(), block);
  EXPECT_EQ(block[8] | (block[9] << 8), 0xFFFF);  // c0 little-endian
  Texels ramp = ramps();
  encodeDxt5Block(ramp.data(), block);
  // Swapped endpoints would select the table with six values, so the order itself is part of the
  // layout.
  EXPECT_EQ(block[0], 255);  // a0 > a1: the eight-value table
  EXPECT_EQ(block[1], 0);
  // decodeBlock treats both colour orders alike and would not notice a swap, so the order is
  // checked on the raw bytes.
  EXPECT_GE(block[8] | (block[9] << 8), block[10] | (block[11] << 8));
}

// Two blocks side by side, then two stacked, each pair in different colours, so a swapped order or
// a flipped image shows up in the first texel of a block.
TEST(Dxt5Encoder, ImageBlocksGoRowByRowFromTheTop) {
  // 8 × 4: left block red, right block blue; then 4 × 8: top green, bottom white.
  std::vector<std::uint8_t> wide(8 * 4 * 4), tall(4 * 8 * 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) {
      auto* p = &wide[(y * 8 + x) * 4];
      p[0] = x < 4 ? 255 : 0, p[1] = 0, p[2] = x < 4 ? 0 : 255, p[3] = 255;
    }
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 4; ++x) {
      auto* p = &tall[(y * 4 + x) * 4];
      p[0] = y < 4 ? 0 : 255, p[1] = 255, p[2] = y < 4 ? 0 : 255, p[3] = 255;
    }
  const auto w = encodeDxt5(wide, 8, 4), t = encodeDxt5(tall, 4, 8);
  ASSERT_EQ(w.size(), 32u);
  ASSERT_EQ(t.size(), 32u);
  // Index 0 is the red and index 2 the blue of a block's first texel; the second block starts 16
  // bytes in. Full intensity decodes as 248.
  EXPECT_EQ(decodeBlock(w.data())[0], 248);
  EXPECT_EQ(decodeBlock(w.data() + 16)[2], 248);
  EXPECT_EQ(decodeBlock(t.data())[0], 0);
  EXPECT_EQ(decodeBlock(t.data() + 16)[0], 248);
  // The buffer has the right size for 6 x 4, so it is the width, no multiple of 4, that must be
  // refused.
  EXPECT_THROW(encodeDxt5(std::vector<std::uint8_t>(6 * 4 * 4), 6, 4), std::invalid_argument);
}

TEST(Dxt5Encoder, DemoAtfHoldsTheEncodedSourceImage) {
  const std::string atf = readText(contentDir() / "textures" / "demo_dxt5.atf");
  const Image source = readPng(contentDir() / "textures" / "demo_dxt5_source.png");
  ASSERT_EQ(source.width, 128);
  ASSERT_EQ(source.height, 128);
  ASSERT_GE(atf.size(), 20u);
  // The cast matters where char is signed: a byte of 255 would otherwise compare as -1.
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(atf[i]); };
  EXPECT_EQ(atf.substr(0, 3), "ATF");
  EXPECT_EQ(byte(6), 255);  // new layout
  EXPECT_NE(byte(7), 0);    // version: 4-byte block lengths
  // The low seven bits hold the format; the mask drops the cube map flag. The next two bytes are
  // base-2 logarithms of the size, 7 for 128.
  EXPECT_EQ(byte(12) & 0x7F, 5);
  EXPECT_EQ(byte(13), 7);
  EXPECT_EQ(byte(14), 7);
  EXPECT_EQ(byte(15), 1);
  // The length is big-endian, unlike the little-endian fields inside a block. It must be 32 x 32
  // blocks of 16 bytes, 16384.
  const std::uint32_t length = (byte(16) << 24) | (byte(17) << 16) | (byte(18) << 8) | byte(19);
  EXPECT_EQ(length, 32u * 32u * 16u);
  // An ASSERT, because the loop below reads all 1024 blocks without further checks.
  ASSERT_EQ(atf.size(), 20u + length);  // the block ends exactly at the end of the file

  long long total = 0;
  int worst = 0;
  for (int by = 0; by < 32; ++by)
    for (int bx = 0; bx < 32; ++bx) {
      // Blocks follow the 20 header bytes row by row: block (1, 2) starts at 20 + (2 * 32 + 1) *
      // 16 = 1060.
      const auto texels = decodeBlock(reinterpret_cast<const std::uint8_t*>(atf.data()) + 20 + (by * 32 + bx) * 16);
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
          for (int ch = 0; ch < 4; ++ch) {
            const int want = source.rgba[((by * 4 + y) * 128 + bx * 4 + x) * 4 + ch];
            const int e = std::abs(texels[4 * (4 * y + x) + ch] - want);
            total += e;
            worst = std::max(worst, e);
          }
    }
  // Two limits work together: this one caps any single channel value, while the mean over all
  // 65536 values catches a small error spread across the whole image.
  EXPECT_LE(worst, 24);
  EXPECT_LT(static_cast<double>(total) / (128.0 * 128 * 4), 4.0);
}

}  // namespace
