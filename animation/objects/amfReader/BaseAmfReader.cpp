/*
 * Supplies callbacks that do nothing and the value helpers that node readers share. The read
 * helpers pull one value from the reader, take a string straight from its table, and convert other
 * kinds or raise a cast error.
 */
#include "animation/objects/amfReader/BaseAmfReader.h"

namespace rig::objects::amfReader {

using foundation::Value;

void BaseAmfReader::onKeyFound(const std::string&) {}
void BaseAmfReader::onArrayFound(std::int32_t) {}

bool BaseAmfReader::parseRigBoolean(const std::optional<std::string>& s) const {
  if (!s) return true;
  const std::string& t = *s;
  return !(t.empty() || t == "0" || t == "NaN" || t == "false" || t == "null" || t == "undefined");
}

std::optional<std::string> BaseAmfReader::toString(const Value& value, const std::string& key) {
  if (value.isNone()) return std::nullopt;
  if (!value.isString()) throw AmfFormatError("Cast error: \"" + key + "\" must be a string");
  return value.asString();
}

std::optional<std::string> BaseAmfReader::textOf(const Value& value) {
  if (value.isNone()) return std::nullopt;
  if (value.isString()) return value.asString();
  return value.toString();
}

std::string BaseAmfReader::readText() {
  Value other;
  // The pointer leads into the reader's string table; returning by value copies the text out.
  if (const std::string* s = _reader->readStringOr(other)) return *s;
  return textOf(other).value_or(std::string());
}

std::optional<std::string> BaseAmfReader::readStringValue(const std::string& key) {
  Value other;
  if (const std::string* s = _reader->readStringOr(other)) return *s;
  return toString(other, key);
}

// A null in the stream has no text and therefore counts as true.
bool BaseAmfReader::readFlag() { return parseRigBoolean(textOf(_reader->read())); }

// Even an unwanted value must be read, or its bytes would be taken for the next key.
void BaseAmfReader::skip() { _reader->read(); }

void BaseAmfReader::unexpectedArray(const char* node) {
  throw AmfFormatError(std::string("Unexpected array in ") + node);
}

}  // namespace rig::objects::amfReader
