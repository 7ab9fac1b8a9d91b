/*
 * Turns XML texts into trees of Value maps and checks their shape, often by printing them as JSON.
 * Attributes and child elements become keys of their parent's map, and the values of both
 * attributes and texts are converted the way XMLManager::clean does it. Most tests start from a
 * string; one hands over a parsed document to see what the conversion writes into it.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "foundation/Value.h"
#include "foundation/misc/JsonCodec.h"
#include "foundation/misc/XMLManager.h"
#include "foundation/misc/XMLParseError.h"

using foundation::Value;
using vantrel::misc::JsonCodec;
using vantrel::misc::XMLManager;
using vantrel::misc::XMLParseError;

namespace {

// The record tree without the lookup marks, as JSON, for compact comparisons.
std::string json(const Value& v) { return JsonCodec::jsonEncode(v).value_or("<failed>"); }

}  // namespace

// Even a single element sits in an array, so readers can always index it. Indentation and comments
// between elements add no keys, and keys keep the order of first appearance.
TEST(XMLManager, GathersLikeNamedElementsInArrays) {
  const std::string flat = R"(<level><a x="1"/><a x="2"/><b/></level>)";
  const std::string indented = "<level>\n  <a x=\"1\"/>\n  <a x=\"2\"/>\n  <!-- note -->\n  <b/>\n</level>\n";
  for (const std::string& text : {flat, indented}) {
    Value v = XMLManager::XMLStringToObject(text);
    EXPECT_EQ(v.asMap().keys(), (std::vector<std::string>{"a", "b"})) << text;
    ASSERT_EQ(v["a"].size(), 2u);
    EXPECT_EQ(v["a"][0]["x"], Value(1.0));
    EXPECT_EQ(v["a"][1]["x"], Value(2.0));
    ASSERT_EQ(v["b"].size(), 1u);
    EXPECT_TRUE(v["b"][0].isMap());
  }
}

// Only a plain text node that comes first counts: text after a child element and CDATA give no
// nodeValue, and an empty element has no such key at all.
TEST(XMLManager, NodeValueFromFirstTextChild) {
  Value v = XMLManager::XMLStringToObject(
      "<r><n>5</n><z>0</z><o>007</o><t>true</t><d>1.5.2</d>"
      "<w>\n    <c/>\n  </w><e/><after><c/>text</after><cd><![CDATA[7]]></cd></r>");
  EXPECT_EQ(v["n"][0]["nodeValue"], Value(5.0));
  EXPECT_EQ(v["z"][0]["nodeValue"], Value("0"));
  EXPECT_EQ(v["o"][0]["nodeValue"], Value("007"));
  EXPECT_EQ(v["t"][0]["nodeValue"], Value(true));
  EXPECT_EQ(v["d"][0]["nodeValue"], Value(1.5));
  // Indentation before a child is the element's text, unchanged.
  EXPECT_EQ(v["w"][0]["nodeValue"], Value("\n    "));
  EXPECT_EQ(v["w"][0]["c"].size(), 1u);
  EXPECT_FALSE(v["e"][0].has("nodeValue"));
  EXPECT_FALSE(v["after"][0].has("nodeValue"));
  EXPECT_FALSE(v["cd"][0].has("nodeValue"));
}

// A lone 0 and numbers with leading zeros stay text, so 007 keeps its zeros, while -0.25 is a
// number. Reading stops at a second point (1.5.2 gives 1.5), but other stray characters, exponents
// included, leave the whole value as text.
TEST(XMLManager, CleanConvertsLikelyValues) {
  struct Case {
    const char* text;
    Value expected;
  };
  const Case cases[] = {
      {"true", true},        {"false", false},    {"", ""},          {"5", 5.0},
      {"-3", -3.0},          {"-", "-"},          {"-.", "-."},      {"1.5.2", 1.5},
      {"12.", 12.0},         {"-0.25", -0.25},    {"0", "0"},        {"007", "007"},
      {".5", ".5"},          {"12a", "12a"},      {"1e5", "1e5"},    {"True", "True"},
      {"a\\nb", "a\\nb"},    {"-1-2", "-1-2"},
  };
  for (const Case& c : cases) {
    Value got = XMLManager::clean(c.text, false);
    EXPECT_EQ(got.type(), c.expected.type()) << c.text;
    EXPECT_EQ(got, c.expected) << c.text;
  }
  // With the flag set, each backslash followed by n becomes a real line break, but a text that
  // starts like a number, such as the 5 below, comes back unchanged.
  EXPECT_EQ(XMLManager::clean("a\\nb\\n", true), Value("a\nb\n"));
  EXPECT_EQ(XMLManager::clean("5\\n", true), Value("5\\n"));
  // parseLineBreaks never reaches the values of a document.
  Value v = XMLManager::XMLStringToObject(R"(<r><a t="x\ny"/></r>)", false, true);
  EXPECT_EQ(v["a"][0]["t"], Value("x\\ny"));
}

// Without keepRootNode the root's own name, attributes and text are lost, and only its child
// elements remain.
TEST(XMLManager, KeepRootNode) {
  const char* text = R"(<level id="7"><a/></level>)";
  EXPECT_EQ(json(XMLManager::XMLStringToObject(text, true)), R"({"level":[{"id":7, "a":[{}]}]})");
  EXPECT_EQ(json(XMLManager::XMLStringToObject(text)), R"({"a":[{}]})");
  EXPECT_EQ(json(XMLManager::XMLStringToObject("<level/>")), "{}");
  EXPECT_EQ(json(XMLManager::XMLStringToObject("<level>text</level>")), "{}");
}

TEST(XMLManager, NestedLikeNamedElementsStayWithTheirParents) {
  Value v = XMLManager::XMLStringToObject(
      R"(<r><item id="1"><item id="2"><item id="3"/></item></item><item id="4"><item id="5"/></item></r>)");
  EXPECT_EQ(json(v), R"({"item":[{"id":1, "item":[{"id":2, "item":[{"id":3}]}]}, {"id":4, "item":[{"id":5}]}]})");
}

// The prefix is dropped but its colon stays, so ns:item and item fill separate arrays.
TEST(XMLManager, PrefixedNamesKeepTheColon) {
  Value v = XMLManager::XMLStringToObject(R"(<r xmlns:ns="urn:x"><ns:item v="a"/><item/></r>)");
  EXPECT_EQ(json(v), R"({":item":[{"v":"a"}], "item":[{}]})");
}

// The child elements take over the key: the attribute value 1 is gone from the result, and the
// later q is still read.
TEST(XMLManager, ElementNamedLikeParentAttributeDoesNotStopTheRest) {
  Value v = XMLManager::XMLStringToObject(R"(<r><p a="1"><a k="x"/><a k="y"/></p><q/></r>)");
  EXPECT_EQ(json(v), R"({"p":[{"a":[{"k":"x"}, {"k":"y"}]}], "q":[{}]})");
}

// The marks are written into the caller's document. They number the elements from 0, each parent
// before its children and those before the next sibling, so b gets 1 and c gets 2. The root gets
// none here.
TEST(XMLManager, MarksVisitedElementsInTheParsedTree) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<r><a><b/></a><c/></r>"));
  Value v = XMLManager::XMLToObject(doc);
  EXPECT_EQ(json(v), R"({"a":[{"b":[{}]}], "c":[{}]})");
  EXPECT_STREQ(doc.child("r").child("a").attribute("_objLookupIndex").value(), "0");
  EXPECT_STREQ(doc.child("r").child("a").child("b").attribute("_objLookupIndex").value(), "1");
  EXPECT_STREQ(doc.child("r").child("c").attribute("_objLookupIndex").value(), "2");
  EXPECT_FALSE(doc.child("r").attribute("_objLookupIndex"));
}

// Input without any element and input with two roots are refused just like broken tags.
TEST(XMLManager, MalformedXmlThrows) {
  for (const char* text : {"", "<r>", "<r><a></r>", "not xml", "<r a=1/>", "<a/><b/>"})
    EXPECT_THROW(XMLManager::XMLStringToObject(text), XMLParseError) << text;
}

TEST(XMLManager, DeepNestingIsRejectedNotCrashing) {
  auto nested = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "<a>";
    for (int i = 0; i < n; ++i) s += "</a>";
    return s;
  };
  // The root is not a record of its own without keepRootNode.
  const int limit = XMLManager::MAX_DEPTH;
  // The limit itself is still allowed: limit + 1 nested elements make exactly limit records here,
  // and one too many when the root is kept.
  EXPECT_NO_THROW(XMLManager::XMLStringToObject(nested(limit + 1)));
  EXPECT_THROW(XMLManager::XMLStringToObject(nested(limit + 1), true), XMLParseError);
  // A walk that recursed through this many levels could exhaust the call stack, so the refusal has
  // to come first.
  EXPECT_THROW(XMLManager::XMLStringToObject(nested(200000)), XMLParseError);
}
