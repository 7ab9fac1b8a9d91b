#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Value.h"

namespace vantrel::game::data {
class Position;
}

namespace vantrel::game::stonesComponents {

// Reads the value forms of level cell data. Level files come from outside:
// a value of the wrong kind is logged as invalid and read as its default,
// so one bad entry never stops a level from loading.
class RecordReader {
 public:
  // Absent gives 0; numbers are truncated; a text holding a number gives it.
  static int integer(const foundation::Value& data, std::string_view key);
  static int toInteger(const foundation::Value& value, std::string_view key);
  // Absent gives false.
  static bool flag(const foundation::Value& data, std::string_view key);
  static bool toFlag(const foundation::Value& value, std::string_view key);
  // The value's text; "null" when absent.
  static std::string toText(const foundation::Value& value, std::string_view key);
  // Absent gives none.
  static std::optional<std::string> text(const foundation::Value& data, std::string_view key);
  // The list under the key; null when absent or (logged) not a list.
  static const foundation::ValueArray* list(const foundation::Value& data, std::string_view key);
  // The map under the key; none when absent or (logged) not a map.
  static foundation::Value map(const foundation::Value& data, std::string_view key);
  // Appends a position per {"x", "y"} element of the list under the key;
  // other elements are logged and skipped.
  static void positions(const foundation::Value& data, std::string_view key,
                        std::vector<std::shared_ptr<data::Position>>& out);
  // Each element of the list as an integer; false (logged) when the value
  // is not a list.
  static bool integers(const foundation::Value& value, std::string_view key, std::vector<int>& out);
  // A record value: a map, or a JSON text of one. None for an absent value,
  // a text that is no JSON object, and (logged) any other kind.
  static foundation::Value record(const foundation::Value& value, std::string_view key);
  static void invalid(std::string_view key, const foundation::Value& value);
};

}  // namespace vantrel::game::stonesComponents
