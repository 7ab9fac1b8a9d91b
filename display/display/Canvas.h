/*
 * Declares a display object for vector shapes whose fill colour is stored per vertex, so shapes of
 * different colours share one mesh and one renderer. Fill calls only set the colour and alpha that
 * later draw calls use.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "display/display/DisplayObject.h"
#include "host/engine/Color32.h"
#include "host/engine/Vector3.h"

namespace host::engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace host::engine

namespace lumen::geom {
class Polygon;
}

namespace lumen::display {

// Filled shapes (circles, ellipses, rectangles, polygons), each in the fill
// current when drawn, merged into one mesh of vertex colours.
class Canvas : public DisplayObject {
 public:
  using MaterialPtr = std::shared_ptr<host::engine::Material>;

  Canvas();
  ~Canvas() override;

  void sortingLayer(int value) override;
  int sortingLayer() const override { return mLayer; }
  void UpdateDrawIndex() override;
  void updateDrawMode() override;
  DisplayObject* hitTest(const foundation::geom::Point& localPoint, bool forTouch = false) override;
  foundation::geom::Rectangle& getBounds(DisplayObject* targetSpace, foundation::geom::Rectangle& result) override;
  using DisplayObject::getBounds;
  // Both material getters return a reference, so an override must return an object that outlives
  // the call, not a temporary.
  virtual const MaterialPtr& getClippedMaterial(int maskId);
  virtual const MaterialPtr& getNormalMaterial();
  void dispose() override;

  void beginFill(std::uint32_t color = 0xffffff, float alpha = 1);
  void endFill();
  void drawCircle(float x, float y, float radius);
  void drawEllipse(float x, float y, float width, float height);
  void drawRectangle(float x, float y, float width, float height);
  void drawPolygon(const std::shared_ptr<geom::Polygon>& polygon);
  void clear();

  host::engine::Mesh& mesh() const { return *mMesh; }
  host::engine::MeshRenderer& renderer() const { return *mRenderer; }

 private:
  // Common end of the draw methods; the polygon must not be null, as it is used at once.
  void appendPolygon(const std::shared_ptr<geom::Polygon>& polygon);

  // Shared with the caller of drawPolygon(). The mesh holds copied vertices, so changing a polygon
  // later would alter hit tests but not the picture.
  std::vector<std::shared_ptr<geom::Polygon>> mPolygons;
  std::uint32_t mFillColor = 0xffffff;
  float mFillAlpha = 1;
  // Vertices and colours run in parallel, one colour per vertex; the indices point into both.
  std::vector<host::engine::Vector3> mVertexData;
  std::vector<int> mIndexData;
  std::vector<host::engine::Color32> mColorData;
  host::engine::MeshFilter* mFilter = nullptr;
  host::engine::MeshRenderer* mRenderer = nullptr;
  std::shared_ptr<host::engine::Mesh> mMesh;
};

}  // namespace lumen::display
