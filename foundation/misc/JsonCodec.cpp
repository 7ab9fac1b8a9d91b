/*
 * Converts between JSON text and trees of Value. Decoding is a recursive descent: jsonDecode runs
 * a Reader whose parsers share one cursor and peek a token before they choose a branch, then
 * leaves the stop and error positions for getLastErrorSnippet. A container that breaks off becomes
 * an empty Value, while a malformed number leaves the decode as a JsonFormatError. Encoding walks
 * the tree with a Writer that appends to one string and gives up on the first value it cannot
 * write. Both directions allow MAX_DEPTH nested containers.
 */
#include "foundation/misc/JsonCodec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <system_error>

#include "foundation/NumberText.h"
#include "foundation/misc/JsonFormatError.h"

namespace vantrel::misc {

using foundation::Value;
using foundation::ValueArray;
using foundation::ValueMap;

namespace {

// Scratch buffer of the string reader, shared by all decodes.
std::string& helper() {
  // One buffer is enough because parseString never calls itself and returns a copy; the capacity
  // it has grown to serves the next string.
  static std::string buffer = [] {
    std::string s;
    s.reserve(1024);
    return s;
  }();
  return buffer;
}

// Thrown past MAX_DEPTH to unwind all levels at once. An empty Value would not do: the enclosing
// container would store it and read on. jsonDecode catches it.
struct TooDeep {};

// Room an array gets with its first element, so that small ones grow
// without moving.
constexpr std::size_t kFirstReserve = 4;

bool isWhitespace(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

// Wider than the number grammar on purpose of the scan: a run such as 1-2 is taken whole, and
// convertNumber then rejects it.
bool isNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Picks the shortest form by range and puts six bits in each continuation byte: U+20AC becomes E2
// 82 AC.
void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The conversion of a number run: sign, digits with at most one ".", an
// optional exponent; "." is the only decimal separator, whatever the locale.
bool convertNumber(std::string_view run, double& out) {
  std::size_t i = 0;
  const std::size_t n = run.size();
  bool negative = false;
  if (i < n && (run[i] == '+' || run[i] == '-')) negative = run[i++] == '-';
  const std::size_t mantissaStart = i;
  std::size_t intDigits = 0, fracDigits = 0;
  while (i < n && isDigit(run[i])) ++i, ++intDigits;
  if (i < n && run[i] == '.') {
    ++i;
    while (i < n && isDigit(run[i])) ++i, ++fracDigits;
  }
  // At least one digit is needed on either side of the point, so "-.5" and "5." pass and "-"
  // fails.
  if (intDigits + fracDigits == 0) return false;
  const std::size_t mantissaEnd = i;
  long long exponent = 0;
  if (i < n && (run[i] == 'e' || run[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < n && (run[i] == '+' || run[i] == '-')) expNegative = run[i++] == '-';
    if (i == n) return false;
    while (i < n && isDigit(run[i])) {
      // Digits past this bound are read but not added, so the exponent stays below 10^10 and
      // cannot overflow however long the run is.
      if (exponent < 1000000000) exponent = exponent * 10 + (run[i] - '0');
      ++i;
    }
    if (expNegative) exponent = -exponent;
  }
  // The whole run must be used up; a second point or sign, as in 1.2.3, ends here.
  if (i != n) return false;

  // from_chars takes no leading "+".
  const char* first = run.data() + (run[0] == '+' ? 1 : 0);
  double value = 0;
  auto [ptr, ec] = std::from_chars(first, run.data() + n, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Too large gives infinity, too small zero, as the usual conversions do.
    long long firstNonZero = -1, index = 0;
    for (std::size_t k = mantissaStart; k < mantissaEnd; ++k) {
      if (run[k] == '.') continue;
      if (run[k] != '0') {
        firstNonZero = index;
        break;
      }
      ++index;
    }
    // The sum tells how far the first nonzero digit stands before the decimal point. 1e999 gives 1
    // - 0 + 999 = 1000, so infinity; 0.001e-400 gives 1 - 3 - 400 = -402, so zero.
    const bool huge = firstNonZero >= 0 &&
                      static_cast<long long>(intDigits) - firstNonZero + exponent > 0;
    value = huge ? HUGE_VAL : 0.0;
    if (negative) value = -value;
  } else if (ec != std::errc() || ptr != run.data() + n) {
    return false;
  }
  out = value;
  return true;
}

}  // namespace

// Holds only a view, so the text must outlive the reader. The cursor is public because jsonDecode
// takes the stop position from it, also after TooDeep.
class JsonCodec::Reader {
 public:
  Reader(std::string_view text, std::size_t start) : pos(start), _t(text) {}

  // The token is only peeked at, so each branch consumes it itself. success turns false only where
  // no value can start; a string or container that breaks off gives an empty Value and leaves the
  // flag true.
  Value parseValue(bool& success, int depth) {
    switch (lookAhead()) {
      case TOKEN_STRING: {
        std::optional<std::string> s = parseString();
        return s ? Value(std::move(*s)) : Value();
      }
      case TOKEN_NUMBER:
        return parseNumber();
      case TOKEN_CURLY_OPEN:
        return parseObject(depth + 1);
      case TOKEN_SQUARED_OPEN:
        return parseArray(depth + 1);
      case TOKEN_TRUE:
        nextToken(pos);
        return true;
      case TOKEN_FALSE:
        nextToken(pos);
        return false;
      case TOKEN_NULL:
        nextToken(pos);
        return Value();
      default:
        success = false;
        return Value();
    }
  }

  std::size_t pos;

 private:
  void skipWhitespace(std::size_t& p) const {
    while (p < _t.size() && isWhitespace(_t[p])) ++p;
  }

  // One character forward: a UTF-8 lead byte takes its continuation bytes
  // with it, but never bytes that are not continuation bytes.
  std::size_t stepChar(std::size_t p) const {
    const auto lead = static_cast<unsigned char>(_t[p++]);
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    while (more-- > 0 && p < _t.size() && (static_cast<unsigned char>(_t[p]) & 0xC0) == 0x80) ++p;
    return p;
  }

  // Moves p past the token, but for a string or a number past its first character only, which is
  // why the callers that go on to parse one work on a copy of the cursor. On TOKEN_NONE p rests on
  // the character that did not match, or at the end.
  int nextToken(std::size_t& p) const {
    skipWhitespace(p);
    if (p >= _t.size()) return TOKEN_NONE;
    switch (_t[p++]) {
      case '{': return TOKEN_CURLY_OPEN;
      case '}': return TOKEN_CURLY_CLOSE;
      case '[': return TOKEN_SQUARED_OPEN;
      case ']': return TOKEN_SQUARED_CLOSE;
      case ',': return TOKEN_COMMA;
      case ':': return TOKEN_COLON;
      case '"': return TOKEN_STRING;
      case '-':
      case '0': case '1': case '2': case '3': case '4':
      case '5': case '6': case '7': case '8': case '9':
        return TOKEN_NUMBER;
      default:
        break;
    }
    // Back to the first letter, so that the words below are compared whole.
    --p;
    const std::string_view rest = _t.substr(p);
    if (rest.size() >= 5 && rest.substr(0, 5) == "false") {
      p += 5;
      return TOKEN_FALSE;
    }
    if (rest.size() >= 4 && rest.substr(0, 4) == "true") {
      p += 4;
      return TOKEN_TRUE;
    }
    if (rest.size() >= 4 && rest.substr(0, 4) == "null") {
      p += 4;
      return TOKEN_NULL;
    }
    return TOKEN_NONE;
  }

  // pos stays in front of any whitespace, so an error index taken from it can point there and not
  // at the character itself.
  int lookAhead() const {
    std::size_t p = pos;
    return nextToken(p);
  }

  // Commas are skipped wherever they stand, so {,"a":1,,} reads as one entry. Any failure drops
  // the entries read so far and returns an empty Value, with pos left where reading stopped.
  Value parseObject(int depth) {
    // Checked before the bracket is consumed, so the stop index recorded for a too deep text lies
    // in front of it.
    if (depth > MAX_DEPTH) throw TooDeep{};
    auto map = std::make_shared<ValueMap>();
    nextToken(pos);
    for (;;) {
      // One look at the next token; pos moves only past a comma or the close.
      std::size_t next = pos;
      switch (nextToken(next)) {
        case TOKEN_NONE:
          return Value();
        case TOKEN_COMMA:
          pos = next;
          continue;
        case TOKEN_CURLY_CLOSE:
          pos = next;
          return Value(map);
        default:
          break;
      }
      std::optional<std::string> name = parseString();
      if (!name) return Value();
      if (nextToken(pos) != TOKEN_COLON) return Value();
      // A flag of its own for each entry: a value that cannot start ends this map, but the
      // caller's success stays true.
      bool success = true;
      Value value = parseValue(success, depth);
      if (!success) return Value();
      map->set(std::move(*name), std::move(value));
    }
  }

  // The loop of parseObject without names. Commas are skipped rather than required, so [1,,2] and
  // [1 2] both give two elements.
  Value parseArray(int depth) {
    if (depth > MAX_DEPTH) throw TooDeep{};
    auto array = std::make_shared<ValueArray>();
    nextToken(pos);
    for (;;) {
      // One look at the next token; pos moves only past a comma or the close.
      std::size_t next = pos;
      switch (nextToken(next)) {
        case TOKEN_NONE:
          return Value();
        case TOKEN_COMMA:
          pos = next;
          continue;
        case TOKEN_SQUARED_CLOSE:
          pos = next;
          return Value(array);
        default:
          break;
      }
      bool success = true;
      Value value = parseValue(success, depth);
      if (!success) return Value();
      if (array->empty()) array->reserve(kFirstReserve);
      array->push_back(std::move(value));
    }
  }

  // Called once the peek has seen a digit or a minus, so the run is never empty. The exception
  // passes through jsonDecode, which catches only TooDeep; the message quotes at most 40
  // characters.
  Value parseNumber() {
    skipWhitespace(pos);
    const std::size_t start = pos;
    while (pos < _t.size() && isNumberChar(_t[pos])) ++pos;
    const std::string_view run = _t.substr(start, pos - start);
    double value = 0;
    if (!convertNumber(run, value)) {
      throw JsonFormatError("Malformed number in JSON text: \"" +
                            std::string(run.substr(0, 40)) + "\"");
    }
    return value;
  }

  // Reads four characters of a \u escape at pos; false when fewer remain.
  // Characters that are not hexadecimal digits give U+FFFD.
  bool readHex4(std::uint32_t& code) {
    std::size_t p = pos;
    for (int i = 0; i < 4; ++i) {
      if (p >= _t.size()) return false;
      // Whole characters are stepped over, so a multi-byte one among the four is not cut and the
      // text after it still starts at a lead byte.
      p = stepChar(p);
    }
    code = 0;
    // Four characters that span more than four bytes include a non-ASCII one and cannot be
    // hexadecimal.
    bool hex = p - pos == 4;
    for (std::size_t k = pos; hex && k < p; ++k) {
      const int d = hexDigit(_t[k]);
      if (d < 0) hex = false;
      code = code * 16 + static_cast<std::uint32_t>(d);
    }
    if (!hex) code = 0xFFFD;
    pos = p;
    return true;
  }

  // An escaped surrogate pair joins into one character; a lone surrogate
  // becomes U+FFFD.
  bool readUnicodeEscape(std::string& out) {
    std::uint32_t code = 0;
    if (!readHex4(code)) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      const std::string_view rest = _t.substr(pos);
      std::uint32_t low = 0;
      // Only looks ahead: when the next six characters are no low surrogate escape they stay
      // unread and are decoded on their own.
      bool paired = rest.size() >= 6 && rest[0] == '\\' && rest[1] == 'u';
      for (std::size_t k = 2; paired && k < 6; ++k) {
        const int d = hexDigit(rest[k]);
        if (d < 0) paired = false;
        low = low * 16 + static_cast<std::uint32_t>(d);
      }
      if (paired && low >= 0xDC00 && low <= 0xDFFF) {
        pos += 6;
        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      } else {
        code = 0xFFFD;
      }
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    appendUtf8(out, code);
    return true;
  }

  // Serves values and names alike; nullopt means that the text ended before the closing quote.
  std::optional<std::string> parseString() {
    skipWhitespace(pos);
    if (pos >= _t.size()) return std::nullopt;
    pos = stepChar(pos);  // the opening quote, whatever character it is
    // Most texts hold no escape: find the closing quote at once.
    if (pos < _t.size()) {
      const char* from = _t.data() + pos;
      const std::size_t left = _t.size() - pos;
      if (const void* quote = std::memchr(from, '"', left)) {
        const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(quote) - from);
        // With a backslash in front, the quote found may itself be escaped, so the loop below
        // decides; pos has not moved yet.
        if (!std::memchr(from, '\\', length)) {
          pos += length + 1;
          return std::string(from, length);
        }
      }
    }
    std::string& buffer = helper();
    bool escaped = false;
    std::size_t runStart = pos;
    while (pos < _t.size()) {
      const char c = _t[pos];
      if (c == '"') {
        const std::string_view run = _t.substr(runStart, pos - runStart);
        ++pos;
        if (!escaped) return std::string(run);
        buffer.append(run);
        return buffer;
      }
      if (c != '\\') {
        ++pos;
        continue;
      }
      if (!escaped) {
        // Drops what an earlier string left in the shared buffer.
        buffer.clear();
        escaped = true;
      }
      // Plain text is copied in runs: everything since the last escape goes in now, and runStart
      // is set again behind this one.
      buffer.append(_t.substr(runStart, pos - runStart));
      if (++pos >= _t.size()) return std::nullopt;
      switch (_t[pos]) {
        case '"': buffer += '"'; ++pos; break;
        case '\\': buffer += '\\'; ++pos; break;
        case '/': buffer += '/'; ++pos; break;
        case 'b': buffer += '\b'; ++pos; break;
        case 'f': buffer += '\f'; ++pos; break;
        case 'n': buffer += '\n'; ++pos; break;
        case 'r': buffer += '\r'; ++pos; break;
        case 't': buffer += '\t'; ++pos; break;
        case 'u':
          ++pos;
          if (!readUnicodeEscape(buffer)) return std::nullopt;
          break;
        default:
          // Steps a whole character, so the next run cannot begin in the middle of a UTF-8
          // sequence.
          pos = stepChar(pos);  // an unknown escape is dropped with its backslash
          break;
      }
      runStart = pos;
    }
    return std::nullopt;
  }

  const std::string_view _t;
};

// Appends to the caller's string as it goes. On false that string holds a partial text, which
// jsonEncode throws away.
class JsonCodec::Writer {
 public:
  explicit Writer(std::string& out) : _out(out) {}

  bool writeValue(const Value& v, int depth) {
    switch (v.type()) {
      case Value::Type::None:
        _out += "null";
        return true;
      case Value::Type::Array: {
        // The outermost value has depth 0, so MAX_DEPTH nested containers pass and one more fails,
        // the same limit as in the reader.
        if (depth >= MAX_DEPTH) return false;
        _out += '[';
        bool first = true;
        for (const Value& item : v.asArray()) {
          if (!first) _out += ", ";
          first = false;
          if (!writeValue(item, depth + 1)) return false;
        }
        _out += ']';
        return true;
      }
      case Value::Type::String:
        writeString(v.asString());
        return true;
      case Value::Type::Map: {
        if (depth >= MAX_DEPTH) return false;
        _out += '{';
        bool first = true;
        for (const auto& [key, item] : v.asMap()) {
          if (!first) _out += ", ";
          first = false;
          writeString(key);
          _out += ':';
          if (!writeValue(item, depth + 1)) return false;
        }
        _out += '}';
        return true;
      }
      case Value::Type::Bool:
        _out += v.asBool() ? "true" : "false";
        return true;
      case Value::Type::Number:
        _out += foundation::numberToString(v.asNumber());
        return true;
      case Value::Type::Object:
        // An Object has no JSON form here, and one anywhere in the tree fails the whole encode.
        break;
    }
    return false;
  }

 private:
  void writeEscape(std::uint32_t unit) {
    static const char digits[] = "0123456789abcdef";
    _out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) _out += digits[(unit >> shift) & 0xF];
  }

  // Decodes one well-formed UTF-8 sequence at s[i]; 0 when there is none
  // (stray, truncated, overlong or surrogate sequences).
  static std::size_t decodeUtf8(std::string_view s, std::size_t i, std::uint32_t& cp) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t len;
    std::uint32_t min;
    // C0 and C1 are left out because they could only start overlong forms, and leads above F4
    // because they lie past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
      len = 2, min = 0x80, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      len = 3, min = 0x800, cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      len = 4, min = 0x10000, cp = lead & 0x07;
    } else {
      return 0;
    }
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return 0;
      cp = (cp << 6) | (c & 0x3F);
    }
    // min catches the longer overlong forms: E0 80 80 decodes to 0, which is below 0x800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
  }

  // Characters outside 32..126 are written as \u escapes of their code
  // points, above U+FFFF as a surrogate pair. A byte that is not part of
  // well-formed UTF-8 is written as \u00XX of the byte itself.
  void writeString(std::string_view s) {
    _out += '"';
    for (std::size_t i = 0; i < s.size();) {
      const auto c = static_cast<unsigned char>(s[i]);
      if (c < 0x80) {
        ++i;
        switch (c) {
          case '"': _out += "\\\""; break;
          case '\\': _out += "\\\\"; break;
          case 8: _out += "\\b"; break;
          case 9: _out += "\\t"; break;
          case 10: _out += "\\n"; break;
          case 12: _out += "\\f"; break;
          case 13: _out += "\\r"; break;
          default:
            // With 127 and the control characters escaped as well, the output is pure printable
            // ASCII.
            if (c >= 32 && c <= 126) {
              _out += static_cast<char>(c);
            } else {
              writeEscape(c);
            }
        }
        continue;
      }
      std::uint32_t cp = 0;
      const std::size_t len = decodeUtf8(s, i, cp);
      if (len == 0) {
        writeEscape(c);
        ++i;
        continue;
      }
      i += len;
      if (cp > 0xFFFF) {
        // The reverse of the reader's join: 0x1F600 leaves 0xF600, whose upper bits give D83D and
        // lower ten DE00.
        cp -= 0x10000;
        writeEscape(0xD800 + (cp >> 10));
        writeEscape(0xDC00 + (cp & 0x3FF));
      } else {
        writeEscape(cp);
      }
    }
    _out += '"';
  }

  std::string& _out;
};

// Gives nullopt, never a partial text, when the tree holds an Object or nests too deep.
std::optional<std::string> JsonCodec::jsonEncode(const Value& v) {
  std::string out;
  out.reserve(BUILDER_CAPACITY);
  Writer writer(out);
  if (!writer.writeValue(v, 0)) return std::nullopt;
  return out;
}

// Reads one value and does not look at what follows it; lastStopIndex tells where it ended.
// Indices count from the start of text, a byte-order mark included, to match the copy kept in
// lastDecode.
Value JsonCodec::jsonDecode(std::string_view text) {
  lastDecode.assign(text);
  // Reset before reading, so it is still -1 when a malformed number throws.
  lastStopIndex = -1;
  lastTooDeep = false;
  if (text.empty()) return Value();
  // A leading byte-order mark (U+FEFF) is skipped.
  const std::size_t start = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  Reader reader(text, start);
  bool success = true;
  Value value;
  try {
    value = reader.parseValue(success, 0);
  } catch (const TooDeep&) {
    // Fails like any broken nested value.
    lastErrorIndex = -1;
    lastStopIndex = static_cast<int>(reader.pos);
    lastTooDeep = true;
    return Value();
  }
  lastStopIndex = static_cast<int>(reader.pos);
  // Set only when the outermost value could not start; a container that broke off inside leaves -1
  // here, and just its empty Value and lastStopIndex show it.
  lastErrorIndex = success ? -1 : static_cast<int>(reader.pos);
  return value;
}

// Cuts from five characters before the error to fifteen after, both ends included and clamped to
// the text: index 20 of 100 gives 15..35, index 2 gives 0..17. With no error recorded the result
// is empty.
std::string JsonCodec::getLastErrorSnippet() {
  if (lastErrorIndex < 0) return std::string();
  const long long length = static_cast<long long>(lastDecode.size());
  const long long from = std::max<long long>(lastErrorIndex - 5, 0);
  const long long to = std::min<long long>(lastErrorIndex + 15, length - 1);
  if (to < from) return std::string();
  return lastDecode.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from + 1));
}

}  // namespace vantrel::misc
