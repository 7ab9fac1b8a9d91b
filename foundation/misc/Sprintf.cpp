/*
 * Expands a format text by copying its literal runs and, at each "%", gathering flags, width and
 * precision into a Conversion until a letter picks the converter. The converters turn the argument
 * into unsigned digits or text, and finish then adds sign, prefix and padding. Number conversions
 * work on decimal text where they can, so plainNumber and textNumber carry values back and forth
 * between the two forms. The exponent form calls format again for its "e+03" tail, which ends
 * there because that inner format holds no exponent conversion. Nothing is kept between calls but
 * the public switches.
 */
#include "foundation/misc/Sprintf.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "foundation/NumberText.h"

namespace vantrel::misc {

bool Sprintf::DEBUG = false;
bool Sprintf::TRACE = false;

namespace {

using foundation::Value;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Widths and precisions saturate here: a runaway digit string must neither
// overflow the counter nor ask for an enormous text.
constexpr int kMaxField = 100000;

// A text read as a number: empty is 0, anything that is not a number NaN.
double textNumber(const std::string& s) {
  // Splitting at the point can leave an empty side: ".5" has no whole part and "5." no fraction,
  // and both must count as 0.
  if (s.empty()) return 0;
  return Value(s).toNumber(kNaN);
}

// The numeric reading of an argument for d, i, x, o, e and g.
double argNumber(const Value* v) {
  if (!v) return 0;
  switch (v->type()) {
    case Value::Type::None: return 0;
    case Value::Type::Number: return v->asNumber();
    case Value::Type::Bool: return v->asBool() ? 1 : 0;
    case Value::Type::String: return textNumber(v->asString());
    default: return kNaN;
  }
}

// The general number form with any exponent written out ("1E-06" ->
// "0.000001"), so that the fixed-point conversion can split it at the point.
std::string plainNumber(double d) {
  std::string s = foundation::numberToString(d);
  std::size_t e = s.find('E');
  if (e == std::string::npos) return s;
  bool negative = s[0] == '-';
  std::size_t begin = negative ? 1 : 0;
  std::string mantissa = s.substr(begin, e - begin);
  int exponent = std::atoi(s.c_str() + e + 1);
  std::size_t dot = mantissa.find('.');
  // Where the point falls, counted in digits from the front of the mantissa. "1E-06" gives 1 - 6 =
  // -5, so five zeros follow "0."; "1.5E+20" gives 21, so "15" gets 19 zeros; "1.2345E+2" gives 3,
  // so the point lands inside: "123.45".
  long point = static_cast<long>(dot == std::string::npos ? mantissa.size() : dot) + exponent;
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  std::string out = negative ? "-" : "";
  if (point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-point), '0');
    out += digits;
  } else if (static_cast<std::size_t>(point) >= digits.size()) {
    out += digits;
    out.append(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    out.append(digits, 0, static_cast<std::size_t>(point));
    out += '.';
    out.append(digits, static_cast<std::size_t>(point), std::string::npos);
  }
  return out;
}

// All digits of a whole-valued double.
std::string integerText(double r) {
  if (!std::isfinite(r)) return foundation::numberToString(r);
  // The largest finite double has 309 digits before the point, so sign and terminator fit as well.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", r);
  return buf;
}

// Counts characters by skipping UTF-8 continuation bytes (10xxxxxx), so that widths pad by
// character and not by byte.
std::size_t utf8Length(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Byte length of the first `chars` characters.
std::size_t utf8Prefix(const std::string& s, std::size_t chars) {
  std::size_t i = 0;
  for (; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // Stops only at the lead byte of the first character that is not wanted, so the last one
      // kept still has all its continuation bytes.
      if (chars == 0) break;
      --chars;
    }
  }
  return i;
}

// The code point at i; `len` receives its byte length.
std::uint32_t decodeUtf8(std::string_view s, std::size_t i, std::size_t& len) {
  auto b = static_cast<unsigned char>(s[i]);
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  std::uint32_t cp = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
  len = 1;
  // A sequence cut short by the end of the text or by a byte that does not continue it ends early.
  // The length is then what was really read, at least 1, so the caller moves on and never passes
  // the end.
  for (int k = 0; k < extra && i + len < s.size(); ++k, ++len) {
    auto c = static_cast<unsigned char>(s[i + len]);
    if ((c & 0xC0) != 0x80) break;
    cp = (cp << 6) | (c & 0x3F);
  }
  return cp;
}

// Joins sign, prefix and body, and pads to the width. The body must come without a sign: zeros go
// between lead and body, spaces before the lead. With "%05d", -42 has lead "-" and body "42", so
// two zeros make "-0042"; with "%5d" it becomes "  -42".
std::string finish(std::string body, bool negative, int flags, int width, int precision,
                   const std::string& prefix) {
  std::string lead = prefix;
  if (negative)
    lead.insert(0, 1, '-');
  else if (flags & Sprintf::kSHOW_SIGN)
    lead.insert(0, 1, '+');
  else if (flags & Sprintf::kPAD_POS)
    lead.insert(0, 1, ' ');
  bool zeroFill = (flags & Sprintf::kPAD_ZEROES) != 0;
  long target = width;
  if (width == 0 && precision >= 0) {
    target = precision;
    zeroFill = true;
  }
  long length = static_cast<long>(lead.size() + utf8Length(body));
  if (length < target) {
    auto n = static_cast<std::size_t>(target - length);
    // Left alignment is tested before zero filling, since zeros after a number would change its
    // value: "%-05d" shows 42 as "42" and three spaces.
    if (flags & Sprintf::kLEFT_ALIGN)
      body.append(n, ' ');
    else if (zeroFill)
      body.insert(0, n, '0');
    else
      lead.insert(0, n, ' ');
  }
  return lead + body;
}

// What one "%" has gathered so far. A precision of -1 means none was given, which the converters
// tell apart from 0. The argument is borrowed from the caller's array and is null once the
// arguments have run out.
struct Conversion {
  int flags = 0;
  int width = 0;
  int precision = -1;
  const Value* arg = nullptr;
};

std::string convertString(const Conversion& conv) {
  std::string text = conv.arg ? conv.arg->toString() : "null";
  // The precision counts characters, and 0 leaves the text whole.
  if (conv.precision > 0 && static_cast<std::size_t>(conv.precision) < utf8Length(text))
    text.resize(utf8Prefix(text, static_cast<std::size_t>(conv.precision)));
  // The precision of a text only cuts it; it never pads it with zeros.
  return finish(std::move(text), false, conv.flags & Sprintf::kLEFT_ALIGN, conv.width, -1, "");
}

std::string convertDecimal(const Conversion& conv) {
  double n = argNumber(conv.arg);
  // Infinities and texts that are not numbers are shown as 0. Others lose their fraction before
  // any digits are made, so 7.9 prints as 7.
  double whole = std::isfinite(n) ? std::trunc(std::fabs(n)) : 0;
  std::string digits;
  if (conv.precision != 0 || n != 0) digits = integerText(whole);
  // The precision is a minimum number of digits: "%.3d" shows 7 as "007". The sign is not counted,
  // as finish adds it later.
  if (static_cast<long>(digits.size()) < conv.precision)
    digits.insert(0, static_cast<std::size_t>(conv.precision) - digits.size(), '0');
  // A fraction that cuts to zero has no sign: -0.5 prints as 0.
  bool negative = n < 0 && whole != 0;
  return finish(std::move(digits), negative, conv.flags, conv.width, conv.precision, "");
}

std::string convertHex(const Conversion& conv, bool upper) {
  double n = argNumber(conv.arg);
  std::string digits;
  if (conv.precision != 0 && n != 0) {
    double t = std::isfinite(n) ? std::trunc(n) : 0;
    std::uint64_t bits = 0;
    // Each cast is guarded by its range, because converting a double that does not fit the integer
    // type is undefined. Values that fit 32 bits keep to eight digits, so -1 gives "ffffffff";
    // larger ones use 64 bits, so -2147483649 gives "ffffffff7fffffff". Outside both ranges the
    // bits stay 0.
    if (t >= -2147483648.0 && t < 4294967296.0)
      bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(t));
    else if (t > 0 && t < 18446744073709551616.0)
      bits = static_cast<std::uint64_t>(t);
    else if (t < 0 && t >= -9223372036854775808.0)
      bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(t));
    char buf[32];
    std::snprintf(buf, sizeof buf, upper ? "%llX" : "%llx", static_cast<unsigned long long>(bits));
    digits = buf;
  }
  if (static_cast<long>(digits.size()) < conv.precision)
    digits.insert(0, static_cast<std::size_t>(conv.precision) - digits.size(), '0');
  std::string prefix = (conv.flags & Sprintf::kALT_FORM) ? (upper ? "0X" : "0x") : "";
  // The two's complement digits already carry the sign.
  return finish(std::move(digits), false, conv.flags, conv.width, conv.precision, prefix);
}

std::string convertOctal(const Conversion& conv) {
  double n = argNumber(conv.arg);
  std::string digits;
  if (conv.precision != 0 && n != 0) digits = "FAIL";
  if (static_cast<long>(digits.size()) < conv.precision)
    digits.insert(0, static_cast<std::size_t>(conv.precision) - digits.size(), '0');
  std::string prefix = (conv.flags & Sprintf::kALT_FORM) ? "0" : "";
  return finish(std::move(digits), false, conv.flags, conv.width, conv.precision, prefix);
}

// Fixed-point conversion of a text, digit by digit on the text itself, so a
// value prints the way it reads ("1.005" rounds to "1.01").
std::string convertFixedText(const std::string& t, int flags, int width, int precision) {
  std::size_t dot = t.find('.');
  std::string whole, fraction;
  if (dot == std::string::npos) {
    whole = plainNumber(std::fabs(textNumber(t)));
    fraction.assign(1, '0');
  } else {
    whole = plainNumber(std::fabs(textNumber(t.substr(0, dot))));
    fraction = t.substr(dot + 1);
  }
  int p = precision == -1 ? 6 : precision;
  auto up = static_cast<std::size_t>(p);
  if (textNumber(fraction) != 0) {
    if (fraction.size() > up) {
      // Rounds the fraction alone, as a whole number of units of the last place. For "1.005" at
      // precision 2 this is floor(0.5 + 0.5) = 1, which is later padded to "01".
      double r = std::floor(std::pow(10.0, p) * textNumber("0." + fraction) + 0.5);
      std::string rText = integerText(r);
      // One digit too many means the rounding carried into the whole part: "0.999" at precision 2
      // gives 100, so the result is "1.00". The test for 0 matters at precision 0, where "2.3"
      // gives "0", also longer than the precision, but must not become 3.
      if (r != 0 && rText.size() > up) {
        whole = plainNumber(textNumber(whole) + 1);
        fraction.assign(1, '0');
      } else {
        fraction = std::string(up > rText.size() ? up - rText.size() : 0, '0') + rText;
      }
    }
    if (fraction.size() < up) fraction.append(up - fraction.size(), '0');
  } else {
    fraction.assign(up, '0');
  }
  std::string body = whole;
  if (precision != 0)
    body += "." + fraction;
  else if (flags & Sprintf::kALT_FORM)
    body += '.';
  // The sign is read from the full text, as the whole part of "-0.5" is just "0" and has lost it.
  return finish(std::move(body), textNumber(t) < 0, flags, width, p, "");
}

std::string argText(const Value* v) {
  if (!v) return "null";
  // Numbers are written without an exponent, because convertFixedText looks for nothing but the
  // point.
  if (v->isNumber()) return plainNumber(v->asNumber());
  return v->toString();
}

// Scales the value until one digit stands before the point, counting the steps: 1234.5 takes three
// divisions and ends in "e+03", 0.05 two multiplications and "e-02".
std::string convertExponent(double m, int flags, int width, int precision, bool upper) {
  int exponent = 0;
  // 0, infinities and NaN cannot reach [1, 10): they keep exponent 0.
  if (std::isfinite(m) && m != 0) {
    if (std::fabs(m) > 1) {
      while (std::fabs(m) >= 10) {
        m /= 10;
        ++exponent;
      }
    } else {
      while (std::fabs(m) < 1) {
        m *= 10;
        --exponent;
      }
    }
  }
  std::string expText = Sprintf::format("%c%+.2d", {upper ? "E" : "e", exponent});
  auto expLen = static_cast<int>(expText.size());
  // Trailing spaces must follow the exponent, so the mantissa is made unpadded (width 1) and the
  // joined text is filled up. Otherwise the mantissa takes the whole padding, with the width
  // reduced by the length of the exponent.
  if (flags & Sprintf::kLEFT_ALIGN) {
    std::string out = convertFixedText(plainNumber(m), flags, 1, precision) + expText;
    if (static_cast<int>(out.size()) < width) out.append(static_cast<std::size_t>(width) - out.size(), ' ');
    return out;
  }
  return convertFixedText(plainNumber(m), flags, width > expLen ? width - expLen : 0, precision) + expText;
}

// Makes both forms unpadded first, since padding would hide which is shorter, then builds the
// chosen one at the real width. A tie goes to fixed point. With no precision given, 5 is
// "5.000000" against "5.000000e+00" and stays fixed, while 100000000 takes the exponent form.
std::string convertGeneral(const Conversion& conv, bool upper) {
  double n = argNumber(conv.arg);
  std::string text = argText(conv.arg);
  std::string e = convertExponent(n, conv.flags, 1, conv.precision, upper);
  std::string f = convertFixedText(text, conv.flags, 1, conv.precision);
  if (e.size() < f.size()) return convertExponent(n, conv.flags, conv.width, conv.precision, upper);
  return convertFixedText(text, conv.flags, conv.width, conv.precision);
}

int appendDigit(int field, int digit) {
  // The limit is tested before multiplying, so the product cannot overflow. 10000 followed by 0
  // still gives 100000; followed by 1 it saturates, and further digits leave it there.
  return field > (kMaxField - digit) / 10 ? kMaxField : field * 10 + digit;
}

}  // namespace

std::string Sprintf::format(std::string_view format, const foundation::ValueArray& args) {
  enum class State { Flags, Width, Precision };
  std::string out;
  std::size_t i = 0;
  std::size_t argIndex = 0;
  while (true) {
    std::size_t pct = format.find('%', i);
    if (pct == std::string_view::npos) {
      out.append(format.substr(i));
      return out;
    }
    out.append(format.substr(i, pct - i));
    i = pct + 1;

    Conversion conv;
    // Each "%" claims the next argument at once, even if its conversion is never finished.
    std::size_t index = argIndex++;
    if (index < args.size()) conv.arg = &args[index];
    std::string problem = "** sprintf: invalid format at " + std::to_string(index) + " **";
    State state = State::Flags;
    bool done = false;
    while (!done && i < format.size()) {
      char c = format[i];
      std::size_t step = 1;
      switch (c) {
        case ' ':
        case '#':
        case '+':
        case '-':
          // A misplaced flag only replaces the problem text. Scanning goes on, and a later letter
          // still completes the conversion and drops that text.
          if (state == State::Flags)
            conv.flags |= c == ' ' ? kPAD_POS : c == '#' ? kALT_FORM : c == '+' ? kSHOW_SIGN : kLEFT_ALIGN;
          else
            problem = std::string("** sprintf: \"") + c + "\" came too late **";
          break;
        case '.':
          if (state == State::Precision) {
            problem = "** sprintf: \".\" came too late **";
          } else {
            // A point with no digits after it therefore means precision 0.
            conv.precision = 0;
            state = State::Precision;
          }
          break;
        case '%':
          out += '%';
          // Gives the claimed argument back, so in "%d%%%d" the second number is still argument 1.
          --argIndex;
          done = true;
          break;
        case 'c':
        case 'C':
          // A character is a text cut to one character, whatever precision was written.
          conv.precision = 1;
          out += convertString(conv);
          done = true;
          break;
        case 's':
        case 'S':
          out += convertString(conv);
          done = true;
          break;
        case 'd':
        case 'i':
          out += convertDecimal(conv);
          done = true;
          break;
        case 'f':
          out += convertFixedText(argText(conv.arg), conv.flags, conv.width, conv.precision);
          done = true;
          break;
        case 'e':
        case 'E':
          out += convertExponent(argNumber(conv.arg), conv.flags, conv.width, conv.precision, c == 'E');
          done = true;
          break;
        case 'g':
        case 'G':
          out += convertGeneral(conv, c == 'G');
          done = true;
          break;
        case 'x':
        case 'X':
          out += convertHex(conv, c == 'X');
          done = true;
          break;
        case 'o':
          out += convertOctal(conv);
          done = true;
          break;
        default:
          // Zero is a flag only before the width starts: in "%010d" the first 0 sets zero filling
          // and the second belongs to the width 10.
          if (c == '0' && state == State::Flags) {
            conv.flags |= kPAD_ZEROES;
          } else if (c >= '0' && c <= '9') {
            if (state == State::Precision) {
              conv.precision = appendDigit(conv.precision, c - '0');
            } else {
              conv.width = appendDigit(conv.width, c - '0');
              state = State::Width;
            }
          } else {
            // Sets the step to the length of the character, so that a multi-byte one is skipped
            // whole.
            std::uint32_t code = decodeUtf8(format, i, step);
            problem = "** sprintf: " + std::to_string(static_cast<long>(code) - 48) + " not supported **";
          }
          break;
      }
      i += step;
    }
    if (!done && DEBUG) out += problem;
  }
}

}  // namespace vantrel::misc
