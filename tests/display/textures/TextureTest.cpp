/*
 * Checks texture regions, the sharing of native textures and the materials made for them.
 * Sub-textures are cut from a 256 x 128 root and compared by size, region and UV corners, upright
 * and rotated. Other tests follow the lifetime of native textures, through counted wrappers and
 * through disposal of the whole display system.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/core/Lumen.h"
#include "display/textures/ConcreteTexture.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "host/engine/Material.h"
#include "host/engine/Shader.h"
#include "host/engine/Texture.h"
#include "display/support/LumenScene.h"

namespace {

using foundation::geom::Rectangle;
using host::engine::Vector2;
using lumen::textures::ConcreteTexture;
using lumen::textures::LumenTexture;
using lumen::textures::NativeTextureWrapper;
using lumen::textures::SubTexture;

std::shared_ptr<host::engine::Texture> pixels(int w, int h) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4), 0);
  return host::engine::Texture::fromPixels(w, h, rgba);
}

void expectUVs(const LumenTexture::UVs& actual, const std::vector<Vector2>& expected) {
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(actual[i].x, expected[i].x) << "corner " << i;
    EXPECT_FLOAT_EQ(actual[i].y, expected[i].y) << "corner " << i;
  }
}

// Both sides are powers of two, so the UV fractions in the tests are exact.
struct Textures : ::testing::Test {
  displaytest::LumenScene scene;
  std::shared_ptr<host::engine::Texture> native = pixels(256, 128);
  std::shared_ptr<SubTexture> root = LumenTexture::fromBitmapData(NativeTextureWrapper::getTextureWrapper(native));
};

TEST_F(Textures, RegionUVsUprightAndRotated) {
  Rectangle region(10, 20, 30, 40);
  SubTexture upright(root, &region);
  EXPECT_EQ(upright.width(), 30);
  EXPECT_EQ(upright.height(), 40);
  // U runs from 10/256 = 0.0390625 to 40/256 = 0.15625. V is counted from the other end: 1 -
  // 60/128 = 0.53125 and 1 - 20/128 = 0.84375.
  expectUVs(upright.getUVs(), {{0.0390625f, 0.53125f}, {0.15625f, 0.53125f}, {0.0390625f, 0.84375f}, {0.15625f, 0.84375f}});
  SubTexture rotated(root, &region, false, nullptr, true);
  EXPECT_EQ(rotated.width(), 40);
  EXPECT_EQ(rotated.height(), 30);
  // The same four points as upright, in another order: its corners 2, 0, 3, 1.
  expectUVs(rotated.getUVs(), {{0.0390625f, 0.84375f}, {0.0390625f, 0.53125f}, {0.15625f, 0.84375f}, {0.15625f, 0.53125f}});
  const Rectangle frame(-1, -2, 50, 60);
  SubTexture framed(root, &region, false, &frame);
  // The frame is kept beside the region and does not change the reported width, which stays 30 and
  // not 50.
  EXPECT_EQ(framed.width(), 30);
  ASSERT_NE(framed.frame(), nullptr);
  EXPECT_EQ(*framed.frame(), frame);
  // Without a region the whole parent is taken.
  SubTexture whole(root, nullptr);
  EXPECT_EQ(*whole.region(), Rectangle(0, 0, 256, 128));
  EXPECT_EQ(whole.originVerticles()[3], (host::engine::Vector3{256, 128, 0}));
}

TEST_F(Textures, FromTextureOfARotatedParentTurnsTheRegion) {
  Rectangle stored(0, 0, 100, 200);
  auto parent = std::make_shared<SubTexture>(root, &stored, false, nullptr, true);
  Rectangle region(2, 3, 10, 20);
  auto sub = LumenTexture::fromTexture(parent, &region);
  // The parent is stored as 100 x 200 but reads as 200 x 100. The region's y is measured back from
  // the stored width, x = 100 - 3 - 20 = 77, its x becomes y = 2, and the sides swap.
  EXPECT_EQ(*sub->region(), Rectangle(77, 2, 20, 10));
  EXPECT_TRUE(sub->rotated());
  EXPECT_FALSE(sub->ownsParent());
  Rectangle offset(40, 30, 20, 20);
  auto shifted = std::make_shared<SubTexture>(root, &offset);
  Rectangle inner(1, 2, 3, 4);
  // With an upright parent the offsets just add up: 40 + 1 = 41 and 30 + 2 = 32.
  EXPECT_EQ(*LumenTexture::fromTexture(shifted, &inner)->region(), Rectangle(41, 32, 3, 4));
}

TEST_F(Textures, WrappersAreCountedAndTheLastReleaseDestroys) {
  auto tex = pixels(4, 4);
  auto w1 = NativeTextureWrapper::getTextureWrapper(tex);
  auto w2 = NativeTextureWrapper::getTextureWrapper(tex);
  EXPECT_EQ(w1, w2);
  EXPECT_EQ(w1->useCount(), 2);
  // Taken as a baseline because the fixture's own texture has a wrapper too.
  const std::size_t cached = NativeTextureWrapper::cachedCount();
  // The count goes from 2 to 1 here, and the next call brings it to 0, which destroys the texture
  // and drops the cache entry.
  w1->dispose();
  EXPECT_FALSE(tex->destroyed());
  w1->dispose();
  EXPECT_TRUE(tex->destroyed());
  EXPECT_EQ(NativeTextureWrapper::cachedCount(), cached - 1);
  w1->dispose();  // later releases only lower the count
}

TEST_F(Textures, ConcreteTextureMaterialsCarryTheTextureAndModes) {
  auto alpha = pixels(4, 4);
  auto wrapper = NativeTextureWrapper::getTextureWrapper(pixels(4, 4), alpha);
  wrapper->flipY = true;
  ConcreteTexture concrete(wrapper);
  // This reference is still read after a second material is requested and after dispose, so the
  // stored entry must neither move nor be erased by either.
  auto& base = concrete.getSharedMaterial("normal");
  EXPECT_EQ(base->mainTexture(), wrapper->mainTex().get());
  EXPECT_EQ(base->getTexture("_AlphaTex"), alpha.get());
  EXPECT_TRUE(base->isKeywordEnabled("SPLIT_ALPHA"));
  EXPECT_EQ(base->getTextureScale("_MainTex"), (Vector2{1, -1}));
  auto& add = concrete.getSharedMaterial("add");
  EXPECT_EQ(add->mainTexture(), wrapper->mainTex().get());
  concrete.backgroundMode();
  // Background mode changes the shader of the normal material only; the "add" material keeps its
  // own.
  EXPECT_EQ(base->shader()->name(), "Lumen/Background");
  EXPECT_EQ(add->shader()->name(), "Lumen/Sprite");
  EXPECT_THROW(concrete.format(), foundation::errors::Error);
  concrete.dispose();
  EXPECT_TRUE(base->destroyed());
}

TEST_F(Textures, EveryTextureIsRegisteredAndDisposedWithLumen) {
  auto& all = lumen::core::Lumen::ALL_TEXTURES;
  EXPECT_NE(std::find(all.begin(), all.end(), root.get()), all.end());
  // A sub-texture and the concrete texture behind it are registered separately.
  EXPECT_NE(std::find(all.begin(), all.end(), root->concrateTexture()), all.end());
  scene.lumen->dispose();
  // The fixture still holds the native texture, so its state can be read after disposal: disposing
  // destroys it even while shared pointers remain.
  EXPECT_TRUE(native->destroyed());
}

}  // namespace
