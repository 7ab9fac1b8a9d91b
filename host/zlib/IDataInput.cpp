/*
 * Implements the buffered reading that byte sources share. Readers take the bytes between _pos and
 * _end; when these run out, refill() asks the subclass's fill() for another block, and a read that
 * finds none left ends in InputError.
 */
#include "host/zlib/IDataInput.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "host/zlib/InputError.h"

namespace host::zlib {

double IDataInput::readDouble() {
  std::uint8_t bytes[8];
  if (_end - _pos >= 8) {
    // The common case: all eight bytes in the current block.
    std::memcpy(bytes, _pos, 8);
    _pos += 8;
  } else {
    // The value may straddle two blocks; readByte() refills in between.
    for (std::uint8_t& b : bytes) b = readByte();
  }
  std::uint64_t bits = 0;
  if (_bigEndian) {
    for (std::uint8_t b : bytes) bits = (bits << 8) | b;
  } else {
    // Starts at the last byte, the most significant one in little-endian order.
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes[i];
  }
  return std::bit_cast<double>(bits);
}

void IDataInput::readBytes(std::string& out, std::size_t n) {
  while (n > 0) {
    if (_pos == _end && !refill()) dataEnd();
    const std::size_t take = std::min(n, static_cast<std::size_t>(_end - _pos));
    out.append(reinterpret_cast<const char*>(_pos), take);
    _pos += take;
    n -= take;
  }
}

bool IDataInput::refill() {
  const std::uint8_t* begin = nullptr;
  const std::uint8_t* end = nullptr;
  // A source may hand out an empty block before its last one.
  while (fill(begin, end)) {
    if (begin != end) {
      _pos = begin;
      _end = end;
      // Counts the whole block at once; position() subtracts the unread rest.
      _consumed += static_cast<std::size_t>(end - begin);
      return true;
    }
  }
  _pos = _end = nullptr;
  return false;
}

void IDataInput::dataEnd() { throw InputError("Data end"); }

}  // namespace host::zlib
