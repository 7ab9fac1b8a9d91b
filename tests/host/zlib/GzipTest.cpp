// gzip answers: members, damage, truncation and the inflation bound.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "host/zlib/Gzip.h"

namespace {

using host::zlib::Gzip;

// A window size of 16 + MAX_WBITS makes zlib write a gzip header and trailer instead of its own.
// The buffer covers deflateBound plus 32 spare bytes, so one Z_FINISH call can end the stream;
// total_out then trims it.
std::string gzip(const std::string& plain) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string out(deflateBound(&z, plain.size()) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
  z.avail_in = static_cast<uInt>(plain.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

TEST(Gzip, InflatesWholeStreamsAndJoinsMembers) {
  const std::string text = "{\"ver\":\"0.8\",\"translations\":{\"k\":\"\xD0\x9F\xD1\x80\xD0\xB8\"}}";
  EXPECT_TRUE(Gzip::hasSignature(gzip(text)));
  EXPECT_EQ(Gzip::decompress(gzip(text)), text);
  EXPECT_EQ(Gzip::decompress(gzip("")), "");
  // Packs to a tiny fraction of its 300 KiB, so the output size can't be guessed from the input
  // size.
  const std::string big(300 * 1024, 'z');
  EXPECT_EQ(Gzip::decompress(gzip(big)), big);
  EXPECT_EQ(Gzip::decompress(gzip("one ") + gzip("two")), "one two");
  // Padding after the last member is not a member.
  EXPECT_EQ(Gzip::decompress(gzip(text) + std::string(8, '\0')), text);
}

TEST(Gzip, BrokenTruncatedOrOversizedStreamsGiveNothing) {
  const std::string packed = gzip(std::string(5000, 'a') + "tail");
  std::string badCheck = packed;
  // The trailer is the CRC-32 and then the length, four bytes each, so size - 6 is the third CRC
  // byte.
  badCheck[badCheck.size() - 6] ^= 0x01;  // the CRC-32 in the trailer
  std::string badData = packed;
  // The plain gzip header takes 10 bytes, so index 12 lies inside the deflate data.
  badData[12] ^= 0x55;
  const std::string cases[] = {"", "\x1f", "plain text", std::string("\x1f\x8b", 2), packed.substr(0, packed.size() / 2),
                               packed.substr(0, packed.size() - 1), badCheck, badData, gzip("ok") + "\x1f\x8b junk"};
  for (const std::string& bytes : cases) EXPECT_FALSE(Gzip::decompress(bytes)) << bytes.size() << " bytes";
  // A small stream that claims much more than the bound.
  const std::string bomb = gzip(std::string(2 * 1024 * 1024, '\0'));
  // Deflate shrinks at most about 1032 to 1, which puts 2 MiB of zeros near 2 KiB.
  EXPECT_LT(bomb.size(), 4096u);
  EXPECT_FALSE(Gzip::decompress(bomb, 1024 * 1024));
  // The bound is inclusive: output of exactly that size passes.
  EXPECT_TRUE(Gzip::decompress(bomb, 2 * 1024 * 1024));
}

}  // namespace
