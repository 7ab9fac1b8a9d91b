// The zlib byte source: chunked inflation, the end of the data, broken streams.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/tools/rig/AmfWriter.h"
#include "host/zlib/AmfCompressedInput.h"
#include "host/zlib/BytesInput.h"
#include "support/ErrorText.h"

namespace {

using host::zlib::AmfCompressedInput;
using testsupport::errorText;

// Packs known bytes, reads them back through AmfCompressedInput and checks both the data and the
// error text when reading fails. pattern makes plain bytes, AmfWriter::compress packs them, and
// errorText turns a thrown error into a string, or "(nothing thrown)" when the call returns.
// Errors surface at the read calls, so building an input from broken bytes is expected to succeed.
std::vector<std::uint8_t> pattern(std::size_t n) {
  std::vector<std::uint8_t> out(n);
  // k * 7 alone repeats every 256 bytes; k / 300 shifts the sequence so that a misplaced block
  // shows. At k = 300 the sum is 2100 + 1 = 2101, stored as 53.
  for (std::size_t k = 0; k < n; ++k) out[k] = static_cast<std::uint8_t>((k * 7 + k / 300) & 0xFF);
  return out;
}

TEST(AmfCompressedInput, InflatesAcrossChunksThenEnds) {
  const auto plain = pattern(5 * AmfCompressedInput::CHUNK + 17);
  AmfCompressedInput input(contenttools::AmfWriter::compress(plain));
  for (std::size_t k = 0; k < plain.size(); ++k) ASSERT_EQ(input.readByte(), plain[k]) << k;
  EXPECT_EQ(input.position(), plain.size());
  EXPECT_EQ(errorText([&] { input.readByte(); }), "Data end");
  // The end is lasting: a second read past it fails the same way.
  EXPECT_EQ(errorText([&] { input.readByte(); }), "Data end");
}

TEST(AmfCompressedInput, TruncatedAndBrokenStreams) {
  const auto plain = pattern(3000);
  auto packed = contenttools::AmfWriter::compress(plain);
  packed.resize(packed.size() / 2);
  AmfCompressedInput truncated(packed);
  std::size_t read = 0;
  EXPECT_EQ(errorText([&] {
              for (;;) {
                truncated.readByte();
                ++read;
              }
            }),
            "Data end");
  EXPECT_LT(read, plain.size());

  // The low four bits of the first byte are 2, where a zlib header has 8 for deflate.
  AmfCompressedInput garbage(std::vector<std::uint8_t>{0x12, 0x34, 0x56, 0x78, 0x9A});
  EXPECT_NE(errorText([&] { garbage.readByte(); }).find("Corrupt zlib data"), std::string::npos);
  AmfCompressedInput empty(std::vector<std::uint8_t>{});
  EXPECT_EQ(errorText([&] { empty.readByte(); }), "Data end");
}

TEST(AmfCompressedInput, InflatesUpToTheBoundAndRefusesPastIt) {
  // Zeros pack about a thousand to one: a small file that claims far more.
  for (const std::size_t size : {AmfCompressedInput::MAX_INFLATED, AmfCompressedInput::MAX_INFLATED + 1}) {
    const auto packed = contenttools::AmfWriter::compress(std::vector<std::uint8_t>(size, 0));
    ASSERT_LT(packed.size(), 64u * 1024u);
    AmfCompressedInput input(packed);
    std::string out;
    const std::string error = errorText([&] { input.readBytes(out, size); });
    if (size == AmfCompressedInput::MAX_INFLATED) {
      EXPECT_EQ(error, "(nothing thrown)");
      EXPECT_EQ(out.size(), size);
    } else {
      EXPECT_EQ(error, "the data inflates to more than 16 MiB; a skeleton or atlas file holds at most that");
      // Output written before the error may remain, but stays within the bound.
      EXPECT_LE(out.size(), AmfCompressedInput::MAX_INFLATED);
    }
  }
}

TEST(AmfCompressedInput, DoublesInEitherByteOrder) {
  const std::vector<std::uint8_t> big{0x40, 0x14, 0, 0, 0, 0, 0, 0};
  AmfCompressedInput input(contenttools::AmfWriter::compress(big));
  input.bigEndian(true);
  EXPECT_EQ(input.readDouble(), 5.0);
  // The same eight bytes reversed, read without a bigEndian call: a new BytesInput starts out
  // little-endian.
  host::zlib::BytesInput little(std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0x14, 0x40});
  EXPECT_EQ(little.readDouble(), 5.0);
}

}  // namespace
