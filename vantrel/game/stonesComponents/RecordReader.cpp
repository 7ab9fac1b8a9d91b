/*
 * Turns loosely typed level values into ints, flags, texts, lists and records. The keyed readers
 * fetch the value and mostly hand it to a converter that takes the value itself, with the key
 * passed along for the log. An absent value is not logged by the single-value readers; a value of
 * the wrong kind goes through invalid and reading carries on.
 */
#include "vantrel/game/stonesComponents/RecordReader.h"

#include <cmath>

#include "foundation/Cc.h"
#include "foundation/misc/JsonExtension.h"
#include "foundation/misc/JsonFormatError.h"
#include "vantrel/game/data/Position.h"

namespace vantrel::game::stonesComponents {

using foundation::Value;

namespace {

// NaN is the fallback for text that is no number, so an ordinary 0 still counts as numeric.
bool isNumericText(const Value& value) {
  return !std::isnan(value.toNumber(std::nan("")));
}

}  // namespace

void RecordReader::invalid(std::string_view key, const Value& value) {
  Cc::error(Value::array({"[ERROR] invalid value:", std::string(key), "value:", value}));
}

int RecordReader::toInteger(const Value& value, std::string_view key) {
  switch (value.type()) {
    case Value::Type::None: return 0;
    case Value::Type::Number:
    case Value::Type::Bool: return value.toInt();
    case Value::Type::String:
      if (isNumericText(value)) return value.toInt();
      break;
    // Lists, maps and the like leave the switch and share the logged 0 with non-numeric text.
    default: break;
  }
  invalid(key, value);
  return 0;
}

int RecordReader::integer(const Value& data, std::string_view key) { return toInteger(data[key], key); }

bool RecordReader::toFlag(const Value& value, std::string_view key) {
  if (value.isNone()) return false;
  if (value.isBool()) return value.asBool();
  invalid(key, value);
  // The value is logged but still converted, with false as the fallback.
  return value.toBool(false);
}

bool RecordReader::flag(const Value& data, std::string_view key) { return toFlag(data[key], key); }

std::string RecordReader::toText(const Value& value, std::string_view key) {
  if (value.isArray() || value.isMap() || value.isObject()) invalid(key, value);
  return value.toString();
}

std::optional<std::string> RecordReader::text(const Value& data, std::string_view key) {
  const Value& value = data[key];
  if (value.isNone()) return std::nullopt;
  return toText(value, key);
}

// The result points at the array instead of copying it, so use it only while data is alive and
// unchanged.
const foundation::ValueArray* RecordReader::list(const Value& data, std::string_view key) {
  const Value& value = data[key];
  if (value.isArray()) return &value.asArray();
  if (!value.isNone()) invalid(key, value);
  return nullptr;
}

Value RecordReader::map(const Value& data, std::string_view key) {
  const Value& value = data[key];
  if (value.isMap()) return value;
  if (!value.isNone()) invalid(key, value);
  return Value();
}

void RecordReader::positions(const Value& data, std::string_view key, std::vector<std::shared_ptr<data::Position>>& out) {
  const foundation::ValueArray* items = list(data, key);
  if (items == nullptr) return;
  for (const Value& item : *items) {
    if (item.isMap()) {
      out.push_back(data::Position::parse(item));
    } else {
      invalid(key, item);
    }
  }
}

bool RecordReader::integers(const Value& value, std::string_view key, std::vector<int>& out) {
  if (!value.isArray()) {
    invalid(key, value);
    return false;
  }
  // A bad element is logged and becomes 0, keeping its place: 3, a map, 5 gives 3, 0, 5. Results
  // are appended to out.
  for (const Value& item : value.asArray()) out.push_back(toInteger(item, key));
  return true;
}

Value RecordReader::record(const Value& value, std::string_view key) {
  if (value.isMap()) return value;
  if (value.isNone()) return Value();
  if (!value.isString()) {
    invalid(key, value);
    return Value();
  }
  const std::string& text = value.asString();
  if (text.empty()) return Value();
  Value decoded;
  try {
    decoded = vantrel::misc::JsonExtension::jsonToDictionary(text);
  } catch (const vantrel::misc::JsonFormatError&) {
    // A parse failure is turned into a none value so that the check below handles it together with
    // JSON that is no map. The log then shows the original text.
    decoded = Value();
  }
  if (!decoded.isMap()) {
    invalid(key, value);
    return Value();
  }
  return decoded;
}

}  // namespace vantrel::game::stonesComponents
