/*
 * Decodes AMF3 from a byte source and pushes structure to a processor instead of returning a tree.
 * read() takes a marker and readValue dispatches on it. For an object, readObject hands member
 * names to the current processor, which must read the value itself; for an array, readArray
 * announces a length and leaves the elements to the processor. Strings and traits enter tables
 * that later references index, so values have to be consumed in stream order.
 */
#include "animation/objects/amfReader/AmfReader.h"

#include <algorithm>

#include "animation/objects/amfReader/AmfFormatError.h"
#include "animation/objects/amfReader/IAmfReaderProcessor.h"
#include "host/zlib/IDataInput.h"

namespace rig::objects::amfReader {

using foundation::Value;

namespace {

// Keeps the nesting count of one object or array.
class Nesting {
 public:
  explicit Nesting(int& depth) : _depth(depth) {
    // Counts before testing, so 64 levels pass and the 65th throws.
    if (++_depth > AmfReader::MAX_DEPTH) throw AmfFormatError("AMF nesting too deep");
  }
  ~Nesting() { --_depth; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  int& _depth;
};

}  // namespace

// AMF3 stores doubles in network byte order, so this has to be set before the first readDouble.
AmfReader::AmfReader(host::zlib::IDataInput& source) : i(source) { i.bigEndian(true); }

IAmfReaderProcessor& AmfReader::current() {
  if (!_processor) throw AmfFormatError("No processor for AMF object");
  return *_processor;
}

// The first three bytes give 7 bits each, their high bit meaning that more follows; a fourth gives
// all 8, 29 in total. Hex 81 00 yields 128, and FF FF FF FF yields 1FFFFFFF, which bit 28 extends
// to FFFFFFFF, or -1 when signed.
std::uint32_t AmfReader::readInt() {
  std::uint32_t value = 0;
  for (int n = 0; n < 3; ++n) {
    const std::uint8_t b = i.readByte();
    value = (value << 7) | (b & 0x7F);
    if (!(b & 0x80)) return value;
  }
  value = (value << 8) | i.readByte();
  if (value & 0x10000000) value |= 0xE0000000;
  return value;
}

double AmfReader::readDouble() { return i.readDouble(); }

std::string AmfReader::readBytes(std::uint32_t n) {
  // Grown as the bytes arrive, never sized from the header alone.
  std::string bytes;
  bytes.reserve(std::min<std::uint32_t>(n, 4096));
  i.readBytes(bytes, n);
  return bytes;
}

const std::string& AmfReader::readString() {
  const std::uint32_t h = readInt();
  if (IsRefrence(h)) {
    const std::size_t index = h >> 1;
    if (index >= rt.str.size()) throw AmfFormatError("AMF string reference out of range");
    return rt.str[index];
  }
  const std::uint32_t length = h >> 1;
  // Empty strings do not enter the table, as AMF3 prescribes; adding them would shift the indexes
  // of later references.
  if (length == 0) return emptyString;
  rt.str.push_back(readBytes(length));
  return rt.str.back();
}

void AmfReader::objectReference(std::uint32_t header) {
  if ((header >> 1) >= rt.obj.size()) throw AmfFormatError("AMF object reference out of range");
}

Value AmfReader::readObject() {
  const std::uint32_t h = readInt();
  if (useRefs && IsRefrence(h)) {
    objectReference(h);
    return Value();
  }
  const CObjTraits* traits;
  // Low bits 01 refer to earlier traits: header 5 means index 1. Inline traits carry flags in bits
  // 2 and 3 and the name count above them: hex 23 has neither flag and two names.
  if ((h & 3) == 1) {
    const std::size_t index = h >> 2;
    if (index >= rt.ot.size()) throw AmfFormatError("AMF traits reference out of range");
    traits = &rt.ot[index];
  } else {
    CObjTraits inline_;
    inline_.ext = (h & 4) != 0;
    inline_.dyn = (h & 8) != 0;
    const std::uint32_t count = h >> 4;
    inline_.name = readString();
    // Every name takes at least a byte: room for a few, then growth as they come.
    inline_.keys.reserve(std::min<std::uint32_t>(count, 64));
    for (std::uint32_t k = 0; k < count; ++k) inline_.keys.push_back(readString());
    // Nested objects append to this deque while the members are read, yet `traits` stays valid
    // because push_back does not move deque elements.
    rt.ot.push_back(std::move(inline_));
    traits = &rt.ot.back();
  }
  IAmfReaderProcessor* standIn = _processor;
  // current() is asked again for each key because consuming a value may install another processor.
  for (const std::string& key : traits->keys) current().onKeyFound(key);
  if (traits->dyn) {
    for (;;) {
      const std::string& key = readString();
      if (key.empty()) break;
      current().onKeyFound(key);
    }
  }
  if (useRefs) rt.obj.push_back(standIn);
  return Value();
}

Value AmfReader::readArray() {
  const std::uint32_t h = readInt();
  if (useRefs && IsRefrence(h)) {
    objectReference(h);
    return Value();
  }
  const std::uint32_t n = h >> 1;
  // Named entries precede the counted ones in AMF3; their values are read just to get past them.
  for (;;) {
    const std::string& key = readString();
    if (key.empty()) break;
    read();
  }
  current().onArrayFound(static_cast<std::int32_t>(n & 0x7FFFFFFF));
  return Value();
}

Value AmfReader::readMap(std::uint32_t n) {
  i.readByte();  // weak keys, not examined
  // Keys and values alternate in one flat array: two entries give four elements.
  auto pairs = Value::array();
  for (std::uint32_t k = 0; k < n; ++k) {
    pairs.push(read());
    pairs.push(read());
  }
  return pairs;
}

std::int32_t AmfReader::readIntNumber() {
  const std::uint8_t marker = i.readByte();
  if (marker != INTEGER) throw AmfFormatError("Unknown int AMF " + std::to_string(marker));
  _lastMarker = marker;
  return static_cast<std::int32_t>(readInt());
}

float AmfReader::readNumber() {
  const std::uint8_t marker = i.readByte();
  _lastMarker = marker;
  if (marker == DOUBLE) return static_cast<float>(i.readDouble());
  // The signed cast comes first so that hex FFFFFFFF becomes -1, not 4294967295.
  if (marker == INTEGER) return static_cast<float>(static_cast<std::int32_t>(readInt()));
  throw AmfFormatError("Unknown number AMF " + std::to_string(marker));
}

Value AmfReader::read() { return readValue(i.readByte()); }

const std::string* AmfReader::readStringOr(Value& other) {
  const std::uint8_t marker = i.readByte();
  if (marker == STRING) {
    const std::string& s = readString();
    _lastMarker = marker;
    return &s;
  }
  other = readValue(marker);
  return nullptr;
}

Value AmfReader::readValue(std::uint8_t marker) {
  Value result;
  switch (marker) {
    case UNDEFINED:
    case NULL_:
      break;
    case FALSE_:
      result = false;
      break;
    case TRUE_:
      result = true;
      break;
    case INTEGER:
      result = readInt();
      break;
    case DOUBLE:
      result = i.readDouble();
      break;
    case STRING:
      result = readString();
      break;
    case XML_DOC:
      throw AmfFormatError("XMLDocument unsupported");
    case DATE:
      i.readByte();
      result = i.readDouble();  // milliseconds since 1970
      break;
    case ARRAY:
    case 0x0D:
    case 0x0E:
    case 0x0F:
    case VECTOR_OBJECT: {
      Nesting nesting(_depth);
      result = readArray();
      break;
    }
    case OBJECT: {
      Nesting nesting(_depth);
      result = readObject();
      break;
    }
    case XML:
      result = readString();  // kept as its text
      break;
    case BYTE_ARRAY:
      result = readBytes(readInt() >> 1);
      break;
    case DICTIONARY: {
      Nesting nesting(_depth);
      result = readMap(readInt() >> 1);
      break;
    }
    default:
      throw AmfFormatError("Unknown AMF " + std::to_string(marker));
  }
  // Set last because nested reads overwrite it: after an object whose final member is a number,
  // lastMarker() must say OBJECT, which the atlas list loop tests.
  _lastMarker = marker;
  return result;
}

}  // namespace rig::objects::amfReader
