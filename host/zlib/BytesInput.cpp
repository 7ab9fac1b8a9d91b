/*
 * Hands out the whole buffer as a single block, then reports the end.
 */
#include "host/zlib/BytesInput.h"

namespace host::zlib {

bool BytesInput::fill(const std::uint8_t*& begin, const std::uint8_t*& end) {
  if (_given) return false;
  _given = true;
  begin = _bytes.data();
  end = _bytes.data() + _bytes.size();
  return true;
}

}  // namespace host::zlib
