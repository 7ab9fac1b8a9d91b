#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace host::zlib {

// gzip streams (RFC 1952), as servers send compressed text answers.
class Gzip {
 public:
  // A text answer inflates to far less; a few kilobytes of gzip can claim
  // a thousand times their size.
  static constexpr std::size_t MAX_INFLATED = 64u * 1024u * 1024u;

  // Whether the bytes begin with the gzip signature 0x1F 0x8B.
  static bool hasSignature(std::string_view bytes);
  // The inflated bytes (several members one after another are joined);
  // empty when the stream is broken, truncated, fails its check value or
  // inflates past maxBytes, with the reason in *error. Bytes after the last
  // member are ignored.
  static std::optional<std::string> decompress(std::string_view bytes, std::size_t maxBytes = MAX_INFLATED,
                                               std::string* error = nullptr);
};

}  // namespace host::zlib
