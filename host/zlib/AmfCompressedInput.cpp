/*
 * Inflates a zlib stream held in memory into a fixed chunk, one block for each call from the base
 * class's refill loop. The constructor sets the inflater up over the owned bytes, fill() advances
 * it and the destructor releases it. Once the end flag is set, by the end of the input or by an
 * error, later calls hand out nothing.
 */
#include "host/zlib/AmfCompressedInput.h"

#include <zlib.h>

#include <climits>
#include <new>
#include <string>

#include "host/zlib/InputError.h"

namespace host::zlib {

namespace {
// The inflater's state and window come from the C++ heap like every other
// allocation of the game, so that they are counted with it.
voidpf allocate(voidpf, uInt items, uInt size) {
  // Widened before multiplying, so the product is not cut to 32 bits; nothrow gives zlib the null
  // it expects on failure.
  return ::operator new(static_cast<std::size_t>(items) * size, std::nothrow);
}
void release(voidpf, voidpf address) { ::operator delete(address); }
}  // namespace

struct AmfCompressedInput::Stream {
  z_stream z{};
  bool open = false;
};

AmfCompressedInput::AmfCompressedInput(std::vector<std::uint8_t> bytes)
    : _bytes(std::move(bytes)), _stream(std::make_unique<Stream>()) {
  // zlib counts its input in a uInt; a larger size would be cut by the cast below.
  if (_bytes.size() > UINT_MAX) throw InputError("Data too large");
  _stream->z.zalloc = allocate;
  _stream->z.zfree = release;
  if (inflateInit(&_stream->z) != Z_OK) throw InputError("Inflater unavailable");
  _stream->open = true;
  // Points into _bytes, which must not change while the stream is open.
  _stream->z.next_in = _bytes.data();
  _stream->z.avail_in = static_cast<uInt>(_bytes.size());
}

AmfCompressedInput::AmfCompressedInput(std::string_view bytes)
    : AmfCompressedInput(std::vector<std::uint8_t>(bytes.begin(), bytes.end())) {}

AmfCompressedInput::~AmfCompressedInput() {
  if (_stream->open) inflateEnd(&_stream->z);
}

bool AmfCompressedInput::fill(const std::uint8_t*& begin, const std::uint8_t*& end) {
  if (_ended) return false;
  z_stream& z = _stream->z;
  z.next_out = _chunk.data();
  z.avail_out = static_cast<uInt>(_chunk.size());
  const int rc = inflate(&z, Z_NO_FLUSH);
  const std::size_t produced = _chunk.size() - z.avail_out;
  if (rc == Z_STREAM_END) {
    _ended = true;
  } else if (rc == Z_BUF_ERROR || (rc == Z_OK && produced == 0 && z.avail_in == 0)) {
    // No more input: a truncated stream ends like a finished one.
    _ended = true;
  } else if (rc != Z_OK) {
    _ended = true;
    throw InputError(std::string("Corrupt zlib data: ") + (z.msg ? z.msg : "error " + std::to_string(rc)));
  }
  _inflated += produced;
  if (_inflated > MAX_INFLATED) {
    _ended = true;
    throw InputError("the data inflates to more than " + std::to_string(MAX_INFLATED / (1024 * 1024)) +
                     " MiB; a skeleton or atlas file holds at most that");
  }
  begin = _chunk.data();
  end = _chunk.data() + produced;
  // True with an empty block makes refill() call again; the last block is still delivered although
  // _ended is set.
  return produced > 0 || !_ended;
}

}  // namespace host::zlib
