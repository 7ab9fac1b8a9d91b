/*
 * Checks the geometry, texture coordinates, colours and materials that quads, images and batches
 * hand to the engine. Display coordinates grow downwards while mesh vertices are stored with y
 * negated, so expected heights are negative. A quad keeps its placement apart from its vertices,
 * whereas a batch writes the placement of what it is given into one merged mesh. Materials are
 * shared per blend mode and mask id, which is why several tests compare pointers as well as
 * values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/display/BlendMode.h"
#include "display/display/Color.h"
#include "display/display/Image.h"
#include "display/display/ImagePool.h"
#include "display/display/QImage.h"
#include "display/display/MaterialManager.h"
#include "display/display/Quad.h"
#include "display/display/QuadBatch.h"
#include "display/display/Sprite.h"
#include "display/textures/ConcreteTexture.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "host/engine/Material.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Texture.h"
#include "support/ErrorText.h"
#include "display/support/LumenScene.h"

namespace {

using foundation::geom::Rectangle;
using host::engine::Vector2;
using host::engine::Vector3;
using lumen::display::BlendMode;
using lumen::display::Image;
using lumen::display::Quad;
using lumen::display::QuadBatch;
using lumen::display::Sprite;
using lumen::textures::LumenTexture;
using lumen::textures::NativeTextureWrapper;
using lumen::textures::SubTexture;

// Returns an opaque white texture: four bytes per pixel, all of them 255.
std::shared_ptr<host::engine::Texture> pixels(int w, int h) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4), 255);
  return host::engine::Texture::fromPixels(w, h, rgba);
}

// The scene is declared before the atlas, so it is built first and destroyed last, and the atlas
// never outlives it.
struct Quads : ::testing::Test {
  displaytest::LumenScene scene;
  std::shared_ptr<SubTexture> atlas = LumenTexture::fromBitmapData(NativeTextureWrapper::getTextureWrapper(pixels(256, 128)));
};

TEST_F(Quads, SizingVerticesAndPivot) {
  // Only a quad with both sides zero lacks origin vertices; one side above zero, as in the next
  // case, is enough to have them.
  auto empty = scene.add<Quad>(*scene.root, 0.f, 0.f, 0u);
  EXPECT_FALSE(empty->hasOriginVertices());
  auto thin = scene.add<Quad>(*scene.root, 10.f, 0.f, 0u);
  EXPECT_TRUE(thin->hasOriginVertices());
  auto q = scene.add<Quad>(*scene.root, 8.f, 4.f, 0u);
  const auto& v = q->mesh().vertices();
  ASSERT_EQ(v.size(), 4u);
  // Corner order is bottom left, bottom right, top left, top right. The quad reaches down from its
  // origin, so a height of 4 puts the bottom at y = -4.
  EXPECT_EQ(v[0], (Vector3{0, -4, 0}));
  EXPECT_EQ(v[1], (Vector3{8, -4, 0}));
  EXPECT_EQ(v[2], (Vector3{0, 0, 0}));
  EXPECT_EQ(v[3], (Vector3{8, 0, 0}));
  // The two triangles share the diagonal between corners 2 and 1. The batch test expects this same
  // pattern with shifted indices.
  EXPECT_EQ(q->mesh().triangles(), (std::vector<int>{2, 3, 1, 2, 1, 0}));
  auto wide = scene.add<Quad>(*scene.root, 100.f, 40.f, 0u);
  wide->alignPivot("center", "bottom");
  EXPECT_EQ(wide->pivotX(), 50);
  EXPECT_EQ(wide->pivotY(), 40);
  // "middle" isn't a horizontal alignment, so the x pivot becomes 0; the 50 from the call before
  // isn't kept.
  wide->alignPivot("middle", "top");
  EXPECT_EQ(wide->pivotX(), 0);
  EXPECT_EQ(wide->pivotY(), 0);
}

TEST_F(Quads, ColoursFollowTheColourAndEffectiveAlpha) {
  auto loose = std::make_shared<Quad>(4.f, 4.f, 0x000000u);
  const auto before = loose->mesh().colors();
  // The colour is stored at once, but the mesh is rewritten only when there is a parent, since the
  // written alpha depends on the parents' alpha.
  loose->color(0x102030u);
  EXPECT_EQ(loose->mesh().colors(), before) << "no parent: waits for the next colour update";
  auto parent = scene.add<Sprite>(*scene.root);
  parent->alpha(0.5f);
  parent->addChild(loose);
  // Effective alpha is the product down the tree: 0.5 * 1 * 255 = 127.5, cut to 127.
  EXPECT_EQ(loose->mesh().colors()[0], (host::engine::Color32{0x10, 0x20, 0x30, 127}));
  // An effective alpha of 0.0005 is as good as invisible, so the renderer is switched off and
  // costs no draw. Raising alpha has to switch it on again.
  loose->alpha(0.001f);
  EXPECT_FALSE(loose->renderer().enabled());
  loose->alpha(1);
  EXPECT_TRUE(loose->renderer().enabled());
  scene.frame();
  EXPECT_EQ(scene.draws().size(), 1u);
}

TEST_F(Quads, SharedMaterialsPerBlendModeAndMaskId) {
  auto q1 = scene.add<Quad>(*scene.root, 1.f, 1.f, 0u), q2 = scene.add<Quad>(*scene.root, 1.f, 1.f, 0u);
  auto q3 = scene.add<Quad>(*scene.root, 1.f, 1.f, 0u);
  q1->blendMode(BlendMode::ADD);
  q2->blendMode(BlendMode::ADD);
  // Both sides are pointers: the two quads use one material object, not two equal ones.
  EXPECT_EQ(q1->renderer().material(), q2->renderer().material());
  EXPECT_EQ(q3->renderer().material(), scene.stage().quadMaterialManager().getSharedMaterial().get());
  EXPECT_EQ(q1->renderer().material()->getInt("SrcMode"), 1);
  EXPECT_EQ(q1->renderer().material()->getInt("DstMode"), 1);

  MaterialManager manager("Lumen/Sprite");
  // A mask material is found by blend mode and mask id together. A different id or a different
  // mode gives a separate object, so writing _MaskId for one can't disturb another.
  auto template4 = manager.getMaterialForMaskID("normal", 4);
  EXPECT_EQ(template4->getInt("_MaskId"), 4);
  EXPECT_EQ(template4->getInt("_StencilComp"), 3);
  auto five = manager.getMaterialForMaskID("normal", 5);
  EXPECT_NE(five, template4);
  EXPECT_EQ(five->getInt("_MaskId"), 5);
  auto add4 = manager.getMaterialForMaskID("add", 4);
  EXPECT_NE(add4, template4);
  EXPECT_EQ(add4->getInt("_MaskId"), 4);
  // The add variant must carry its own blend factors as well as the mask values, here 1 and 1.
  EXPECT_EQ(add4->getInt("SrcMode"), 1);
  EXPECT_EQ(add4->getInt("DstMode"), 1);
  EXPECT_EQ(manager.getMaterialForMaskID("add", 4), add4);
  // Three entries: normal with 4, normal with 5 and add with 4. The repeated request for add with
  // 4 came from the cache.
  EXPECT_EQ(manager.maskCount(), 3u);
  manager.dispose();
  EXPECT_EQ(manager.maskCount(), 0u);
  EXPECT_EQ(manager.sharedCount(), 0u);
  // add4 is still held here, which allows its flag to be read after the manager has destroyed the
  // material.
  EXPECT_TRUE(add4->destroyed());
}

TEST(BlendModes, FactorsAndUnknownNames) {
  struct Case {
    const char* mode;
    int src, dst;
  };
  // "normal" and "screen" share the factors 1 and 10, so the mode name can't be recovered from the
  // factors.
  for (const Case& c : {Case{"none", 1, 0}, Case{"normal", 1, 10}, Case{"add", 1, 1}, Case{"multiply", 2, 10},
                        Case{"screen", 1, 10}, Case{"erase", 0, 10}, Case{"mask", 0, 5}, Case{"below", 8, 7}})
    EXPECT_EQ(BlendMode::getBlendFactors(c.mode), std::make_pair(c.src, c.dst)) << c.mode;
  // "auto" has no factors of its own and must be resolved to a real mode before this call.
  EXPECT_EQ(testsupport::errorText([] { BlendMode::getBlendFactors("auto"); }), "Invalid blend mode auto");
  EXPECT_EQ(testsupport::errorText([] { BlendMode m; }), "");
  EXPECT_EQ(testsupport::errorText([] { lumen::display::Color c; }), "");
  EXPECT_EQ(lumen::display::Color::toEngineColor32(0x80ff00u, 0.5f), (host::engine::Color32{0x80, 0xff, 0, 127}));
}

TEST_F(Quads, ImagesTakeTheirRegionAndStoredCoordinates) {
  Rectangle region(10, 20, 30, 40);
  auto sub = LumenTexture::fromTexture(atlas, &region);
  auto image = scene.add<Image>(*scene.root, sub);
  EXPECT_EQ(image->nativeWidth(), 30);
  EXPECT_EQ(image->nativeHeight(), 40);
  // The material holds the whole atlas texture; the region shows only in the size and the UVs.
  EXPECT_EQ(image->renderer().material()->mainTexture(), atlas->texture());
  // Coordinates are relative to the image's region, and corners 0 and 3 define the rectangle. The
  // other two corners are derived from them, which keeps it axis-aligned.
  image->setTexCoordsTo(0, 0, 0);
  image->setTexCoordsTo(1, 0.9f, 0.9f);  // rows 1 and 2 have no effect
  image->setTexCoordsTo(3, 0.5f, 1);
  // The calls above only store values; the image's UVs change here.
  image->applyUVChanges();
  const auto& t = sub->getUVs();
  const auto& uv = image->uv();
  EXPECT_FLOAT_EQ(uv[0].x, t[0].x);
  // Corner 1 takes its x from corner 3. With the region spanning 10 to 40 in an atlas 256 wide,
  // halfway is 25 / 256, about 0.098.
  EXPECT_FLOAT_EQ(uv[1].x, t[0].x + (t[3].x - t[0].x) * 0.5f);
  EXPECT_FLOAT_EQ(uv[2].y, t[3].y);
  EXPECT_EQ(sub->getUVs()[1], t[1]) << "the texture's own array is never changed";
  EXPECT_EQ(testsupport::errorText([&] { image->texture(nullptr); }), "Texture can't be null");
}

TEST_F(Quads, TheTextureSetterTakesAConcreteTextureAsItsFullRegion) {
  auto image = scene.add<Image>(*scene.root, atlas);
  auto concrete = std::make_shared<lumen::textures::ConcreteTexture>(NativeTextureWrapper::getTextureWrapper(pixels(16, 8)));
  // A concrete texture has no region of its own, so size and UVs must cover all of it: 16 by 8,
  // with the far corner at (1, 1).
  image->texture(concrete);
  EXPECT_EQ(image->texture(), concrete.get());
  EXPECT_EQ(image->nativeWidth(), 16);
  EXPECT_EQ(image->nativeHeight(), 8);
  EXPECT_EQ(image->uv()[3], (Vector2{1, 1}));
  EXPECT_EQ(image->renderer().material()->mainTexture(), concrete->texture());
}

TEST_F(Quads, ABatchMergesImagesIntoOneMesh) {
  // Two regions of one atlas share the underlying texture, which is what lets their images go into
  // a single mesh.
  Rectangle r1(0, 0, 10, 10), r2(10, 0, 10, 10);
  auto i1 = std::make_shared<Image>(LumenTexture::fromTexture(atlas, &r1));
  auto i2 = std::make_shared<Image>(LumenTexture::fromTexture(atlas, &r2));
  // Set before addImage, because the batch takes the placement as it stands at that call. The
  // second image's left edge thus lands at x = 20.
  i2->x(20);
  auto batch = scene.add<QuadBatch>(*scene.root);
  batch->addImage(*i1);
  batch->addImage(*i2);
  EXPECT_EQ(batch->vertices().size(), 8u);
  EXPECT_EQ(batch->uvs().size(), 8u);
  EXPECT_EQ(batch->colors().size(), 8u);
  // The second quad repeats the index pattern with 4 added, since its corners are vertices 4 to 7.
  EXPECT_EQ(batch->triangles(), (std::vector<int>{2, 3, 1, 2, 1, 0, 6, 7, 5, 6, 5, 4}));
  EXPECT_EQ(batch->vertices()[4].x, 20);
  EXPECT_EQ(batch->texture(), atlas->concrateTexture());
  scene.frame();
  ASSERT_EQ(scene.draws().size(), 1u);
  EXPECT_EQ(scene.draws()[0].vertexCount, 8);
  EXPECT_FALSE(batch->renderer().hasPropertyBlock());
  // The batch's own alpha goes to the renderer as a tint in a property block, so no vertex colours
  // need rewriting. At alpha 1 the block is removed again.
  batch->alpha(0.5f);
  ASSERT_TRUE(batch->renderer().hasPropertyBlock());
  scene.frame();
  EXPECT_TRUE(scene.draws()[0].tinted);
  EXPECT_FLOAT_EQ(scene.draws()[0].tint.a, 0.5f);
  batch->alpha(1);
  EXPECT_FALSE(batch->renderer().hasPropertyBlock());
}

TEST_F(Quads, ABatchUpdatedOnceAfterManyAdds) {
  auto batch = scene.add<QuadBatch>(*scene.root);
  // Until endUpdate() the added quads are only collected; the mesh stays empty and is then built
  // once with 10 * 4 = 40 vertices.
  batch->beginUpdate();
  // One quad is moved and added repeatedly. This works because the batch takes its geometry at
  // each call and doesn't refer to it later.
  Quad q(5, 5, 0xff0000u);
  for (int i = 0; i < 10; ++i) {
    q.x(static_cast<float>(i * 6));
    batch->addQuad(q);
  }
  EXPECT_EQ(batch->mesh().vertexCount(), 0u);
  batch->endUpdate();
  EXPECT_EQ(batch->mesh().vertexCount(), 40u);
  // Untextured quads bring no UVs, so the UV list can't be assumed to match the vertex list in
  // length.
  EXPECT_LT(batch->uvs().size(), batch->vertices().size());
  batch->reset();
  EXPECT_EQ(batch->mesh().vertexCount(), 0u);
}

TEST_F(Quads, ThePoolPrebuildsImagesAFewPerFrame) {
  auto holder = host::engine::SceneObject::create("pool");
  auto* pool = holder->addComponent<lumen::display::ImagePool>();
  EXPECT_EQ(lumen::display::ImagePool::instance, pool);
  // No frame has run yet, so the image is built on demand. It counts as made, which explains the 1
  // in the total below.
  auto image = pool->fromPool();  // empty queue: still usable
  ASSERT_NE(image, nullptr);
  image->initImage(atlas);
  EXPECT_EQ(image->nativeWidth(), 256);
  scene.frame();
  EXPECT_EQ(pool->made(), 1 + lumen::display::ImagePool::IMAGES_PER_FRAME);
  pool->reset();
  EXPECT_EQ(pool->ready(), 0u);
  // The pool is reachable through a static pointer, so its holder is destroyed here and not left
  // for later tests.
  holder->destroy();
}

}  // namespace

namespace {

TEST_F(Quads, AQImageKeepsItsPlacementToItselfAndBatchesFromIt) {
  auto q = std::make_shared<lumen::display::QImage>(atlas);
  q->x(30);
  q->y(40);
  q->scaleX(2);
  // Moving a QImage doesn't touch the engine transform, so code that needs its position must ask
  // the display object.
  EXPECT_EQ(q->sceneTransform().localPosition().x, 0) << "never written to the scene object";
  // The width follows the scale: 256 * 2 = 512.
  EXPECT_EQ(q->width(), 512);
  q->setTexCoordsTo(0, 0, 0);
  q->setTexCoordsTo(3, 0.5f, 0.5f);
  // Here the change shows without applyUVChanges(), but only in the image's own UV list.
  EXPECT_FLOAT_EQ(q->uv()[3].x, 0.5f);
  EXPECT_EQ(q->mesh().uvs()[3], (Vector2{1, 1})) << "the mesh keeps its UVs";
  auto batch = scene.add<QuadBatch>(*scene.root);
  batch->addImage(*q);
  EXPECT_EQ(batch->vertices()[0].x, 30);
  // The batch applies the stored placement: left edge 30, right edge 30 + 512 = 542, top at -40.
  // It also takes the image's UV list, not the one in its mesh.
  EXPECT_EQ(batch->vertices()[3].x, 30 + 512);
  EXPECT_EQ(batch->vertices()[2].y, -40);
  EXPECT_FLOAT_EQ(batch->uvs()[3].x, 0.5f);
}

}  // namespace

namespace {

TEST_F(Quads, AClippedImageStaysClippedWhenItsTextureChanges) {
  auto clip = scene.add<Sprite>(*scene.root);
  // The clip rectangle gives the sprite a mask id, and the materials of its children must carry
  // the same id to be cut off by it.
  clip->clipRect(Rectangle(0, 0, 10, 10));
  Rectangle r(0, 0, 8, 8);
  auto image = scene.add<Image>(*clip, LumenTexture::fromTexture(atlas, &r));
  EXPECT_EQ(image->renderer().material()->getInt("_MaskId"), clip->maskId());
  Rectangle other(8, 0, 8, 8);
  // A new texture makes the image choose its material again. If that choice left out the mask id,
  // the image would show outside the clip.
  image->texture(LumenTexture::fromTexture(atlas, &other));
  EXPECT_EQ(image->renderer().material()->getInt("_MaskId"), clip->maskId());
  EXPECT_EQ(image->renderer().material()->getInt("_StencilComp"), 3);
}

}  // namespace
