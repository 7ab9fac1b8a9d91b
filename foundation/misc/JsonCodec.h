#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Value.h"

namespace vantrel::misc {

// The system's own JSON reader and writer. The reader is lenient: commas are
// optional, text after the top-level value is ignored, and an error position
// is kept only when the top-level value cannot start. Objects decode to
// ValueMap (a repeated key keeps the last value, in the first key's place),
// arrays to ValueArray, every number to a double.
//
// Positions (lastErrorIndex, the snippet) count bytes of the UTF-8 text.
// Main thread only: the scratch buffer and the error state are shared.
class JsonCodec {
 public:
  static constexpr int TOKEN_NONE = 0;
  static constexpr int TOKEN_CURLY_OPEN = 1;
  static constexpr int TOKEN_CURLY_CLOSE = 2;
  static constexpr int TOKEN_SQUARED_OPEN = 3;
  static constexpr int TOKEN_SQUARED_CLOSE = 4;
  static constexpr int TOKEN_COLON = 5;
  static constexpr int TOKEN_COMMA = 6;
  static constexpr int TOKEN_STRING = 7;
  static constexpr int TOKEN_NUMBER = 8;
  static constexpr int TOKEN_TRUE = 9;
  static constexpr int TOKEN_FALSE = 10;
  static constexpr int TOKEN_NULL = 11;

  static constexpr int BUILDER_CAPACITY = 2000;
  // Nesting deeper than this fails the whole decode (none) or the whole
  // encode, instead of exhausting the stack; it also stops reference cycles.
  static constexpr int MAX_DEPTH = 512;

  // Position where the last decode stopped in error; -1 after a decode
  // without error.
  static inline int lastErrorIndex = -1;
  // The text given to the last decode.
  static inline std::string lastDecode;
  // Where the last decode stopped reading: after its value, or where a
  // broken value could not go on (-1 for an empty text); and whether it
  // stopped because the nesting went deeper than MAX_DEPTH. For reports
  // only: the decode itself stays lenient.
  static inline int lastStopIndex = -1;
  static inline bool lastTooDeep = false;

  // Text of the value, or nullopt when it (or anything inside it) cannot be
  // written: an object, or nesting deeper than MAX_DEPTH.
  static std::optional<std::string> jsonEncode(const foundation::Value& v);
  // The decoded value, or none. Throws JsonFormatError on a malformed number.
  static foundation::Value jsonDecode(std::string_view text);

  static bool lastDecodeSuccessful() { return lastErrorIndex == -1; }
  static int getLastErrorIndex() { return lastErrorIndex; }
  // Up to 21 bytes of lastDecode around the error, for logging; empty
  // without an error.
  static std::string getLastErrorSnippet();

 private:
  class Reader;
  class Writer;
};

}  // namespace vantrel::misc
