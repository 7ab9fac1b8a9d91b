// Atlas files: sub-texture records into the texture map.
#include <gtest/gtest.h>

#include "animation/textures/TextureData.h"
#include "support/ErrorText.h"
#include "animation/support/AmfBytes.h"

namespace {

using namespace amftest;
using rig::textures::TextureData;
using testsupport::errorText;

// Gives null for a missing name, so a test should assert the result before reading through it
// where absence is possible.
std::shared_ptr<TextureData> texture(const foundation::ValueMapPtr& map, const std::string& name) {
  const foundation::Value* v = map->find(name);
  return v ? v->as<TextureData>() : nullptr;
}

TEST(AtlasReader, RegionsFramesAndNames) {
  auto map = parseAtlas(obj({{"name", s("pack")},
                             {"imagePath", s("pack.png")},
                             {"SubTexture", arr({obj({{"name", s("a")}, {"x", i(2)}, {"y", d(3.5)}, {"width", i(10)},
                                                      {"height", i(12)}, {"frameX", d(-1)}, {"frameY", d(-2)},
                                                      {"frameWidth", i(12)}, {"frameHeight", i(16)}}),
                                                 obj({{"name", s("b")}, {"frameWidth", i(0)}}),
                                                 obj({{"name", s("b")}, {"x", i(40)}, {"frameWidth", i(0)}})})}}));
  EXPECT_EQ(map->find("__name")->asString(), "pack");
  // "__name" shares the map with the textures: it, "a" and "b" make three. The repeated "b" counts
  // once and imagePath adds no entry.
  EXPECT_EQ(map->size(), 3u);
  auto a = texture(map, "a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->region, foundation::geom::Rectangle(2, 3.5f, 10, 12));
  ASSERT_TRUE(a->frame);
  EXPECT_EQ(*a->frame, foundation::geom::Rectangle(-1, -2, 12, 16));
  // The later record of a name wins; keys a record leaves out keep the
  // previous record's values.
  auto b = texture(map, "b");
  // Only x is given by the last record, as 40; y 3.5, width 10 and height 12 come down from "a"
  // through the first "b".
  EXPECT_EQ(b->region, foundation::geom::Rectangle(40, 3.5f, 10, 12));
  // A frameWidth of 0 means no frame, even though "a" gave a frameHeight of 16 earlier.
  EXPECT_FALSE(b->frame);

  auto unnamed = parseAtlas(obj({{"SubTexture", arr({obj({{"name", s("c")}})})}}));
  EXPECT_FALSE(unnamed->contains("__name"));
  // A new parse starts afresh: no frame values carry over from the atlas above.
  EXPECT_FALSE(texture(unnamed, "c")->frame);
}

TEST(AtlasReader, RotatedIsTheTextTrue) {
  // The order of records matters here. "kept" has no rotated key and must follow "t" to show that
  // true is carried on, while "y" shows that a text other than "true" counts as false.
  auto map = parseAtlas(obj({{"SubTexture", arr({obj({{"name", s("f")}, {"rotated", s("false")}}),
                                                 obj({{"name", s("y")}, {"rotated", s("yes")}}),
                                                 obj({{"name", s("t")}, {"rotated", s("true")}}),
                                                 obj({{"name", s("kept")}})})}}));
  EXPECT_FALSE(texture(map, "f")->rotated);
  EXPECT_FALSE(texture(map, "y")->rotated);
  EXPECT_TRUE(texture(map, "t")->rotated);
  EXPECT_TRUE(texture(map, "kept")->rotated);
}

// Values are read from the stream by the type each key expects, so a wrong type has to end the
// parse with an error instead of being skipped.
TEST(AtlasReader, RefusesWhatWouldPutTheStreamOutOfStep) {
  struct Case {
    const char* what;
    // A root is something that writes into an AmfWriter, which lets the last case stop after a key
    // and leave its value out.
    Amf root;
    const char* error;
  } cases[] = {
      {"boolean rotated", obj({{"SubTexture", arr({obj({{"name", s("a")}, {"rotated", b(true)}})})}}),
       "Cast error: \"rotated\" must be a string"},
      {"string coordinate", obj({{"SubTexture", arr({obj({{"x", s("1")}})})}}), "Unknown number AMF 6"},
      {"array under another key", obj({{"extra", arr({obj({})})}}), "Unexpected array in atlas"},
      {"array inside a record", obj({{"SubTexture", arr({obj({{"more", arr({})}})})}}), "Unexpected array in SubTexture"},
      {"element that is not an object", obj({{"SubTexture", arr({nil()})}}), "AMF list element is not an object"},
      {"stream ends inside", [](contenttools::AmfWriter& w) { w.beginDynamic(); w.key("name"); }, "Data end"},
  };
  // The label is printed on a mismatch, since all cases share this one check.
  for (const Case& c : cases) EXPECT_EQ(errorText([&] { parseAtlas(c.root); }), c.error) << c.what;
}

}  // namespace
