/*
 * Recognises gzip data by its two leading bytes and inflates a whole body into one string.
 * decompress() runs one inflater over the members in turn, collects their output in 64 KiB blocks
 * and reports failures through one lambda that also fills in the optional reason.
 */
#include "host/zlib/Gzip.h"

#include <zlib.h>

#include <climits>

namespace host::zlib {

bool Gzip::hasSignature(std::string_view bytes) {
  // char may be signed; 0x8B would then compare as -117.
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
         static_cast<unsigned char>(bytes[1]) == 0x8B;
}

std::optional<std::string> Gzip::decompress(std::string_view bytes, std::size_t maxBytes, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<std::string> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!hasSignature(bytes) || bytes.size() > UINT_MAX) return fail("broken gzip body");
  z_stream z{};
  // 16 + window bits: a gzip wrapper, checked to its trailer.
  if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return fail("gzip inflater unavailable");
  // zlib takes a non-const pointer here but only reads through it.
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  char block[64 * 1024];
  bool ok = false;
  bool tooLarge = false;
  for (;;) {
    z.next_out = reinterpret_cast<Bytef*>(block);
    z.avail_out = sizeof block;
    const int rc = inflate(&z, Z_NO_FLUSH);
    const std::size_t produced = sizeof block - z.avail_out;
    // Checked before appending, so out never grows past maxBytes; exactly maxBytes still passes.
    if (out.size() + produced > maxBytes) {
      tooLarge = true;
      break;
    }
    out.append(block, produced);
    if (rc == Z_STREAM_END) {
      const std::string_view rest(reinterpret_cast<const char*>(z.next_in), z.avail_in);
      if (!hasSignature(rest)) {
        ok = true;
        break;
      }
      // Another member follows.
      if (inflateReset(&z) != Z_OK) break;
      // The reset keeps next_in and avail_in, so the next round starts on the following member's
      // header.
      continue;
    }
    // Z_BUF_ERROR with all input used: the stream ends before its trailer.
    if (rc != Z_OK) break;
  }
  inflateEnd(&z);
  if (!ok) return fail(tooLarge ? "gzip body inflates past the limit" : "broken gzip body");
  return out;
}

}  // namespace host::zlib
