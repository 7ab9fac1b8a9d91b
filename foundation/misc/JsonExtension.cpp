/*
 * Passes encoding and decoding to JsonCodec and adds a check on the kind of the decoded value, so
 * a caller asking for an array or a map gets that or none.
 */
#include "foundation/misc/JsonExtension.h"

#include "foundation/misc/JsonCodec.h"

namespace vantrel::misc {

using foundation::Value;

std::optional<std::string> JsonExtension::toJson(const Value& value) { return JsonCodec::jsonEncode(value); }

Value JsonExtension::jsonToArray(std::string_view text) {
  Value v = JsonCodec::jsonDecode(text);
  // Valid JSON of the other kind is dropped here, so "{}" gives none just as broken text does.
  return v.isArray() ? v : Value();
}

Value JsonExtension::jsonToDictionary(std::string_view text) {
  Value v = JsonCodec::jsonDecode(text);
  return v.isMap() ? v : Value();
}

bool JsonExtension::isValidJSON(std::string_view text) {
  if (text.empty()) return true;
  const char first = text.front(), last = text.back();
  return (first == '{' || first == '[') && (last == '}' || last == ']');
}

Value JsonExtension::stringMapToObject(const Value&) { return Value(); }

Value JsonExtension::objectToStringMap(const Value&) { return Value(); }

}  // namespace vantrel::misc
