/*
 * Checks polygon geometry first and then a canvas that draws such shapes. The polygon tests
 * compare triangle lists, signed areas, point tests and the refusal of fixed shapes to be edited.
 * The canvas test adds shapes one after another to a single mesh and keeps a reference to it, so
 * its vertex and index numbers depend on the order of the draw calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/display/Canvas.h"
#include "display/geom/Ellipse.h"
#include "display/geom/Polygon.h"
#include "display/geom/Rectangle.h"
#include "display/support/LumenScene.h"
#include "host/engine/Mesh.h"
#include "support/ErrorText.h"

using lumen::display::Canvas;
using lumen::geom::Polygon;

TEST(Polygon, TriangulationsAndShapeTests) {
  const struct {
    const char* name;
    std::shared_ptr<Polygon> polygon;
    std::vector<int> triangles;
    // Signed: positive when the vertices run clockwise with y pointing down, negative the other
    // way round, and 0 for the bow-tie, whose halves cancel. The circle gives the exact 4π, about
    // 12.57, although its six-sided outline covers only about 10.39.
    float area;
    bool convex, simple;
  } cases[] = {
      {"square", std::make_shared<Polygon>(std::vector<float>{0, 0, 10, 0, 10, 10, 0, 10}), {0, 1, 2, 0, 2, 3}, 100,
       true, true},
      {"concave L", std::make_shared<Polygon>(std::vector<float>{0, 0, 20, 0, 20, 10, 10, 10, 10, 20, 0, 20}),
       {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5}, 300, false, true},
      {"rectangle", Polygon::createRectangle(0, 0, 10, 20), {0, 1, 3, 1, 2, 3}, 200, true, true},
      {"circle of 6 sides", Polygon::createCircle(0, 0, 2), {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5}, 3.14159265f * 4,
       true, true},
      // Not simple or counter-clockwise: only the ears found plus one last triangle.
      {"bow-tie", std::make_shared<Polygon>(std::vector<float>{0, 0, 10, 10, 10, 0, 0, 10}), {2, 3, 0, 0, 1, 2}, 0,
       false, false},
      {"counter-clockwise square", std::make_shared<Polygon>(std::vector<float>{0, 0, 0, 10, 10, 10, 10, 0}),
       {0, 1, 2}, -100, false, true},
      {"two vertices", std::make_shared<Polygon>(std::vector<float>{0, 0, 1, 1}), {}, 0, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> triangles;
    c.polygon->triangulate(triangles);
    EXPECT_EQ(triangles, c.triangles);
    EXPECT_NEAR(c.polygon->area(), c.area, 1e-3);
    EXPECT_EQ(c.polygon->isConvex(), c.convex);
    EXPECT_EQ(c.polygon->isSimple(), c.simple);
  }
  EXPECT_EQ(Polygon::createCircle(0, 0, 10)->numVertices(), 15);
}

TEST(Polygon, PointTestsVertexEditsAndFrozenShapes) {
  Polygon square(std::vector<float>{0, 0, 10, 0, 10, 10, 0, 10});
  // A general polygon leaves out its left and top edges and takes in its right and bottom ones.
  // The rectangle shape below includes its left edge, and the circle its outline.
  EXPECT_FALSE(square.contains(0, 5));
  EXPECT_FALSE(square.contains(5, 0));
  EXPECT_TRUE(square.contains(10, 5));
  EXPECT_TRUE(square.contains(5, 10));
  EXPECT_TRUE(square.contains(5, 5));
  EXPECT_TRUE(Polygon::createRectangle(0, 0, 10, 10)->contains(0, 5));
  EXPECT_TRUE(Polygon::createCircle(0, 0, 10)->contains(0, 10));
  EXPECT_FALSE(Polygon::createCircle(0, 0, 10)->contains(8, 8));

  EXPECT_EQ(testsupport::errorText([&] { square.setVertex(-1, 0, 0); }), "Invalid index: -1");
  // With four vertices, setting accepts 0 to 4 and reading 0 to 3, since setting the index just
  // past the end appends.
  EXPECT_EQ(testsupport::errorText([&] { square.setVertex(5, 0, 0); }), "Invalid index: 5");
  EXPECT_EQ(testsupport::errorText([&] { square.getVertex(4); }), "Invalid index: 4");
  square.setVertex(4, 5, -5);  // one past the last appends
  EXPECT_EQ(square.numVertices(), 5);
  EXPECT_EQ(square.getVertex(4), foundation::geom::Point(5, -5));
  square.setVertex(0, 1, 1);
  EXPECT_EQ(square.getVertex(0), foundation::geom::Point(1, 1));

  auto ellipse = Polygon::createEllipse(0, 0, 4, 2);
  EXPECT_EQ(testsupport::errorText([&] { ellipse->addVertices(std::vector<float>{1, 1}); }),
            "Ellipse cannot be modified. Call 'clone' to create a mutable copy.");
  EXPECT_EQ(testsupport::errorText([&] { Polygon::createRectangle(0, 0, 1, 1)->reverse(); }),
            "Rectangle cannot be modified. Call 'clone' to create a mutable copy.");
  auto copy = ellipse->clone();
  copy->addVertices(std::vector<float>{1, 1});
  EXPECT_EQ(copy->numVertices(), ellipse->numVertices() + 1);

  Polygon small(std::vector<float>{0, 0, 1.5f, 2});
  EXPECT_EQ(small.toString(), "[Polygon \n  [Vertex 0: x=0, y=0],\n  [Vertex 1: x=1.5, y=2]\n]");
}

TEST(Canvas, ShapesMergeIntoOneMeshWithTheirFills) {
  displaytest::LumenScene scene;
  auto canvas = scene.add<Canvas>(*scene.root);
  canvas->drawCircle(0, 0, 10);
  const auto& mesh = canvas->mesh();
  ASSERT_EQ(mesh.vertices().size(), 15u);
  // 15 outline points make 15 - 2 = 13 triangles.
  EXPECT_EQ(mesh.triangles().size(), 13u * 3);
  canvas->beginFill(0xFF0000, 0.5f);
  canvas->drawRectangle(0, 0, 10, 20);
  ASSERT_EQ(mesh.vertices().size(), 19u);
  // The rectangle's own indices 0, 1, 3, 1, 2, 3 are moved up by the 15 circle vertices already in
  // the mesh.
  EXPECT_EQ(std::vector<int>(mesh.triangles().end() - 6, mesh.triangles().end()),
            (std::vector<int>{15, 16, 18, 16, 17, 18}));
  EXPECT_EQ(mesh.colors()[0], (host::engine::Color32{255, 255, 255, 255}));
  // Half of 255 is 127.5, which is cut to 127, not rounded up.
  for (std::size_t v = 15; v < 19; ++v) EXPECT_EQ(mesh.colors()[v], (host::engine::Color32{255, 0, 0, 127}));
  EXPECT_EQ(mesh.vertices()[17].y, -20);  // y negated
  canvas->endFill();
  canvas->drawEllipse(100, 100, 20, 10);  // top-left of the bounding box
  // The box (100, 100, 20, 10) has its centre at (110, 105); the first vertex is the rightmost
  // point, 10 further on, with y negated.
  EXPECT_FLOAT_EQ(mesh.vertices()[19].x, 120);
  EXPECT_FLOAT_EQ(mesh.vertices()[19].y, -105);

  EXPECT_EQ(canvas->hitTest({5, 15}), canvas.get());
  EXPECT_EQ(canvas->hitTest({110, 105}), canvas.get());
  // (50, 50) lies within the bounds of the shapes taken together but inside none of them, so
  // bounds alone cannot decide a hit.
  EXPECT_EQ(canvas->hitTest({50, 50}), nullptr);
  canvas->touchable = false;
  EXPECT_EQ(canvas->hitTest({5, 15}, true), nullptr);

  scene.frame();
  EXPECT_EQ(scene.draws().size(), 1u);
  canvas->clear();
  EXPECT_EQ(mesh.vertexCount(), 0u);
  EXPECT_EQ(canvas->hitTest({5, 15}), nullptr);
}
