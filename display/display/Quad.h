#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "display/display/DisplayObject.h"
#include "host/engine/Color32.h"
#include "host/engine/Vector3.h"

namespace host::engine {
class Material;
class MeshFilter;
class MeshRenderer;
class Mesh;
}  // namespace host::engine

namespace lumen::display {

// A coloured rectangle of four vertices (bottom-left, bottom-right, top-left,
// top-right) drawn through its own mesh.
class Quad : public DisplayObject {
 public:
  using Corners = std::array<host::engine::Vector3, 4>;
  using MaterialPtr = std::shared_ptr<host::engine::Material>;

  Quad(float width = 0, float height = 0, std::uint32_t color = 0xffffff);
  ~Quad() override;

  void sortingLayer(int value) override;
  int sortingLayer() const override { return mLayer; }
  void dispose() override;
  const foundation::geom::Matrix& transformationMatrix() const override { return mMatrix; }
  void transformationMatrix(const foundation::geom::Matrix& matrix) override;
  void UpdatePivot() override;
  void UpdateColor() override;
  void UpdateDrawIndex() override;
  void updateDrawMode() override;
  foundation::geom::Point globalToLocal(const foundation::geom::Point& globalPoint,
                                        foundation::geom::Point* result = nullptr) override;
  foundation::geom::Rectangle& getBounds(DisplayObject* targetSpace, foundation::geom::Rectangle& result) override;
  using DisplayObject::getBounds;
  void alignPivot(const char* hAlign = "center", const char* vAlign = "center") override;
  virtual const MaterialPtr& getClippedMaterial(int maskId);
  virtual const MaterialPtr& getNormalMaterial();
  virtual std::uint32_t color() const { return mColor; }
  virtual void color(std::uint32_t value);

  void setSizeQuad(float w, float h);
  // Adopts the corners (shared, not copied: they must outlive the quad's use).
  void setSize(const Corners* originVertices);
  bool hasOriginVertices() const { return mOrigin != nullptr; }
  float nativeWidth() const { return mNativeWidth; }
  float nativeHeight() const { return mNativeHeight; }
  bool hasMatrix() const { return mHasMatrix; }

  // Shared storage that the next call overwrites: local corners with the
  // pivot, the six indices, four colours of the colour and own alpha.
  const Corners& vertices() const;
  static const std::array<int, 6>& triangles();
  const std::array<host::engine::Color32, 4>& colors() const;

  host::engine::MeshRenderer& renderer() const { return *mRenderer; }
  host::engine::Mesh& mesh() const { return *mMesh; }

 protected:
  host::engine::MeshFilter* mFilter = nullptr;
  host::engine::MeshRenderer* mRenderer = nullptr;
  std::shared_ptr<host::engine::Mesh> mMesh;
  std::uint32_t mColor;
  const Corners* mOrigin = nullptr;
  std::unique_ptr<Corners> mOwnOrigin;
  foundation::geom::Matrix mMatrix;
  bool mHasMatrix = false;
  float mNativeWidth = 0, mNativeHeight = 0;
};

}  // namespace lumen::display
