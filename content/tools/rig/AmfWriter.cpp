/*
 * Encodes AMF3 values onto the end of one growing byte buffer, so callers must issue them in the
 * order the reader takes them. The string and traits tables fill as values are written and must
 * stay in step with those the reader builds, since later references are indexes into them.
 */
#include "content/tools/rig/AmfWriter.h"

#include <zlib.h>

#include <bit>
#include <stdexcept>

namespace contenttools {

// The shorter forms hold seven bits per byte, high bits first, with 0x80 marking that more follow:
// 300 becomes 0x82 0x2C. A fourth byte carries a full eight bits.
void AmfWriter::u29(std::uint32_t v) {
  v &= 0x1FFFFFFF;
  if (v < 0x80) {
    _out.push_back(static_cast<std::uint8_t>(v));
  } else if (v < 0x4000) {
    _out.push_back(static_cast<std::uint8_t>(0x80 | (v >> 7)));
    _out.push_back(static_cast<std::uint8_t>(v & 0x7F));
  } else if (v < 0x200000) {
    _out.push_back(static_cast<std::uint8_t>(0x80 | (v >> 14)));
    _out.push_back(static_cast<std::uint8_t>(0x80 | ((v >> 7) & 0x7F)));
    _out.push_back(static_cast<std::uint8_t>(v & 0x7F));
  } else {
    _out.push_back(static_cast<std::uint8_t>(0x80 | (v >> 22)));
    _out.push_back(static_cast<std::uint8_t>(0x80 | ((v >> 15) & 0x7F)));
    _out.push_back(static_cast<std::uint8_t>(0x80 | ((v >> 8) & 0x7F)));
    _out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  }
}

void AmfWriter::integer(std::int32_t v) {
  if (v < -(1 << 28) || v >= (1 << 28)) return number(v);
  _out.push_back(0x04);
  // The mask in u29 turns a negative into 29-bit two's complement, so -1 goes out as 0x1FFFFFFF.
  u29(static_cast<std::uint32_t>(v));
}

void AmfWriter::number(double v) {
  _out.push_back(0x05);
  const auto bits = std::bit_cast<std::uint64_t>(v);
  for (int shift = 56; shift >= 0; shift -= 8) _out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void AmfWriter::stringBody(const std::string& v) {
  if (v.empty()) return u29(0x01);
  // A clear low bit marks a reference, a set one an inline length. Empty strings have already
  // returned and take no index.
  if (auto it = _strings.find(v); it != _strings.end()) return u29(it->second << 1);
  const auto index = static_cast<std::uint32_t>(_strings.size());
  _strings.emplace(v, index);
  u29(static_cast<std::uint32_t>(v.size() << 1) | 1);
  _out.insert(_out.end(), v.begin(), v.end());
}

void AmfWriter::string(const std::string& v) {
  _out.push_back(0x06);
  stringBody(v);
}

void AmfWriter::beginObject(const std::vector<std::string>& keys) {
  _out.push_back(0x0A);
  if (auto it = _traits.find(keys); it != _traits.end()) return u29((it->second << 2) | 1);
  // The size of _traits would not do as the index, because dynamic objects also use up entries.
  _traits.emplace(keys, _traitsCount++);
  u29(static_cast<std::uint32_t>(keys.size() << 4) | 0x03);
  stringBody("");
  for (const auto& k : keys) stringBody(k);
}

void AmfWriter::beginDynamic() {
  _out.push_back(0x0A);
  // Dynamic traits with no sealed member; each use takes a traits entry.
  u29(0x0B);
  ++_traitsCount;
  stringBody("");
}

void AmfWriter::beginArray(std::uint32_t count) {
  _out.push_back(0x09);
  u29((count << 1) | 1);
  stringBody("");
}

std::vector<std::uint8_t> AmfWriter::compress(const std::vector<std::uint8_t>& bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::vector<std::uint8_t> out(size);
  if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
    throw std::runtime_error("zlib compression failed");
  out.resize(size);
  return out;
}

}  // namespace contenttools
