/*
 * Loads small language files into the static table T and checks how texts are looked up, filled
 * with parameters and refused when malformed. Two further tests cover the round trip through
 * Language and the filtering done by SocialTexts. T and the network of SocialTexts are global
 * state, so the fixture resets both after a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/Value.h"
#include "foundation/errors/Error.h"
#include "vantrel/resources/Language.h"
#include "vantrel/resources/SocialTexts.h"
#include "vantrel/resources/T.h"

using foundation::Value;
using vantrel::resources::Language;
using vantrel::resources::SocialTexts;
using vantrel::resources::T;

namespace {

// The version is pasted in as raw JSON, so its quotes belong to the argument: "\"0.9\"" makes a
// string, while "0.9" makes a number.
std::string file(const std::string& translations, const std::string& ver = "\"0.8\"") {
  return "{\"ver\":" + ver + ",\"id\":\"en\",\"translations\":" + translations + "}";
}

class Localisation : public ::testing::Test {
 protected:
  void SetUp() override { T::clear(); }
  void TearDown() override {
    T::clear();
    SocialTexts::setNetwork("");
  }
};

}  // namespace

TEST_F(Localisation, NothingLoadedShowsIds) {
  EXPECT_FALSE(T::currentLang());
  EXPECT_EQ(T::text("hello", Value::array({"a"})), "hello");
  EXPECT_EQ(T::domainText("dialog", "ok"), "dialog_ok");
  EXPECT_FALSE(T::existsId("dialog_ok"));
}

TEST_F(Localisation, PlaceholdersFillInOrderOfAppearance) {
  T::init(file(R"({"lvl":"Level $1 of $2","swap":"$2 then $1","ten":"$10","end":"cost $"})"), "en");
  ASSERT_EQ(T::currentLang(), std::string("en"));
  struct Case {
    const char* id;
    Value params;
    std::string expected;
  };
  // Parameters are taken in the order the placeholders appear and the digit is ignored, so "$2
  // then $1" with a and b gives "a then b". Just one digit is read, which turns "$10" into "x0". A
  // parameter that runs out leaves a blank, but with no parameters at all the text stays
  // untouched.
  const Case cases[] = {
      {"lvl", Value::array({"3", "7"}), "Level 3 of 7"},
      {"lvl", Value::array({"3"}), "Level 3 of "},
      {"lvl", Value(), "Level $1 of $2"},
      {"swap", Value::array({"a", "b"}), "a then b"},
      {"ten", Value::array({"x"}), "x0"},
      {"end", Value::array({"x"}), "cost $"},
      {"missing", Value::array({"x"}), "missing"},
  };
  for (const Case& c : cases) EXPECT_EQ(T::text(c.id, c.params), c.expected) << c.id;
}

TEST_F(Localisation, DomainFallsBackToCommon) {
  T::init(file(R"({"common_ok":"OK","dialog_close":"Close","common_close":"X"})"), "en");
  // The lookup tries dialog_ok, then common_ok, and finally shows the id with its domain, as
  // dialog_none does below.
  EXPECT_EQ(T::domainText("dialog", "ok"), "OK");
  EXPECT_EQ(T::domainText("dialog", "close"), "Close");
  EXPECT_EQ(T::domainText("dialog", "none"), "dialog_none");
  EXPECT_EQ(T::host("dialog").text("ok"), "OK");
}

TEST_F(Localisation, BackslashNBecomesALineBreakEveryTime) {
  // After JSON decoding the text still holds a backslash and an n, which T turns into a line
  // break.
  T::init(file(R"({"two":"one\\ntwo\\n"})"), "en");
  EXPECT_EQ(T::text("two"), "one\ntwo\n");
  EXPECT_EQ(T::text("two"), "one\ntwo\n");
}

TEST_F(Localisation, BadFilesAreRefusedAndKeepTheLanguage) {
  T::init(file(R"({"a":"A"})"), "en");
  const std::string bad[] = {
      file("{}", "\"0.9\""), file("{}", "0.9"), file("{}", "null"), file("[1]"), file("\"text\""), "[]", "\"0.8\"",
      "{\"ver\":\"0.8\"", "",
  };
  for (const std::string& data : bad) {
    EXPECT_THROW(T::init(data, "ru"), foundation::errors::Error) << data;
    EXPECT_EQ(T::text("a"), "A") << data;
    EXPECT_EQ(T::currentLang(), std::string("en")) << data;
  }
  try {
    // The loop already requires this input to throw; here the message is compared, with the number
    // printed as 0.9.
    T::init(file("{}", "0.9"), "ru");
  } catch (const foundation::errors::Error& e) {
    EXPECT_STREQ(e.what(), "Language version is not supported! Current version 0.8, loaded version 0.9");
  }
}

TEST_F(Localisation, FileWithoutTranslationsLoadsWithNoTexts) {
  T::init(R"({"ver":"0.8","id":"xx"})", "xx");
  EXPECT_EQ(T::currentLang(), std::string("xx"));
  EXPECT_EQ(T::text("a"), "a");
}

TEST_F(Localisation, WriterAndParserAgree) {
  Language original = Language::encode(file(R"({"a":"A $1","b":"line\\nbreak","n":5})"));
  EXPECT_EQ(original.id(), "en");
  // Despite the names, encode parses a file and decode writes one.
  Language again = Language::encode(Language::decode(original));
  EXPECT_EQ(again.id(), "en");
  EXPECT_EQ(again.dict(), original.dict());
  EXPECT_EQ(again.getTranslation("n"), std::string("5"));
  EXPECT_FALSE(again.getTranslation("zz"));
}

TEST_F(Localisation, SocialTextsDropCharacterReferencesExceptOnVK) {
  T::init(file(R"({"socialTexts_hi":"I &#9829; $1 &#x41; &#;","common_bye":"Bye $1"})"), "en");
  // A decimal reference is removed but the spaces around it stay, hence the two spaces before
  // "you". The hexadecimal form and the one without digits are kept.
  EXPECT_EQ(SocialTexts::getText("hi", Value::array({"you"})), "I  you &#x41; &#;");
  EXPECT_EQ(SocialTexts::getText("hi"), "I   &#x41; &#;");
  EXPECT_EQ(SocialTexts::getText("bye"), "Bye ");
  SocialTexts::setNetwork("VK");
  EXPECT_EQ(SocialTexts::getText("hi"), "I &#9829;  &#x41; &#;");
}
