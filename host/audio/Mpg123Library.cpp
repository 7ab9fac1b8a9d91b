/*
 * Loads libmpg123 at run time and decodes MPEG audio through functions looked up by name. The
 * constructor fills one table of addresses, and each Decoder casts its entries back to their real
 * signatures before calling them. A caller checks ok() first, then uses a Decoder in the order
 * open(), feed(), read(). When read() returns Step::Format, format() gives the rate and channel
 * count.
 */
#include "host/audio/Mpg123Library.h"

#include <dlfcn.h>
#include <mpg123.h>

namespace host::audio {

namespace {

constexpr const char* LIBRARY = "libmpg123.so.0";

// The values index both NAMES and _fn, so all three must keep the same order and the length 12
// that the constructor loops over.
enum Fn { New, Delete, Param, FormatNone, Format, OpenFeed, Feed, Read, GetFormat, Rates, StrError, Init };
constexpr const char* NAMES[] = {"mpg123_new",       "mpg123_delete", "mpg123_param", "mpg123_format_none",
                                 "mpg123_format",    "mpg123_open_feed", "mpg123_feed", "mpg123_read",
                                 "mpg123_getformat", "mpg123_rates",  "mpg123_strerror", "mpg123_init"};

// F serves only for its type; the call goes to the address in p, with arguments still checked
// against the header's declaration.
template <auto F>
auto as(void* p) {
  return reinterpret_cast<decltype(F)>(p);
}

}  // namespace

Mpg123Library::Mpg123Library() {
  _library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!_library) {
    const char* reason = dlerror();
    _error = std::string("cannot load ") + LIBRARY + ": " + (reason ? reason : "unknown error");
    return;
  }
  for (int i = 0; i < 12; ++i) {
    _fn[i] = dlsym(_library, NAMES[i]);
    // The first missing symbol ends the setup with _ok still false and the later entries null.
    if (!_fn[i]) {
      _error = std::string(LIBRARY) + " lacks " + NAMES[i];
      return;
    }
  }
  // A no-op since 1.27, required before.
  as<&mpg123_init>(_fn[Init])();
  _ok = true;
}

const Mpg123Library& Mpg123Library::get() {
  // Built once, on the first call, so a failed load is remembered and not tried again.
  static const Mpg123Library library;
  return library;
}

Mpg123Library::Decoder::~Decoder() {
  if (_handle) as<&mpg123_delete>(_lib._fn[Delete])(static_cast<mpg123_handle*>(_handle));
}

bool Mpg123Library::Decoder::open() {
  int err = 0;
  auto* mh = as<&mpg123_new>(_lib._fn[New])(nullptr, &err);
  if (!mh) return false;
  // Stored before the remaining steps, so the destructor frees the handle even when open() returns
  // false further down.
  _handle = mh;
  auto param = as<&mpg123_param>(_lib._fn[Param]);
  param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // Clears the accepted formats, then admits signed 16-bit, mono or stereo, at each rate the
  // library lists, so read() yields no other sample type.
  as<&mpg123_format_none>(_lib._fn[FormatNone])(mh);
  const long* rates = nullptr;
  std::size_t count = 0;
  as<&mpg123_rates>(_lib._fn[Rates])(&rates, &count);
  for (std::size_t i = 0; i < count; ++i)
    as<&mpg123_format>(_lib._fn[Format])(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  return as<&mpg123_open_feed>(_lib._fn[OpenFeed])(mh) == MPG123_OK;
}

bool Mpg123Library::Decoder::feed(std::string_view bytes) {
  return as<&mpg123_feed>(_lib._fn[Feed])(static_cast<mpg123_handle*>(_handle),
                                          reinterpret_cast<const unsigned char*>(bytes.data()),
                                          bytes.size()) == MPG123_OK;
}

Mpg123Library::Step Mpg123Library::Decoder::read(unsigned char* out, std::size_t size, std::size_t* done) {
  const int ret = as<&mpg123_read>(_lib._fn[Read])(static_cast<mpg123_handle*>(_handle), out, size, done);
  switch (ret) {
    case MPG123_OK:
      return Step::Data;
    case MPG123_NEW_FORMAT:
      return Step::Format;
    // Everything fed has been read.
    case MPG123_NEED_MORE:
    case MPG123_DONE:
      return Step::End;
    default:
      return Step::Error;
  }
}

void Mpg123Library::Decoder::format(long* rate, int* channels) const {
  int encoding = 0;
  // Zeros are the only sign of failure here, covering both a failed query and an unexpected
  // encoding.
  if (as<&mpg123_getformat>(_lib._fn[GetFormat])(static_cast<mpg123_handle*>(_handle), rate, channels, &encoding) !=
          MPG123_OK ||
      encoding != MPG123_ENC_SIGNED_16) {
    *rate = 0;
    *channels = 0;
  }
}

std::string Mpg123Library::Decoder::errorText() const {
  const char* text = as<&mpg123_strerror>(_lib._fn[StrError])(static_cast<mpg123_handle*>(_handle));
  return text ? text : "unknown error";
}

}  // namespace host::audio
