/*
 * Pins a lenient JSON reader and its writer. Decoding has three outcomes besides a value: none
 * with an error index when the top value cannot start, none without an index when the text breaks
 * further in, and an exception for a malformed number. Each decode leaves its text, error index
 * and stop position in static fields, so checks on them must come before the next decode. Encoding
 * returns an optional that is empty when a value cannot be written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "foundation/misc/JsonCodec.h"
#include "foundation/misc/JsonFormatError.h"

using foundation::Value;
using vantrel::misc::JsonCodec;
using vantrel::misc::JsonFormatError;

namespace {

Value decode(std::string_view text) { return JsonCodec::jsonDecode(text); }

std::string encode(const Value& v) {
  std::optional<std::string> s = JsonCodec::jsonEncode(v);
  // A fatal check is not possible in a function that returns a value, so the placeholder keeps the
  // test running and makes the comparison fail visibly.
  EXPECT_TRUE(s.has_value());
  return s.value_or("<failed>");
}

}  // namespace

TEST(JsonDecode, BuildsValuesOfEveryKind) {
  Value v = decode(R"( {"s":"text", "n":-2.5e1, "i":3, "f":3.0, "t":true, "x":false, "z":null,
                        "a":[1, {"k":[]}], "o":{}} )");
  ASSERT_TRUE(v.isMap());
  EXPECT_TRUE(JsonCodec::lastDecodeSuccessful());
  EXPECT_EQ(v["s"].asString(), "text");
  EXPECT_EQ(v["n"].asNumber(), -25.0);
  EXPECT_TRUE(v["i"].isNumber());
  EXPECT_EQ(v["i"], v["f"]);
  EXPECT_EQ(v["t"], Value(true));
  EXPECT_EQ(v["x"], Value(false));
  EXPECT_TRUE(v.has("z"));
  EXPECT_TRUE(v["z"].isNone());
  ASSERT_EQ(v["a"].size(), 2u);
  EXPECT_TRUE(v["a"][1]["k"].isArray());
  EXPECT_TRUE(v["o"].isMap());
  EXPECT_EQ(v["o"].size(), 0u);
  // Keys come back in the order of the text, not sorted.
  EXPECT_EQ(v.asMap().keys(), (std::vector<std::string>{"s", "n", "i", "f", "t", "x", "z", "a", "o"}));
}

TEST(JsonDecode, RepeatedKeyKeepsLastValue) {
  Value v = decode(R"({"a":1,"b":2,"a":3})");
  EXPECT_EQ(v.size(), 2u);
  EXPECT_EQ(v["a"].asNumber(), 3);
}

TEST(JsonDecode, LenientForms) {
  struct Case {
    const char* text;
    const char* expected;  // the decoded value written back
  };
  // Commas are optional and extra ones are skipped, a leading byte order mark is ignored, and text
  // after the top value is not looked at. Numbers too large for a double become infinity and too
  // small ones 0.
  const Case cases[] = {
      {"[1 2]", "[1, 2]"},
      {"[,1,,2,]", "[1, 2]"},
      {R"({"a":1 "b":2})", R"({"a":1, "b":2})"},
      {R"({,"a":1,,})", R"({"a":1})"},
      {R"({"a":1}junk)", R"({"a":1})"},
      {"\xEF\xBB\xBF[1]", "[1]"},
      {" \t\r\n[ true ]", "[true]"},
      {"[truefalse]", "[true, false]"},
      {"[nullnull]", "[null, null]"},
      {"5.", "5"},
      {"[1e400, -1e400, 1e-400]", "[Infinity, -Infinity, 0]"},
      // A nested value broken mid-text is read as none in its place.
      {R"({"a":{"b" 1},"c":2})", R"({"a":null})"},
  };
  for (const Case& c : cases) {
    Value v = decode(c.text);
    EXPECT_EQ(JsonCodec::jsonEncode(v).value_or("<failed>"), c.expected) << c.text;
    EXPECT_TRUE(JsonCodec::lastDecodeSuccessful()) << c.text;
  }
}

TEST(JsonDecode, ErrorPositionOnlyWhenTopValueCannotStart) {
  struct Case {
    const char* text;
    int index;
  };
  // The index is 0 even when blanks come before the bad character, as in "  ,1", but 3 after a
  // byte order mark, which is three bytes long.
  const Case cases[] = {
      {"xyz", 0}, {"}", 0}, {"  ,1", 0}, {"True", 0}, {"+1", 0}, {"\xEF\xBB\xBF" "x", 3},
      // Broken inside: none, but no position.
      {R"({"a":1,"b":)", -1}, {R"({"a":1,"b":[1,)", -1}, {"[1,2", -1}, {R"(["abc)", -1},
      {R"({"a" 1})", -1}, {R"({a:1})", -1}, {"[\"a\\", -1}, {"[\"\\u00\"]", -1},
  };
  for (const Case& c : cases) {
    // A value that no case expects, so an index left over from before cannot pass for a fresh one.
    JsonCodec::lastErrorIndex = 7;
    EXPECT_TRUE(decode(c.text).isNone()) << c.text;
    EXPECT_EQ(JsonCodec::getLastErrorIndex(), c.index) << c.text;
    // Success here means only that no index was recorded: text that breaks inside the top value
    // decodes to none and still counts as successful.
    EXPECT_EQ(JsonCodec::lastDecodeSuccessful(), c.index == -1) << c.text;
    EXPECT_EQ(JsonCodec::lastDecode, c.text);
  }
}

TEST(JsonDecode, EmptyTextKeepsEarlierErrorIndex) {
  decode("xyz");
  EXPECT_TRUE(decode("").isNone());
  // Empty text does not reset the index, so it shows the result of the decode before: 0 after
  // "xyz", then -1 after "[1]".
  EXPECT_EQ(JsonCodec::getLastErrorIndex(), 0);
  EXPECT_EQ(JsonCodec::lastDecode, "");
  decode("[1]");
  EXPECT_TRUE(decode("").isNone());
  EXPECT_EQ(JsonCodec::getLastErrorIndex(), -1);
}

TEST(JsonDecode, MalformedNumberThrowsFormatError) {
  // Characters such as digits, signs, dots and exponents are gathered first and converted as a
  // whole, so "1-2" is one bad number. In "0x10" the x ends the run, which leaves 0.
  for (const char* text : {"1-2", "--", "-", "[1, 2e]", R"({"a":1..2})", "[1.5E+-3]"})
    EXPECT_THROW(decode(text), JsonFormatError) << text;
  // The run stops at the first character outside the number set.
  EXPECT_EQ(decode("0x10").asNumber(), 0);
  EXPECT_EQ(decode("[-0.5, 1E+15, 2e-3, 4.9e-324, 00012]").deepEquals(
                Value::array({-0.5, 1e15, 0.002, std::numeric_limits<double>::denorm_min(), 12})),
            true);
}

TEST(JsonDecode, StringEscapes) {
  struct Case {
    const char* json;
    std::string expected;
  };
  // A surrogate pair joins into one four-byte character. The case with bytes between raw literals
  // is split because hex escapes are not interpreted inside a raw string.
  const Case cases[] = {
      {R"("\u0041")", "A"},
      {R"("a\qb")", "ab"},
      {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
      {R"("caf\u00E9 \u20ac")", "caf\xC3\xA9 \xE2\x82\xAC"},
      {R"("\ud83d\ude00!")", "\xF0\x9F\x98\x80!"},
      // Lone surrogates and non-hex digits: one replacement character, the
      // text around it kept in order.
      {R"("x\ud800y\udc00z")", "x\xEF\xBF\xBDy\xEF\xBF\xBDz"},
      {R"("x\u00zzy")", "x\xEF\xBF\xBDy"},
      {R"("x\u00e9)" "\xC3\xA9" R"(")", "x\xC3\xA9\xC3\xA9"},
      {"\"\\\xC3\xA9x\"", "x"},  // an unknown escape drops the whole character
      {R"("\u0000")", std::string(1, '\0')},
      {"\"raw \xC3\xA9\"", "raw \xC3\xA9"},
  };
  for (const Case& c : cases) {
    Value v = decode(c.json);
    ASSERT_TRUE(v.isString()) << c.json;
    EXPECT_EQ(v.asString(), c.expected) << c.json;
  }
}

TEST(JsonDecode, ScratchBufferDoesNotLeakBetweenStrings) {
  // Strings with and without escapes alternate, so text left over from an escaped one would show
  // up in the next.
  Value v = decode(R"({"k\n1":"v\t1", "plain":"v\"2", "k3":"x"})");
  EXPECT_EQ(v.asMap().keys(), (std::vector<std::string>{"k\n1", "plain", "k3"}));
  EXPECT_EQ(v["k\n1"].asString(), "v\t1");
  EXPECT_EQ(v["plain"].asString(), "v\"2");
  EXPECT_EQ(v["k3"].asString(), "x");
}

TEST(JsonDecode, DeepNestingFailsWithoutCrashing) {
  const std::string deep(200000, '[');
  EXPECT_TRUE(decode(deep + "1" + std::string(200000, ']')).isNone());
  EXPECT_TRUE(decode(std::string(100000, '{') ).isNone());
  // Exactly MAX_DEPTH levels decode and can be written back; one more level gives none, and so do
  // texts nested far deeper.
  const int ok = JsonCodec::MAX_DEPTH;
  const std::string deepest = std::string(ok, '[') + std::string(ok, ']');
  EXPECT_TRUE(decode(deepest).isArray());
  EXPECT_EQ(JsonCodec::jsonEncode(decode(deepest)), deepest);
  EXPECT_TRUE(decode("[" + deepest + "]").isNone());
}

TEST(JsonDecode, RecordsWhereAndWhyItStopped) {
  struct Case {
    std::string text;
    int stop;
    bool tooDeep;
  };
  // Positions count from 0. In the first text the closing brace is at 12, so reading stops at 13.
  // In the third, 5 is the blank after the colon, not the question mark. With one bracket too
  // many, the stop is the index of that bracket.
  const Case cases[] = {
      {R"({"a": [1, 2]} tail)", 13, false},  // after the value
      {R"({"a": [1, 2)", 11, false},         // a cut text: at its end
      {R"({"a": ?})", 5, false},             // where the broken value could not go on
      {"[" + std::string(JsonCodec::MAX_DEPTH, '[') + "]", JsonCodec::MAX_DEPTH, true},
      {"", -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    decode(c.text);
    EXPECT_EQ(JsonCodec::lastStopIndex, c.stop);
    EXPECT_EQ(JsonCodec::lastTooDeep, c.tooDeep);
  }
}

TEST(JsonEncode, WritesEveryKind) {
  EXPECT_EQ(encode(Value::map({{"k", Value("\xC3\xA9")}})), R"({"k":"\u00e9"})");
  EXPECT_EQ(encode(Value::array({1, true})), "[1, true]");
  EXPECT_EQ(encode(Value()), "null");
  EXPECT_EQ(encode(Value::map({{"a", Value::array({})}, {"b", Value::map()}, {"c", Value()}})),
            R"({"a":[], "b":{}, "c":null})");
  // Whole numbers lose their fraction, and 1e15 is written with an exponent while 123456789012
  // keeps all its digits.
  EXPECT_EQ(encode(Value::array({3.0, -0.25, 1e15, 123456789012, false})), "[3, -0.25, 1E+15, 123456789012, false]");
}

TEST(JsonEncode, StringCharacters) {
  struct Case {
    std::string text;
    const char* json;
  };
  // The slash is written as it is, although the reader also accepts it escaped. Control characters
  // without a short form, as well as 0x7f, become four-digit escapes.
  const Case cases[] = {
      {"a\"b\\c/d", R"("a\"b\\c/d")"},
      {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
      {std::string("\x01\x1f\x7f", 3) + std::string(1, '\0'), R"("\u0001\u001f\u007f\u0000")"},
      {" ~", R"(" ~")"},
      {"\xE2\x82\xAC", R"("\u20ac")"},
      {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
      // Bytes that are not well-formed UTF-8 are written one by one.
      {"\xFF" "a\xC3", R"("\u00ffa\u00c3")"},
      {"\xC0\xAF", R"("\u00c0\u00af")"},        // overlong
      {"\xED\xA0\x80", R"("\u00ed\u00a0\u0080")"},  // encoded surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(encode(Value(c.text)), c.json) << c.json;
}

TEST(JsonEncode, FailsOnObjectsAndCycles) {
  auto object = std::make_shared<foundation::Object>();
  // One object anywhere inside makes the whole result empty; no partial text is returned.
  EXPECT_FALSE(JsonCodec::jsonEncode(Value::array({1, Value(object)})).has_value());
  EXPECT_FALSE(JsonCodec::jsonEncode(Value::map({{"o", Value(object)}})).has_value());

  Value cyclic = Value::array({1});
  // The pushed copy shares its storage with the original, so the array now contains itself.
  cyclic.push(cyclic);
  EXPECT_FALSE(JsonCodec::jsonEncode(cyclic).has_value());
  cyclic.asArray().clear();  // break the cycle so the test does not leak
}

TEST(JsonEncode, RoundTripsThroughDecode) {
  Value v = Value::map({{"name", "Zo\xC3\xAB \"q\" \xF0\x9F\x98\x80\n"},
                        {"list", Value::array({0.1, -7, Value(), Value::map({{"x", true}})})},
                        {"empty", ""}});
  Value back = decode(encode(v));
  EXPECT_TRUE(back.deepEquals(v)) << encode(back);
}

TEST(JsonCodecSnippet, TextAroundTheError) {
  // Sets the static fields directly, so the snippet is tested without a decode.
  JsonCodec::lastDecode = "0123456789";
  JsonCodec::lastErrorIndex = 2;
  EXPECT_EQ(JsonCodec::getLastErrorSnippet(), "0123456789");
  JsonCodec::lastDecode = std::string("abcdefghijklmnopqrstuvwxyz0123456789");
  JsonCodec::lastErrorIndex = 10;
  // The window runs from 5 before the index to 15 after it: positions 5 to 25, f to z. The shorter
  // text above is cut off at both ends and so appears whole, and an index of -1 gives an empty
  // snippet.
  EXPECT_EQ(JsonCodec::getLastErrorSnippet(), "fghijklmnopqrstuvwxyz");
  JsonCodec::lastErrorIndex = -1;
  EXPECT_EQ(JsonCodec::getLastErrorSnippet(), "");
  decode("  oops");
  EXPECT_EQ(JsonCodec::getLastErrorSnippet(), "  oops");
}
