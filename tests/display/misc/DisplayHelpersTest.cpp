/*
 * Covers three small helpers around the display tree: building a texture atlas from XML, a
 * debugger component that mirrors an object's state, and a point conversion on transforms. The
 * tests share nothing but the scene fixture, and only the debugger test needs frames, since its
 * copied fields are refreshed as frames run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/DisplayObjectDebugger.h"
#include "display/TransformExtension.h"
#include "display/display/Quad.h"
#include "display/support/LumenScene.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "display/textures/TextureAtlas.h"
#include "display/utils/LumenAssetBuilder.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Texture.h"
#include "host/engine/Transform.h"

namespace {

struct DisplayHelpers : ::testing::Test {
  displaytest::LumenScene scene;
};

TEST_F(DisplayHelpers, TheAssetBuilderMakesAnAtlasOfTheNamedRegions) {
  // The pixel buffer holds four bytes per pixel, so 32 x 32 pixels need 4096 bytes.
  auto texture = lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(
      host::engine::Texture::fromPixels(32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 0))));
  auto atlas = vantrel::utils::LumenAssetBuilder::buildAtlas(
      texture, R"(<TextureAtlas><SubTexture name="gem" x="4" y="8" width="10" height="12"/></TextureAtlas>)");
  ASSERT_NE(atlas->getTexture("gem"), nullptr);
  EXPECT_FLOAT_EQ(atlas->getTexture("gem")->width(), 10);
  // An unknown region name yields null instead of an error.
  EXPECT_EQ(atlas->getTexture("other"), nullptr);
}

TEST_F(DisplayHelpers, TheDebuggerCopiesTheObjectsStateEachFrameInTheChosenSpace) {
  auto holder = scene.add<lumen::display::Sprite>(*scene.root);
  holder->x(100);
  auto quad = scene.add<lumen::display::Quad>(*holder, 20.0f, 10.0f);
  quad->x(5);
  quad->alpha(0.5f);
  auto* debugger = quad->sceneObject().addComponent<DisplayObjectDebugger>();
  // The component sits on the quad's own scene object but is told separately which display object
  // to copy.
  debugger->setDisplayObject(quad);
  scene.frame();
  scene.frame();
  EXPECT_FLOAT_EQ(debugger->alpha, 0.5f);
  EXPECT_FLOAT_EQ(debugger->realAlpha, 0.5f);
  EXPECT_EQ(debugger->drawIndex, quad->drawIndex());
  EXPECT_FLOAT_EQ(debugger->bounds.x, 5);  // the parent's space by default
  debugger->stageBounds = true;
  scene.frame();
  // In stage space the holder's offset counts too: 100 + 5 = 105.
  EXPECT_FLOAT_EQ(debugger->bounds.x, 105);
  debugger->thisBounds = true;
  scene.frame();
  // stageBounds is still set here, so thisBounds takes precedence: in its own space the quad
  // starts at 0 and keeps its width of 20.
  EXPECT_FLOAT_EQ(debugger->bounds.x, 0);
  EXPECT_FLOAT_EQ(debugger->bounds.width, 20);
}

TEST_F(DisplayHelpers, LocalTransformPointAddsTheParentsMappingWhenThereIsOne) {
  auto quad = scene.add<lumen::display::Quad>(*scene.root, 1.0f, 1.0f);
  quad->x(3);
  const host::engine::Vector3 p{1, 2, 0};
  const host::engine::Transform& t = quad->sceneObject().transform();
  ASSERT_NE(t.parent(), nullptr);
  // Both transforms map the same point p and the results are summed; the parent is not applied to
  // the child's result.
  const host::engine::Vector3 expected = t.transformPoint(p) + t.parent()->transformPoint(p);
  EXPECT_EQ(TransformExtension::LocalTransformPoint(t, p), expected);
}

}  // namespace
