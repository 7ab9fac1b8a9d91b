/*
 * Builds small scenes of quads, steps a headless engine and checks the draw calls it lists for the
 * frame. The tests vary material, layer, order, property block and visibility to see where runs of
 * renderers merge or split. A scene change shows in the list after the next step, so the draw-call
 * checks follow one. Two tests read the allocation counter: one around frames that should reuse
 * their buffers, one around PNG headers with huge sizes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/engine/DrawCall.h"
#include "host/engine/Material.h"
#include "host/engine/MaterialPropertyBlock.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/RenderQueue.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Shader.h"
#include "host/engine/SortingLayers.h"
#include "host/engine/Texture.h"
#include "host/headless/HeadlessEngine.h"
#include "support/CountingAllocator.h"

#include <zlib.h>

#include "host/engine/Png.h"

using namespace host::engine;
using host::headless::HeadlessEngine;

namespace {

// A scene of quads, each with its own mesh on its own object.
struct DrawFixture : ::testing::Test {
  // Declared before the objects, so it is built first and destroyed last; scene objects can be
  // created only while an engine exists.
  HeadlessEngine engine;
  std::vector<std::shared_ptr<SceneObject>> objects;

  // The returned renderer is a raw pointer that belongs to its object; the shared handle goes into
  // objects for tests that move the quads later.
  MeshRenderer* quad(std::shared_ptr<Material> material, int layerIndex, int order, float x = 0) {
    auto o = SceneObject::create("quad");
    o->transform().setLocalPosition({x, 0, 0});
    auto mesh = Mesh::create();
    // Corners in the order bottom left, bottom right, top left, top right, with y running from -10
    // up to 0. The two triangles share the diagonal between vertices 1 and 2.
    const Vector3 v[] = {{0, -10, 0}, {10, -10, 0}, {0, 0, 0}, {10, 0, 0}};
    const int t[] = {2, 3, 1, 2, 1, 0};
    mesh->setVertices(v);
    mesh->setTriangles(t);
    o->addComponent<MeshFilter>()->setMesh(mesh);
    auto* r = o->addComponent<MeshRenderer>();
    r->setSharedMaterial(std::move(material));
    r->setSortingLayerID(SortingLayers::idAt(layerIndex));
    r->setSortingOrder(order);
    objects.push_back(o);
    return r;
  }
  std::shared_ptr<Material> sprite() { return Material::create(Shader::find(Shader::SPRITE)); }
};

}  // namespace

TEST_F(DrawFixture, RenderersDrawByLayerThenOrderAndConsecutiveSameMaterialsMerge) {
  auto a = sprite();
  auto b = sprite();
  b->setInt("SrcMode", 1);
  b->setInt("DstMode", 1);
  quad(a, 1, 5);
  quad(a, 0, 2);
  quad(b, 0, 3);
  quad(a, 0, 1);
  quad(a, 1, 4);
  engine.step();
  const auto& calls = engine.drawCalls();
  // Layer 0: a(1) a(2) | b(3); layer 1: a(4) a(5) -> after b, so a new call.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].material, a.get());
  EXPECT_EQ(calls[0].rendererCount, 2);
  EXPECT_EQ(calls[0].sortingOrder, 1);
  EXPECT_EQ(calls[0].lastSortingOrder, 2);
  // Two quads merged: 2 x 4 vertices and 2 x 6 indices.
  EXPECT_EQ(calls[0].vertexCount, 8);
  EXPECT_EQ(calls[0].indexCount, 12);
  EXPECT_EQ(calls[1].material, b.get());
  EXPECT_EQ(calls[1].srcBlend, 1);
  EXPECT_EQ(calls[1].dstBlend, 1);
  EXPECT_EQ(calls[2].sortingLayerID, SortingLayers::idAt(1));
  EXPECT_EQ(calls[2].rendererCount, 2);
  EXPECT_EQ(calls[0].srcBlend, 1);
  EXPECT_EQ(calls[0].dstBlend, 10);  // premultiplied "normal" when no factors are set
}

TEST_F(DrawFixture, PropertyBlocksSplitRunsAndHiddenRenderersAreLeftOut) {
  auto a = sprite();
  quad(a, 0, 1);
  auto* tinted = quad(a, 0, 2);
  quad(a, 0, 3);
  auto* disabled = quad(a, 0, 4);
  auto* inactive = quad(a, 0, 5);
  // Orders 4, 5 and 6 drop out for three separate reasons, leaving 1, 2 and 3. The block on order
  // 2 breaks the shared material's run, hence three calls of one renderer each.
  auto* noMaterial = quad(nullptr, 0, 6);
  MaterialPropertyBlock block;
  block.setColor("_Color", Color{1, 1, 1, 0.5f});
  tinted->setPropertyBlock(&block);
  disabled->setEnabled(false);
  inactive->sceneObject().setActive(false);
  (void)noMaterial;
  engine.step();
  const auto& calls = engine.drawCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_FALSE(calls[0].tinted);
  EXPECT_TRUE(calls[1].tinted);
  EXPECT_FLOAT_EQ(calls[1].tint.a, 0.5f);
  EXPECT_EQ(calls[2].rendererCount, 1);

  // Null takes the block off again, so the three visible quads fall back into one run.
  tinted->setPropertyBlock(nullptr);
  engine.step();
  ASSERT_EQ(engine.drawCalls().size(), 1u);
  EXPECT_EQ(engine.drawCalls()[0].rendererCount, 3);
  EXPECT_FALSE(engine.drawCalls()[0].tinted);

  // A material's own "_Color" tints too; a block overrides it.
  a->setColor("_Color", Color{0, 1, 0, 1});
  tinted->setPropertyBlock(&block);
  engine.step();
  ASSERT_EQ(engine.drawCalls().size(), 3u);
  EXPECT_EQ(engine.drawCalls()[0].tint, (Color{0, 1, 0, 1}));
  EXPECT_EQ(engine.drawCalls()[1].tint, (Color{1, 1, 1, 0.5f}));
}

TEST_F(DrawFixture, StencilTextureAndShaderAreRecorded) {
  auto mask = Material::create(Shader::find(Shader::MASK));
  mask->setInt("_MaskId", 4);
  mask->setInt("_StencilComp", 3);
  auto clipped = sprite();
  const std::uint8_t px[16] = {};
  auto tex = Texture::fromPixels(2, 2, px);
  clipped->setMainTexture(tex);
  clipped->setInt("_MaskId", 4);
  clipped->setInt("_StencilComp", 3);
  auto unknown = Material::create(Shader::find("Lumen/NoSuchShader"));
  quad(mask, 0, 1);
  quad(clipped, 0, 2);
  quad(unknown, 0, 3);
  engine.step();
  const auto& calls = engine.drawCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].shaderName(), "Lumen/Mask");
  EXPECT_TRUE(calls[0].writesStencil);
  EXPECT_EQ(calls[0].stencilRef, 4);
  EXPECT_FALSE(calls[1].writesStencil);
  EXPECT_EQ(calls[1].stencilRef, 4);
  EXPECT_EQ(calls[1].stencilComp, 3);
  EXPECT_EQ(calls[1].texture, tex.get());
  EXPECT_EQ(calls[2].shaderName(), "Lumen/NoSuchShader");
  EXPECT_FALSE(calls[2].shader->isSupported());

  // A destroyed texture or material draws nothing.
  tex->destroy();
  mask->destroy();
  engine.step();
  // The clipped quad went with its texture and the mask quad with its material. A quad whose
  // shader is unsupported still yields a call.
  ASSERT_EQ(engine.drawCalls().size(), 1u);
  EXPECT_EQ(engine.drawCalls()[0].shaderName(), "Lumen/NoSuchShader");
}

TEST_F(DrawFixture, SortingLayersAreCheckedAndTiesKeepCreationOrder) {
  EXPECT_EQ(SortingLayers::ids().size(), 128u);
  EXPECT_EQ(SortingLayers::idAt(0), 0);
  EXPECT_NE(SortingLayers::idAt(5), 5);  // ids are not positions
  EXPECT_EQ(SortingLayers::indexOf(SortingLayers::idAt(127)), 127);
  EXPECT_EQ(SortingLayers::indexOf(5), -1);
  EXPECT_THROW(SortingLayers::idAt(128), SortingLayerError);
  auto* r = quad(sprite(), 0, 0);
  // The refused id leaves the renderer on its earlier layer, 0.
  EXPECT_THROW(r->setSortingLayerID(5), SortingLayerError);
  EXPECT_EQ(r->sortingLayerID(), 0);

  auto first = sprite();
  auto second = sprite();
  // Created first, so it wins the tie on layer 3, order 7. The quad r on layer 0 takes call 0,
  // which is why the checks start at 1.
  quad(second, 3, 7);
  quad(first, 3, 7);
  engine.step();
  ASSERT_EQ(engine.drawCalls().size(), 3u);
  EXPECT_EQ(engine.drawCalls()[1].material, second.get());
  EXPECT_EQ(engine.drawCalls()[2].material, first.get());
}

TEST_F(DrawFixture, RendererBoundsAreWorldBoxesOfTheMesh) {
  auto* r = quad(sprite(), 0, 0, 50);
  r->sceneObject().transform().setLocalScale({2, 3, 1});
  const Bounds b = r->bounds();
  // x: 0..10 scaled by 2 and moved by 50 gives 50..70; y: -10..0 scaled by 3 gives -30..0. Extents
  // are half the size, (70 - 50) / 2 = 10.
  EXPECT_FLOAT_EQ(b.min.x, 50);
  EXPECT_FLOAT_EQ(b.max.x, 70);
  EXPECT_FLOAT_EQ(b.min.y, -30);
  EXPECT_FLOAT_EQ(b.max.y, 0);
  EXPECT_FLOAT_EQ(b.extents().x, 10);
  // Without vertices the box shrinks to a point at the object's position.
  r->meshFilter()->mesh()->clear();
  const Bounds empty = r->bounds();
  EXPECT_EQ(empty.min, (Vector3{50, 0, 0}));
  EXPECT_EQ(empty.size(), (Vector3{0, 0, 0}));
}

TEST_F(DrawFixture, AWarmFrameAllocatesNothing) {
  auto a = sprite();
  auto b = sprite();
  for (int i = 0; i < 200; ++i) quad(i % 3 ? a : b, i % 4, i);
  engine.pointerDown(5, 5);
  // Warm-up frames run before the counter is read, since the first growth of buffers would
  // otherwise be counted.
  engine.step();
  engine.step();
  const Vector3 v[] = {{0, -10, 0}, {10, -10, 0}, {0, 0, 0}, {10, 0, 0}};
  const long before = testsupport::allocations;
  for (int frame = 0; frame < 5; ++frame) {
    for (auto& o : objects) {
      o->transform().setLocalPosition({static_cast<float>(frame), 1, 0});
      o->getComponent<MeshFilter>()->mesh()->setVertices(v);
    }
    engine.pointerMove(static_cast<float>(frame), 3);
    engine.step();
  }
  EXPECT_EQ(testsupport::allocations - before, 0);
  EXPECT_GT(engine.drawCalls().size(), 1u);
}

// Here, beside the allocation counter: the refusal must come before the
// pixels are allocated.
TEST(Png, AHeaderClaimingAHugeImageIsRefusedBeforeAllocating) {
  std::vector<std::uint8_t> png = Png::encode(Png::Image{1, 1, {1, 2, 3, 4}});
  // IHDR follows the 8-byte signature: length, "IHDR", width, height, ..., CRC.
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    // Big-endian, as PNG stores its integers: 100000 is 0x000186A0 and becomes 00 01 86 A0.
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
  };
  struct Case {
    std::uint32_t w, h;
  } cases[] = {{100000, 1}, {1, 100000}, {8192, 8192}};
  for (const Case& c : cases) {
    put32(16, c.w);
    put32(20, c.h);
    // The checksum covers the 4-byte type and 13 data bytes, 17 from byte 12, and sits at 12 + 17
    // = 29. It is recomputed so that the size, not a bad CRC, is what gets refused.
    put32(29, static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)));
    const long before = testsupport::allocations;
    EXPECT_FALSE(Png::decode(png)) << c.w << " x " << c.h;
    EXPECT_EQ(testsupport::allocations - before, 0) << c.w << " x " << c.h;
  }
}

