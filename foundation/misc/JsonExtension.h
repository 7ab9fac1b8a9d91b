#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Value.h"

namespace vantrel::misc {

// Convenience wrappers over JsonCodec.
class JsonExtension {
 public:
  static std::optional<std::string> toJson(const foundation::Value& value);
  // The decoded value when it is an array / a map, else none. A malformed
  // number throws JsonFormatError, as JsonCodec::jsonDecode does.
  static foundation::Value jsonToArray(std::string_view text);
  static foundation::Value jsonToDictionary(std::string_view text);
  // A shape test only, no parse: true for the empty text, or when the text
  // opens with "{" or "[" and closes with "}" or "]" (in any pairing).
  static bool isValidJSON(std::string_view text);
  // No conversion exists on this platform: both give none.
  static foundation::Value stringMapToObject(const foundation::Value& map);
  static foundation::Value objectToStringMap(const foundation::Value& object);
};

}  // namespace vantrel::misc
