// Inflates arbitrary bytes as a gzip answer, with a small bound so that
// claims of great size are exercised. Nothing may throw.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/zlib/Gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto text = host::zlib::Gzip::decompress(bytes, 256 * 1024);
  if (text && text->size() > 256 * 1024) __builtin_trap();
  return 0;
}
