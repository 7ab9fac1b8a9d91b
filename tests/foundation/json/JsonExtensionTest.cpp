/*
 * Checks JSON and digest helpers against fixed inputs and answers. A decoder gives none unless the
 * top-level value has the shape asked for, and the validity check looks at nothing but the ends of
 * the text. The digests are taken over raw bytes, so non-ASCII input is spelled as UTF-8 escapes.
 */
#include <gtest/gtest.h>

#include "foundation/Value.h"
#include "foundation/misc/JsonExtension.h"
#include "foundation/misc/Md5Extension.h"

using foundation::Value;
using vantrel::misc::JsonExtension;
using vantrel::misc::Md5Extension;

TEST(JsonExtension, DecodesOnlyTheAskedShape) {
  EXPECT_TRUE(JsonExtension::jsonToArray("[1]").isArray());
  EXPECT_TRUE(JsonExtension::jsonToArray(R"({"a":1})").isNone());
  EXPECT_TRUE(JsonExtension::jsonToDictionary(R"({"a":1})").isMap());
  EXPECT_TRUE(JsonExtension::jsonToDictionary("[1]").isNone());
  EXPECT_TRUE(JsonExtension::jsonToDictionary("\"s\"").isNone());
  EXPECT_EQ(JsonExtension::toJson(Value::array({"a"})).value_or(""), R"(["a"])");
  EXPECT_TRUE(JsonExtension::stringMapToObject(Value::map()).isNone());
  EXPECT_TRUE(JsonExtension::objectToStringMap(Value::map()).isNone());
}

TEST(JsonExtension, IsValidJsonIsAShapeTest) {
  struct Case {
    const char* text;
    bool valid;
  };
  // Any opening bracket pairs with any closing one, so "{]" passes. A lone bracket cannot serve as
  // both ends, a space outside the brackets fails, and empty text passes.
  const Case cases[] = {{"", true},     {"{]", true},  {"[}", true},  {"{not json at all}", true},
                        {"abc", false}, {"{", false},  {"}", false},   {"[1] ", false},
                        {" [1]", false}, {"[]", true}};
  for (const Case& c : cases) EXPECT_EQ(JsonExtension::isValidJSON(c.text), c.valid) << c.text;
}

TEST(Md5Extension, LowerCaseHexDigest) {
  EXPECT_EQ(Md5Extension::encode("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5Extension::encode(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Extension::encode("\xC3\xA9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
  EXPECT_EQ(Md5Extension::encode("abc"), "900150983cd24fb0d6963f7d28e17f72");  // shared hasher reused
}

TEST(Md5Extension, HmacSha256InBase64) {
  EXPECT_EQ(Md5Extension::hmacSha256("what do ya want for nothing?", "Jefe"),
            "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
  EXPECT_EQ(Md5Extension::hmacSha256("", ""), "thNnmggU2ex3L5XXeMNfxf8Wl8STcVZTxscSFEKSxa0=");
  // The literal is split after \xA9 because a hex escape takes in every hex digit that follows,
  // and the "e" of "es" is one.
  EXPECT_EQ(Md5Extension::hmacSha256("donn\xC3\xA9" "es", "schl\xC3\xBCssel"),
            "oZukin4vwtotTlhxg1Q5xQlUHPxtCvJqH5FHxsV81Us=");
}
