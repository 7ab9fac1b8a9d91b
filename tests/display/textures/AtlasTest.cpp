/*
 * Checks how a texture atlas turns XML into named regions, looks them up again and reacts to bad
 * input. The fixture supplies one blank texture, and each test builds its own atlas over it, so
 * the regions of one test don't reach another. The bad input cases share a single test body, which
 * compares the error text and the number of regions left after the parse stops.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "display/textures/TextureAtlas.h"
#include "foundation/misc/XMLParseError.h"
#include "host/engine/Texture.h"
#include "display/support/LumenScene.h"

namespace {

using foundation::geom::Rectangle;
using lumen::textures::LumenTexture;
using lumen::textures::NativeTextureWrapper;
using lumen::textures::SubTexture;
using lumen::textures::TextureAtlas;

// The scene is declared first, so it is set up before the texture is made and outlives it.
struct Atlas : ::testing::Test {
  displaytest::LumenScene scene;
  std::shared_ptr<SubTexture> texture = LumenTexture::fromBitmapData(NativeTextureWrapper::getTextureWrapper(
      host::engine::Texture::fromPixels(64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 0))));
};

TEST_F(Atlas, ReadsRegionsFramesAndRotation) {
  TextureAtlas atlas(texture, std::string(R"(<?xml version="1.0"?>
<!-- generated -->
<TextureAtlas imagePath="a.png" name="root" x="1">
  <SubTexture name="a" x="2" y="4" width="10" height="20"/>
  <SubTexture name="f" x="2" y="4" width="10" height="20" frameX="-1" frameY="-2" frameWidth="12" frameHeight="24"/>
  <SubTexture name="z" x="0" y="0" width="10" height="20" frameX="-1" frameY="-2" frameWidth="0" frameHeight="24"/>
  <group><SubTexture name="r" width="10" height="20" rotated="true"/></group>
  <SubTexture name="r2" width="10" height="20" rotated="True"/>
  <SubTexture name="r3" width="10" height="20" rotated="1"/>
</TextureAtlas>)"));
  // Six SubTexture elements count, including the one nested in a group; the name on the root
  // element makes no region.
  EXPECT_EQ(atlas.size(), 6u);
  EXPECT_EQ(*atlas.getRegion("a"), Rectangle(2, 4, 10, 20));
  EXPECT_EQ(atlas.getFrame("a"), nullptr);
  EXPECT_EQ(atlas.getTexture("a")->width(), 10);
  EXPECT_EQ(atlas.getTexture("a")->height(), 20);
  ASSERT_NE(atlas.getFrame("f"), nullptr);
  EXPECT_EQ(*atlas.getFrame("f"), Rectangle(-1, -2, 12, 24));
  // A frame width of 0 means no frame, even though the other frame values are given.
  EXPECT_EQ(atlas.getFrame("z"), nullptr);
  // Only the exact text "true" rotates: r turns 10 x 20 into a width of 20, while "True" and "1"
  // leave the width at 10.
  EXPECT_EQ(atlas.getTexture("r")->width(), 20);
  EXPECT_EQ(atlas.getTexture("r2")->width(), 10);
  EXPECT_EQ(atlas.getTexture("r3")->width(), 10);
  EXPECT_EQ(atlas.getTexture("root"), nullptr);
  EXPECT_EQ(atlas.getRegion("missing"), nullptr);
}

TEST_F(Atlas, NamesByPrefixSortedAndTheLaterDuplicateWins) {
  TextureAtlas atlas(texture, std::string(R"(<a><SubTexture name="coin_02" width="1"/><SubTexture name="coin_01" width="2"/>
    <SubTexture name="bigcoin" width="3"/><SubTexture name="coin_01" width="4"/></a>)"));
  EXPECT_EQ(atlas.getRegion("coin_01")->width, 4);
  // The prefix must stand at the start of the name, so "bigcoin" is left out.
  auto coins = atlas.getTextures("coin");
  ASSERT_EQ(coins.size(), 2u);
  EXPECT_EQ(coins[0], atlas.getTexture("coin_01"));
  EXPECT_EQ(coins[1], atlas.getTexture("coin_02"));
  // An empty prefix matches every name. Four elements give three textures because the two named
  // "coin_01" share one entry.
  auto all = atlas.getTextures("");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], atlas.getTexture("bigcoin"));
  std::vector<std::string> names{"zeta", "alpha"};
  // The names are added to what the vector already holds and the whole vector comes out sorted, so
  // "alpha" moves in front of "zeta".
  atlas.getNames("coin", names);
  EXPECT_EQ(names, (std::vector<std::string>{"alpha", "coin_01", "coin_02", "zeta"}));
  atlas.removeRegion("bigcoin");
  atlas.removeRegion("nothing");
  EXPECT_EQ(atlas.getTexture("bigcoin"), nullptr);
  EXPECT_FALSE(texture->texture()->destroyed()) << "regions do not own the atlas texture";
}

struct BadCase {
  const char* name;
  const char* xml;
  // Counts regions from the XML alone, without the one the test adds beforehand.
  std::size_t regionsKept;
  const char* message;
};

class AtlasBadInput : public Atlas, public ::testing::WithParamInterface<BadCase> {};

TEST_P(AtlasBadInput, EndsTheParseWithTheReadersErrorAndKeepsEarlierRegions) {
  TextureAtlas atlas(texture);
  // Added before the parse to show that a failed parse does not clear the atlas.
  atlas.addRegion("before", Rectangle(0, 0, 1, 1));
  try {
    atlas.parseAtlasXmlString(GetParam().xml);
    FAIL() << "nothing thrown";
  } catch (const vantrel::misc::XMLParseError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
  EXPECT_EQ(atlas.size(), 1 + GetParam().regionsKept);
}

// In "malformed" the element x is complete, yet nothing is kept because the root is never closed.
// In "number" and "noName" x is kept since it precedes the faulty element, and z after it is not
// reached. The case names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtlasBadInput,
    ::testing::Values(BadCase{"malformed", "<a><SubTexture name='x'/>", 0, "offset"},
                      BadCase{"number", "<a><SubTexture name='x' width='3'/><SubTexture name='y' x='1,5'/></a>", 1,
                              "not a number"},
                      BadCase{"hex", "<a><SubTexture name='y' x='0x10'/></a>", 0, "not a number"},
                      BadCase{"empty", "<a><SubTexture name='y' height=''/></a>", 0, "not a number"},
                      BadCase{"noName", "<a><SubTexture name='x'/><SubTexture x='1'/><SubTexture name='z'/></a>", 1,
                              "without name"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
