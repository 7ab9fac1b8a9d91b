// JPEG decoding, and decoding by the bytes' own signature.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "host/engine/ImageDecoder.h"
#include "host/engine/Jpeg.h"
#include "host/engine/Png.h"
#include "host/engine/Texture.h"
#include "host/headless/HeadlessEngine.h"

namespace {

using host::engine::ImageDecoder;
using host::engine::Jpeg;
using host::engine::Png;
using host::engine::Texture;
using Bytes = std::vector<std::uint8_t>;

// Top half red, bottom half blue; odd sides, so blocks are partly outside.
Png::Image redOverBlue(int width, int height) {
  Png::Image image{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Integer half: with 10 rows, 0 to 4 are red and 5 to 9 blue.
      const bool top = y < height / 2;
      image.rgba.insert(image.rgba.end(), {std::uint8_t(top ? 230 : 20), 30, std::uint8_t(top ? 20 : 220), 255});
    }
  return image;
}

// Busy pixels, so that most of the file is image data rather than tables.
Png::Image busy(int width, int height) {
  Png::Image image{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.rgba.insert(image.rgba.end(), {std::uint8_t(x * 37 ^ y * 11), std::uint8_t(x * y), std::uint8_t(y * 5), 255});
  return image;
}

// Rows follow each other at four bytes a pixel: (6, 1) in a 13-wide image starts at (13 + 6) * 4 =
// 76. The pointer looks into the image's own buffer, and x and y must lie inside the image.
const std::uint8_t* pixel(const Png::Image& image, int x, int y) { return &image.rgba[(y * image.width + x) * 4]; }

// Allows 12 per channel, because JPEG is lossy. k has already moved on when the message is built,
// hence k - 1.
void expectNear(const std::uint8_t* got, std::initializer_list<int> want) {
  int k = 0;
  for (int v : want) EXPECT_NEAR(got[k++], v, 12) << "channel " << k - 1;
}

// A copy whose frame header claims another size.
Bytes withSize(Bytes jpeg, int width, int height) {
  // Starts behind the two-byte start marker and looks for FF C0, the baseline frame header. After
  // the marker come a two-byte length and one byte of precision, then height before width, high
  // byte first: 8000 is 1F 40. The bound on k + 9 keeps the last write, at k + 8, in range.
  for (std::size_t k = 2; k + 9 < jpeg.size(); ++k) {
    if (jpeg[k] == 0xFF && jpeg[k + 1] == 0xC0) {
      jpeg[k + 5] = std::uint8_t(height >> 8);
      jpeg[k + 6] = std::uint8_t(height);
      jpeg[k + 7] = std::uint8_t(width >> 8);
      jpeg[k + 8] = std::uint8_t(width);
      return jpeg;
    }
  }
  // Fails the test rather than letting an unpatched file pass for a resized one.
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

TEST(Jpeg, DecodesTopRowFirstWithOpaqueAlpha) {
  const Png::Image source = redOverBlue(13, 10);
  const Bytes jpeg = Jpeg::encode(source, 95);
  ASSERT_GT(jpeg.size(), 100u);
  const auto image = Jpeg::decode(jpeg);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 13);
  EXPECT_EQ(image->height, 10);
  ASSERT_EQ(image->rgba.size(), 13u * 10 * 4);
  // Both rows lie away from the colour change between rows 4 and 5, where lossy compression would
  // smear the two colours.
  expectNear(pixel(*image, 6, 1), {230, 30, 20, 255});
  expectNear(pixel(*image, 6, 8), {20, 30, 220, 255});
  for (std::size_t k = 3; k < image->rgba.size(); k += 4) ASSERT_EQ(image->rgba[k], 255);

  // As a texture: bottom row first.
  host::headless::HeadlessEngine engine;
  const auto texture = Texture::fromImage(jpeg);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 13);
  expectNear(texture->data().data(), {20, 30, 220, 255});

  // A 2 x 2 image needs 16 bytes and has 3; encode reports the failure as an empty result.
  EXPECT_TRUE(Jpeg::encode(Png::Image{2, 2, Bytes(3)}).empty());
  EXPECT_TRUE(Jpeg::encode(Png::Image{}).empty());
}

TEST(Jpeg, BrokenOrOversizedFilesAreRefused) {
  const Bytes jpeg = Jpeg::encode(busy(64, 160));
  ASSERT_FALSE(jpeg.empty());
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // The resized cases keep the rest of the file intact, so the claimed size is the only thing
  // wrong with them.
  std::vector<Case> cases = {
      {"empty", {}},
      {"start marker only", {0xFF, 0xD8}},
      {"header only", Bytes(jpeg.begin(), jpeg.begin() + 20)},
      {"cut in the image data", Bytes(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() * 2 / 3))},
      {"zero width", withSize(jpeg, 0, 160)},
      {"side too long", withSize(jpeg, Jpeg::MAX_SIDE + 1, 8)},
      {"too many pixels", withSize(jpeg, 8000, 8000)},
  };
  Bytes noise = {0xFF, 0xD8, 0xFF};
  // A fixed seed, so repeated runs with the same C library get the same bytes.
  std::srand(7);
  for (int k = 0; k < 400; ++k) noise.push_back(std::uint8_t(std::rand()));
  cases.push_back({"noise after the signature", noise});
  Bytes flipped = jpeg;
  // XOR with a nonzero value changes each byte it touches; the first 200 bytes stay intact.
  for (std::size_t k = 200; k < flipped.size(); k += 7) flipped[k] ^= 0x5A;
  cases.push_back({"damaged throughout", flipped});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto image = Jpeg::decode(c.bytes);
    // Damaged image data may still decode to a picture of the right size;
    // what must never happen is a crash or a picture of another size.
    if (image && std::string(c.what) == "damaged throughout") {
      // Reached only when the damaged file did decode; if it was refused, it goes on to the same
      // check as the other cases.
      EXPECT_EQ(image->width, 64);
      continue;
    }
    EXPECT_FALSE(image);
  }
  // Only the end marker missing: the picture is whole.
  const Bytes noEnd(jpeg.begin(), jpeg.end() - 2);
  EXPECT_TRUE(Jpeg::decode(noEnd));
}

TEST(ImageDecoder, TellsTheFormatByTheBytes) {
  const Png::Image source = redOverBlue(5, 4);
  const Bytes png = Png::encode(source);
  const Bytes jpeg = Jpeg::encode(source);
  EXPECT_EQ(ImageDecoder::kindOf(png), ImageDecoder::Kind::Png);
  EXPECT_EQ(ImageDecoder::kindOf(jpeg), ImageDecoder::Kind::Jpeg);
  const auto fromPng = ImageDecoder::decode(png);
  ASSERT_TRUE(fromPng);
  // PNG is lossless, so its pixels must match exactly; for the JPEG only the width is compared.
  EXPECT_EQ(fromPng->rgba, source.rgba);
  const auto fromJpeg = ImageDecoder::decode(jpeg);
  ASSERT_TRUE(fromJpeg);
  EXPECT_EQ(fromJpeg->width, 5);

  // None of these is a whole PNG or JPEG: some begin with foreign bytes, the others end at or
  // before a known signature. No engine exists in this test, so fromImage has to turn them down
  // without one.
  for (const Bytes& other : {Bytes{}, Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, Bytes{0xFF, 0xD8},
                             Bytes(png.begin(), png.begin() + 8), Bytes{'<', 'h', 't', 'm', 'l', '>'}}) {
    EXPECT_FALSE(ImageDecoder::decode(other));
    EXPECT_EQ(Texture::fromImage(other), nullptr);
  }
  EXPECT_EQ(ImageDecoder::kindOf(Bytes{'<', 'h'}), ImageDecoder::Kind::Unknown);
}

}  // namespace
