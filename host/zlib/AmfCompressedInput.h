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
// InputError ("Data end", or the inflater's complaint).
class AmfCompressedInput : public IDataInput {
 public:
  static constexpr std::size_t CHUNK = 1024;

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
  bool _ended = false;
};

}  // namespace host::zlib
