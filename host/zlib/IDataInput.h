#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace host::zlib {

// A forward-only source of bytes for the stream readers. Bytes are handed out
// of a buffer that refill() tops up, so the per-byte path is an inline
// compare; a source at its end throws InputError "Data end".
class IDataInput {
 public:
  virtual ~IDataInput() = default;

  std::uint8_t readByte() {
    if (_pos == _end && !refill()) dataEnd();
    return *_pos++;
  }
  // Eight bytes, an IEEE 754 double in the byte order of the flag.
  double readDouble();
  // Appends n bytes to `out` block by block as they arrive, so that memory
  // follows the bytes actually read.
  void readBytes(std::string& out, std::size_t n);

  bool bigEndian() const { return _bigEndian; }
  void bigEndian(bool value) { _bigEndian = value; }

  // Bytes handed out so far.
  std::size_t position() const { return _consumed - static_cast<std::size_t>(_end - _pos); }

 protected:
  // Points the buffer at the next block of bytes; false when there is none.
  virtual bool fill(const std::uint8_t*& begin, const std::uint8_t*& end) = 0;

 private:
  bool refill();
  [[noreturn]] static void dataEnd();

  const std::uint8_t* _pos = nullptr;
  const std::uint8_t* _end = nullptr;
  std::size_t _consumed = 0;
  bool _bigEndian = false;
};

}  // namespace host::zlib
