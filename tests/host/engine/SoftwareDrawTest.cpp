// The headless back-end's picture (Engine::renderScene): triangles where the
// transforms put them, sampled and blended as the window draws them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/engine/Engine.h"
#include "host/engine/Material.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Shader.h"
#include "host/engine/Texture.h"
#include "host/engine/Transform.h"
#include "host/headless/HeadlessEngine.h"

using namespace host::engine;
using host::headless::HeadlessEngine;

namespace {

// Packed as 0xRRGGBB, the same form at() returns, so a pixel compares directly with these values.
constexpr std::uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, WHITE = 0xFFFFFF, BLACK = 0;

struct SoftwareDraw : ::testing::Test {
  HeadlessEngine engine{HeadlessEngine::Options{100, 100, 96, true}};
  std::vector<std::shared_ptr<SceneObject>> objects;
  std::vector<std::uint8_t> pixels;

  // A mesh of quads (x0, y0, x1, y1 in world units, y up), each over the
  // whole texture, on an object at `at`.
  Transform& mesh(std::shared_ptr<Material> material, const std::vector<std::array<float, 4>>& quads, Vector3 at,
                  std::vector<Color32> colours = {}) {
    auto o = SceneObject::create("mesh");
    o->transform().setLocalPosition(at);
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<int> t;
    for (const auto& q : quads) {
      // Indices count from the vertices already present, so the second quad starts at base 4.
      // Without the offset its triangles would redraw the first quad.
      const int base = static_cast<int>(v.size());
      v.insert(v.end(), {{q[0], q[1], 0}, {q[2], q[1], 0}, {q[0], q[3], 0}, {q[2], q[3], 0}});
      uv.insert(uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
      // Vertex 0 is bottom left, 1 bottom right, 2 top left and 3 top right. The triangles 2-3-1
      // and 2-1-0 share the edge from top left to bottom right, which is the diagonal the tests
      // below probe.
      t.insert(t.end(), {base + 2, base + 3, base + 1, base + 2, base + 1, base});
    }
    auto m = Mesh::create();
    m->setVertices(v);
    m->setUVs(uv);
    m->setTriangles(t);
    // Colours go one to a vertex, so a mesh of two quads needs eight of them.
    if (!colours.empty()) m->setColors(colours);
    o->addComponent<MeshFilter>()->setMesh(m);
    o->addComponent<MeshRenderer>()->setSharedMaterial(std::move(material));
    // The fixture keeps a reference to the object for the whole test, so the Transform returned
    // below stays valid while the caller changes it between draws.
    objects.push_back(o);
    return o->transform();
  }
  static std::shared_ptr<Material> sprite(std::shared_ptr<Texture> texture = nullptr) {
    auto m = Material::create(Shader::find(Shader::SPRITE));
    if (texture) m->setMainTexture(std::move(texture));
    return m;
  }
  // Red, green over blue, white, as seen.
  static std::shared_ptr<Texture> quarters() {
    const std::vector<std::uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    return Texture::fromPixels(2, 2, px, Texture::RowOrder::TopRowFirst);
  }
  void draw() { engine.renderScene(100, 100, pixels); }
  // Counts y downwards from the top row, four bytes a pixel, and drops the fourth byte. For
  // example at(25, 50) reads from byte (50 * 100 + 25) * 4 = 20100.
  std::uint32_t at(int x, int y) const {
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * 100 + static_cast<std::size_t>(x)) * 4];
    return static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
  }
};

TEST_F(SoftwareDraw, AnImageTurnsAndMirrorsWithItsTransform) {
  struct Case {
    float degrees;
    Vector3 scale;
    std::uint32_t topLeft, topRight, bottomLeft, bottomRight;
  } cases[] = {
      {0, {1, 1, 1}, RED, GREEN, BLUE, WHITE},
      {180, {1, 1, 1}, WHITE, BLUE, GREEN, RED},
      {90, {1, 1, 1}, GREEN, WHITE, RED, BLUE},  // a quarter turn anticlockwise, y up
      {-90, {1, 1, 1}, BLUE, RED, WHITE, GREEN},
      {0, {-1, 1, 1}, GREEN, RED, WHITE, BLUE},
      {0, {1, -1, 1}, BLUE, WHITE, RED, GREEN},
  };
  // World y points up and the picture's top left is the origin, so a centre of (50, -50) is pixel
  // (50, 50) and the quad covers 30 to 70 both ways.
  Transform& image = mesh(sprite(quarters()), {{-20, -20, 20, 20}}, {50, -50, 0});
  // One object serves all cases, so each case sets both the angle and the scale; a value left from
  // the case before would alter the picture.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " degrees, scale " << c.scale.x << "," << c.scale.y);
    image.setLocalEulerAngles({0, 0, c.degrees});
    image.setLocalScale(c.scale);
    draw();
    // The probes at 33 and 66 lie inside the quad's edges at 30 and 70 and well away from 50,
    // where the four colours meet.
    EXPECT_EQ(at(33, 33), c.topLeft);
    EXPECT_EQ(at(66, 33), c.topRight);
    EXPECT_EQ(at(33, 66), c.bottomLeft);
    EXPECT_EQ(at(66, 66), c.bottomRight);
    // No seam along the quad's diagonal, whichever way it turned.
    for (int i = 31; i < 69; i += 3) EXPECT_NE(at(i, i), BLACK) << i;
    EXPECT_EQ(at(25, 50), BLACK) << "nothing outside the quad";
  }
  // A diagonal turn leaves the box's corners empty.
  image.setLocalEulerAngles({0, 0, 45});
  // The last case left the image mirrored, so the scale is put back. Half the diagonal is 20 *
  // 1.414 = 28.3: the upper corner reaches row 21.7, which takes in (50, 25), while (32, 32) is 18
  // + 18 = 36 from the centre along the axes and falls outside.
  image.setLocalScale({1, 1, 1});
  draw();
  EXPECT_EQ(at(32, 32), BLACK);
  EXPECT_NE(at(50, 25), BLACK) << "the turned corner reaches above the box";
}

TEST_F(SoftwareDraw, AMeshOfSeparateQuadsLeavesItsGapsAndKeepsEachQuadsColours) {
  // Two cells of one batched mesh, 10 px apart, each its own vertex colour.
  mesh(sprite(), {{10, -40, 40, -10}, {50, -40, 80, -10}}, {0, 0, 0},
       {{255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255},
        {0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}});
  draw();
  EXPECT_EQ(at(25, 25), RED);
  EXPECT_EQ(at(45, 25), BLACK) << "the gap between the cells";
  EXPECT_EQ(at(65, 25), BLUE);
}

TEST_F(SoftwareDraw, AQuadsSharedDiagonalIsBlendedOnce) {
  auto half = sprite();
  // Half of white over black is 127.5, seen as 0x80. A pixel on the shared edge drawn by both
  // triangles would come out near 0xBF instead.
  half->setColor("_Color", {1, 1, 1, 0.5f});
  mesh(half, {{0, -100, 100, 0}}, {0, 0, 0});
  draw();
  for (int i = 5; i < 100; i += 10) EXPECT_EQ(at(i, i), 0x808080) << i;
}

TEST_F(SoftwareDraw, MasksClipAndBlendModesApply) {
  auto mask = Material::create(Shader::find(Shader::MASK));
  mask->setInt("_MaskId", 3);
  // The expected colours need the mask drawn before the quad that tests against it, so it is added
  // first; all three objects lie at the same depth.
  mesh(mask, {{0, -100, 50, 0}}, {0, 0, 0});
  auto clipped = sprite();
  clipped->setInt("_MaskId", 3);
  clipped->setInt("_StencilComp", 3);  // equal
  clipped->setColor("_Color", {0, 0, 1, 1});
  mesh(clipped, {{0, -100, 100, 0}}, {0, 0, 0});
  // Additive: one, one.
  auto added = sprite();
  added->setInt("SrcMode", 1);
  added->setInt("DstMode", 1);
  added->setColor("_Color", {1, 0, 0, 1});
  // Covers rows 0 to 50 across the full width and sets no mask values, so it also shows to the
  // right of the mask.
  mesh(added, {{0, -50, 100, 0}}, {0, 0, 0});
  draw();
  EXPECT_EQ(at(25, 75), BLUE) << "inside the mask";
  EXPECT_EQ(at(75, 75), BLACK) << "outside the mask; the mask draws no colour";
  // Ordinary blending of an opaque red would give 0xFF0000 here; keeping the blue shows that the
  // two modes took effect.
  EXPECT_EQ(at(25, 25), 0xFF00FF) << "red added to blue";
  EXPECT_EQ(at(75, 25), RED);
}

}  // namespace
