/*
 * Reads typed values out of loosely typed configuration maps without failing on bad input. Each
 * reader first checks that the container is a map, then the kind of the value, and otherwise
 * returns its fallback or an empty result. Integer readers pass numbers through clamp, and the two
 * JSON readers share decode, differing just in the kind they accept.
 */
#include "vantrel/domain/ConfigValues.h"

#include <cmath>
#include <exception>

#include "foundation/NumberText.h"
#include "foundation/misc/JsonCodec.h"

namespace vantrel::domain {

namespace {

// Gives an empty value for non-strings, empty text and failed decoding, so callers need only check
// the kind of the result.
foundation::Value decode(const foundation::Value& text) {
  if (!text.isString() || text.asString().empty()) return foundation::Value();
  try {
    foundation::Value v = misc::JsonCodec::jsonDecode(text.asString());
    // Failure can show in this status as well as by exception, so the result is used only after
    // both are ruled out.
    if (misc::JsonCodec::lastDecodeSuccessful()) return v;
  } catch (const std::exception&) {
  }
  return foundation::Value();
}

}  // namespace

// Converts 3.9 to 3, -3.9 to -3 and 1e12 to 2147483647. The range checks must come before the
// cast, because casting an out-of-range double to an integer is undefined.
std::int32_t ConfigValues::clamp(double value) {
  // NaN fails every ordered comparison, so it would slip past both range checks to the cast.
  if (std::isnan(value)) return 0;
  value = std::trunc(value);
  if (value >= 2147483647.0) return 2147483647;
  // Written as a subtraction because 2147483648 does not fit a 32-bit int literal.
  if (value <= -2147483648.0) return -2147483647 - 1;
  return static_cast<std::int32_t>(value);
}

// The fallback covers a missing map or a non-number; a NaN number gives 0 through clamp, whatever
// the fallback.
std::int32_t ConfigValues::integer(const foundation::Value& map, const std::string& key, std::int32_t fallback) {
  if (!map.isMap()) return fallback;
  const foundation::Value& v = map[key];
  return v.isNumber() ? clamp(v.asNumber()) : fallback;
}

std::int32_t ConfigValues::integerOrText(const foundation::Value& map, const std::string& key) {
  if (!map.isMap()) return 0;
  const foundation::Value& v = map[key];
  if (v.isNumber()) return clamp(v.asNumber());
  if (v.isString()) return foundation::parseLeadingInt(v.asString()).value_or(0);
  return 0;
}

double ConfigValues::number(const foundation::Value& map, const std::string& key, double fallback) {
  if (!map.isMap()) return fallback;
  const foundation::Value& v = map[key];
  return v.isNumber() ? v.asNumber() : fallback;
}

// Only a real boolean counts, so a number 1 or the text "true" reads as false.
bool ConfigValues::flag(const foundation::Value& map, const std::string& key) {
  if (!map.isMap()) return false;
  const foundation::Value& v = map[key];
  return v.isBool() ? v.asBool() : false;
}

std::string ConfigValues::text(const foundation::Value& map, const std::string& key) {
  if (!map.isMap()) return std::string();
  const foundation::Value& v = map[key];
  return v.isString() ? v.asString() : std::string();
}

foundation::Value ConfigValues::map(const foundation::Value& m, const std::string& key) {
  if (!m.isMap()) return foundation::Value();
  const foundation::Value& v = m[key];
  return v.isMap() ? v : foundation::Value();
}

foundation::Value ConfigValues::list(const foundation::Value& m, const std::string& key) {
  if (!m.isMap()) return foundation::Value();
  const foundation::Value& v = m[key];
  return v.isArray() ? v : foundation::Value();
}

foundation::Value ConfigValues::jsonArray(const foundation::Value& text) {
  foundation::Value v = decode(text);
  return v.isArray() ? v : foundation::Value();
}

foundation::Value ConfigValues::jsonObject(const foundation::Value& text) {
  foundation::Value v = decode(text);
  return v.isMap() ? v : foundation::Value();
}

}  // namespace vantrel::domain
