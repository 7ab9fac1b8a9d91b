#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "host/zlib/IDataInput.h"

namespace host::zlib {

// The byte source of a skeleton or atlas file: the file's bytes are a zlib
// stream (RFC 1950), inflated 1,024 bytes at a time as they are read. The end
// of the stream, a truncated stream and a broken one all end reading with
// InputError ("Data end", or the inflater's complaint), as does a stream that
// inflates past MAX_INFLATED.
class AmfCompressedInput : public IDataInput {
 public:
  static constexpr std::size_t CHUNK = 1024;
  // The most one stream may inflate to. The demo's largest skeleton needs
  // well under 1 MiB; a few kilobytes of zlib can claim a thousand times
  // their size, and the readers keep what they read.
  static constexpr std::size_t MAX_INFLATED = 16u * 1024u * 1024u;

  explicit AmfCompressedInput(std::vector<std::uint8_t> bytes);
  explicit AmfCompressedInput(std::string_view bytes);
  ~AmfCompressedInput() override;
  AmfCompressedInput(const AmfCompressedInput&) = delete;
  AmfCompressedInput& operator=(const AmfCompressedInput&) = delete;

 protected:
  bool fill(const std::uint8_t*& begin, const std::uint8_t*& end) override;

 private:
  struct Stream;
  std::vector<std::uint8_t> _bytes;
  std::unique_ptr<Stream> _stream;
  std::array<std::uint8_t, CHUNK> _chunk{};
  std::size_t _inflated = 0;
  bool _ended = false;
};

}  // namespace host::zlib
