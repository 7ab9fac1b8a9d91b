/*
 * Checks how clip rects and mask objects turn into stencil ids, draw modes and draw calls. The
 * tests that use the display tree build a few objects under one layer, set or clear a clip or
 * mask, and read ids and modes straight from the objects. Several then run a frame and look at the
 * draw calls it left in the scene. Ids come from a pool on the stage, and the fixture builds a new
 * scene for each test, so exact id numbers can be expected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display/BaseLayer.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "host/engine/DrawCall.h"
#include "host/engine/Material.h"
#include "host/engine/MeshRenderer.h"
#include "support/ErrorText.h"
#include "display/support/LumenScene.h"

namespace {

using lumen::display::BaseLayer;
using lumen::display::DisplayObject;
using lumen::display::Quad;
using lumen::display::Sprite;
using foundation::geom::Rectangle;

struct Clipping : ::testing::Test {
  displaytest::LumenScene scene;
  // Built through scene, so it has to stay declared after it: members are initialised in
  // declaration order.
  std::shared_ptr<BaseLayer> layer = scene.add<BaseLayer>(*scene.root, "board");
};

TEST_F(Clipping, AClipRectWritesItsIdAndTheSubtreeDrawsOnlyWhereItHolds) {
  auto clipped = scene.add<Sprite>(*layer);
  auto inside = scene.add<Quad>(*clipped, 50.f, 50.f, 0xff0000u);
  clipped->clipRect(Rectangle(0, 0, 20, 20));
  // A new stage hands out 1 first. 0 is the reference that unclipped draws carry, as the next test
  // shows.
  const int id = clipped->maskId();
  EXPECT_EQ(id, 1);
  EXPECT_EQ(clipped->drawMode(), DisplayObject::DRAW_MODE_MASK);
  EXPECT_EQ(inside->maskId(), id);
  scene.frame();
  const auto& draws = scene.draws();
  ASSERT_EQ(draws.size(), 2u);
  // The stencil quad draws first (its number is the sprite's minus one).
  EXPECT_TRUE(draws[0].writesStencil);
  EXPECT_EQ(draws[0].shaderName(), "Lumen/Mask");
  EXPECT_EQ(draws[0].stencilRef, id);
  EXPECT_FALSE(draws[1].writesStencil);
  EXPECT_EQ(draws[1].stencilRef, id);
  EXPECT_EQ(draws[1].stencilComp, 3);
  EXPECT_EQ(draws[1].shaderName(), "Lumen/Sprite");
}

TEST_F(Clipping, SettingTheClipRectAgainReusesQuadAndIdAndNullReleasesThem) {
  auto clipped = scene.add<Sprite>(*layer);
  auto inside = scene.add<Quad>(*clipped, 50.f, 50.f, 0xff0000u);
  clipped->clipRect(Rectangle(0, 0, 20, 20));
  Quad* mask = clipped->clipMask();
  const std::size_t free = scene.stage().freeMasks();
  // The new rectangle resizes the existing quad to a native width of 30. No second id is taken, so
  // the free count stands still.
  clipped->clipRect(Rectangle(5, 5, 30, 30));
  EXPECT_EQ(clipped->clipMask(), mask);
  EXPECT_EQ(scene.stage().freeMasks(), free);
  EXPECT_EQ(mask->nativeWidth(), 30);
  clipped->clipRect(std::nullopt);
  EXPECT_EQ(clipped->clipMask(), nullptr);
  // Clearing the clip gives its id back, hence one more free than while the clip was held.
  EXPECT_EQ(scene.stage().freeMasks(), free + 1);
  EXPECT_EQ(inside->drawMode(), DisplayObject::DRAW_MODE_REGULAR);
  // The stencil quad is gone too, so the two draws of a clipped sprite shrink to one.
  scene.frame();
  ASSERT_EQ(scene.draws().size(), 1u);
  EXPECT_EQ(scene.draws()[0].stencilRef, 0);
}

TEST_F(Clipping, AnInnerClipIsADrawRootThatTheOuterClipDoesNotReach) {
  auto outer = scene.add<Sprite>(*layer);
  outer->clipRect(Rectangle(0, 0, 100, 100));
  auto inner = std::make_shared<Sprite>();
  inner->clipRect(Rectangle(0, 0, 10, 10));
  auto leaf = scene.add<Quad>(*inner, 5.f, 5.f, 0xffffffu);
  outer->addChild(inner);
  EXPECT_NE(inner->maskId(), outer->maskId());
  EXPECT_EQ(leaf->maskId(), inner->maskId());
  // Changing the outer clip must not push the outer id down past inner, or leaf would be tested
  // against the wrong stencil value.
  outer->clipRect(Rectangle(0, 0, 50, 50));
  EXPECT_EQ(leaf->maskId(), inner->maskId());
}

TEST_F(Clipping, MaskIdsComeBackFirstAndADoubleReleaseOnlyWarns) {
  auto& stage = scene.stage();
  std::vector<int> ids;
  for (int i = 0; i < 7; ++i) ids.push_back(stage.requestMask());
  EXPECT_EQ(ids.front(), 1);
  EXPECT_EQ(ids.back(), 7);
  stage.releaseMask(7);
  // With 1 to 6 still held, 7 comes back rather than 8, so a released id goes out before unused
  // ones.
  EXPECT_EQ(stage.requestMask(), 7);
  stage.releaseMask(7);
  // Counted after the first release. If the second one also added 7 to the pool, two later owners
  // could get the same id.
  const std::size_t free = stage.freeMasks();
  const std::size_t mark = scene.logMark();
  stage.releaseMask(7);
  EXPECT_TRUE(scene.logged(mark, "Double release of mask"));
  EXPECT_EQ(stage.freeMasks(), free);
}

TEST_F(Clipping, The256thMaskRequestThrowsAClearError) {
  auto& stage = scene.stage();
  // Takes ids 1 to 255 and leaves the pool empty, so the next request must fail instead of reusing
  // an id in use.
  for (int i = 0; i < 255; ++i) stage.requestMask();
  EXPECT_EQ(stage.freeMasks(), 0u);
  EXPECT_NE(testsupport::errorText([&] { stage.requestMask(); }).find("255 stencil masks are in use"), std::string::npos);
  stage.releaseMask(42);
  // 42 is the only free id at this point, so no other answer is possible.
  EXPECT_EQ(stage.requestMask(), 42);
}

TEST_F(Clipping, AMaskObjectWritesTheStencilAndClipsTheMaskedObject) {
  auto shape = scene.add<Quad>(*layer, 10.f, 10.f, 0xffffffu);
  auto masked = scene.add<Quad>(*layer, 40.f, 40.f, 0x00ff00u);
  masked->mask(shape);
  EXPECT_EQ(shape->drawMode(), DisplayObject::DRAW_MODE_STENCIL);
  EXPECT_EQ(masked->drawMode(), DisplayObject::DRAW_MODE_MASK);
  EXPECT_EQ(masked->maskId(), shape->maskId());
  EXPECT_TRUE(masked->drawRoot());
  scene.frame();
  ASSERT_EQ(scene.draws().size(), 2u);
  EXPECT_TRUE(scene.draws()[0].writesStencil);
  EXPECT_EQ(scene.draws()[1].stencilRef, shape->maskId());
  masked->mask(nullptr);
  EXPECT_EQ(masked->drawMode(), DisplayObject::DRAW_MODE_REGULAR);
  EXPECT_FALSE(masked->drawRoot());
}

TEST_F(Clipping, ClippedSiblingsShareOneMaterialPerId) {
  auto clipped = scene.add<Sprite>(*layer);
  clipped->clipRect(Rectangle(0, 0, 20, 20));
  auto a = scene.add<Quad>(*clipped, 5.f, 5.f, 0xff0000u);
  auto b = scene.add<Quad>(*clipped, 5.f, 5.f, 0x0000ffu);
  // Material identity is what lets the two quads merge although their colours differ: one stencil
  // draw plus one draw with two renderers.
  EXPECT_EQ(a->renderer().material(), b->renderer().material());
  scene.frame();
  ASSERT_EQ(scene.draws().size(), 2u);
  EXPECT_EQ(scene.draws()[1].rendererCount, 2);
}

}  // namespace
