#pragma once
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <optional>
#include <string>

#include "animation/objects/amfReader/IAmfReaderProcessor.h"
#include "foundation/Value.h"

namespace rig::objects::amfReader {

class AmfReader;

// Base of the node readers: a processor that ignores what it is given.
class BaseAmfReader : public IAmfReaderProcessor {
 public:
  explicit BaseAmfReader(AmfReader* reader = nullptr) : _reader(reader) {}

  void onKeyFound(const std::string& key) override;
  void onArrayFound(std::int32_t length) override;
  // None: true; "1", "true" and unknown texts: true; "", "0", "NaN",
  // "false", "null", "undefined": false.
  virtual bool parseRigBoolean(const std::optional<std::string>& s) const;

  // Key tests of the node readers: length first, which settles most.
  template <std::size_t N>
  static bool is(const std::string& key, const char (&literal)[N]) {
    return key.size() == N - 1 && std::memcmp(key.data(), literal, N - 1) == 0;
  }

  // A string value as it is; none stays none; any other kind is a cast
  // error naming the key.
  static std::optional<std::string> toString(const foundation::Value& value, const std::string& key);
  // Any value in its text form; none stays none.
  static std::optional<std::string> textOf(const foundation::Value& value);

 protected:
  // The next value of the stream in its text form, "" for none.
  std::string readText();
  // The next value, which must be a string or none.
  std::optional<std::string> readStringValue(const std::string& key);
  // The next value as a flag (text form, then parseRigBoolean).
  bool readFlag();
  // Reads and drops the next value.
  void skip();
  // Reads the elements of an announced array with `child` current: `start`
  // before each, `done`(index) after it; every element must be an object.
  template <class Start, class Done>
  void readElements(std::int32_t n, IAmfReaderProcessor& child, Start start, Done done);
  [[noreturn]] static void unexpectedArray(const char* node);
  // Room for an announced list, never more than a stream could fill cheaply.
  static std::size_t expected(std::int32_t n) { return static_cast<std::size_t>(n < 256 ? n : 256); }

  AmfReader* _reader;
};

}  // namespace rig::objects::amfReader

#include "animation/objects/amfReader/BaseAmfReader.inl"
