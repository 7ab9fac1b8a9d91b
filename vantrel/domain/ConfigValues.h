#pragma once
#include <cstdint>
#include <string>

#include "foundation/Value.h"

namespace vantrel::domain {

// The conversions every record of the server's replies reads its keys with:
// a value of the wrong kind reads as absent, so bad replies give defaults.
class ConfigValues {
 public:
  ConfigValues() = delete;

  // A number cut toward zero and clamped to 32 bits; 0 otherwise.
  static std::int32_t integer(const foundation::Value& map, const std::string& key, std::int32_t fallback = 0);
  // Also a number written as text ("15"); the leading digits count.
  static std::int32_t integerOrText(const foundation::Value& map, const std::string& key);
  static double number(const foundation::Value& map, const std::string& key, double fallback = 0);
  static bool flag(const foundation::Value& map, const std::string& key);
  // A string; the empty text otherwise.
  static std::string text(const foundation::Value& map, const std::string& key);
  // The value when it is a map (an array), else none.
  static foundation::Value map(const foundation::Value& map, const std::string& key);
  static foundation::Value list(const foundation::Value& map, const std::string& key);
  // A string holding JSON of an array (an object), decoded; none otherwise.
  static foundation::Value jsonArray(const foundation::Value& text);
  static foundation::Value jsonObject(const foundation::Value& text);
  static std::int32_t clamp(double value);
};

}  // namespace vantrel::domain
