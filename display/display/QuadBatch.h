/*
 * Collects quads and images into vertex, triangle, UV and color lists and turns them into one
 * mesh. A build runs reset, then addQuad or addImage for the items, then updateMesh, which is the
 * order Scale9Image::redraw follows. The lists are reached through pointers, so a batch can work
 * on lists of its own or on shared ones.
 */
#pragma once
#include <memory>
#include <vector>

#include "display/display/DisplayObject.h"
#include "host/engine/Color32.h"
#include "host/engine/Vector2.h"
#include "host/engine/Vector3.h"

namespace host::engine {
class Material;
class MeshFilter;
class MeshRenderer;
class Mesh;
}  // namespace host::engine
namespace lumen::textures {
class LumenTexture;
}

namespace lumen::display {

class Image;
class Quad;

// Many quads and images merged into one mesh drawn with one material.
class QuadBatch : public DisplayObject {
 public:
  using MaterialPtr = std::shared_ptr<host::engine::Material>;

  // useStatic 1: the content lives in the shared lists of Helpers, from reset to updateMesh.
  explicit QuadBatch(int useStatic = 0);
  ~QuadBatch() override;

  void sortingLayer(int value) override;
  int sortingLayer() const override { return mLayer; }
  void dispose() override;
  void UpdateColor() override;
  void UpdateDrawIndex() override;
  void updateDrawMode() override;
  foundation::geom::Rectangle& getBounds(DisplayObject* targetSpace, foundation::geom::Rectangle& result) override;
  using DisplayObject::getBounds;
  virtual void reset();

  // Clears the auto-update flag for callers that finish the mesh themselves: Scale9Image does this
  // once in its constructor and ends its redraw with updateMesh.
  void beginUpdate() { mAutoUpdate = false; }
  void endUpdate();
  void addQuad(Quad& quad, const std::shared_ptr<textures::LumenTexture>& texture = nullptr);
  void addImage(Image& image);
  void updateMesh();
  const MaterialPtr& getMaterial();

  bool ignoreColors() const { return mIgnoreColors; }
  // Just stores the flag; nothing already in the lists is rebuilt here.
  void ignoreColors(bool value) { mIgnoreColors = value; }
  textures::LumenTexture* texture() const;

  // These accessors return references to the lists currently pointed at. With shared lists the
  // content is replaced when another static batch is built, so copy what must last.
  const std::vector<host::engine::Vector3>& vertices() const { return *mVertices; }
  const std::vector<int>& triangles() const { return *mTriangles; }
  const std::vector<host::engine::Vector2>& uvs() const { return *mUV; }
  const std::vector<host::engine::Color32>& colors() const { return *mColors; }
  // Dereferences a pointer that starts as null, so the renderer must have been set before this is
  // called; the same holds for mesh().
  host::engine::MeshRenderer& renderer() const { return *mRenderer; }
  host::engine::Mesh& mesh() const { return *mMesh; }

  static host::engine::Vector3 RotatePointAroundPivot(const host::engine::Vector3& point,
                                                      const host::engine::Vector3& pivot,
                                                      const host::engine::Vector3& anglesDegrees);

 private:
  host::engine::MeshFilter* mFilter = nullptr;
  host::engine::MeshRenderer* mRenderer = nullptr;
  std::shared_ptr<host::engine::Mesh> mMesh;
  std::vector<host::engine::Vector3> mOwnVertices;
  std::vector<int> mOwnTriangles;
  std::vector<host::engine::Vector2> mOwnUV;
  std::vector<host::engine::Color32> mOwnColors;
  std::vector<host::engine::Vector3>* mVertices;
  std::vector<int>* mTriangles;
  std::vector<host::engine::Vector2>* mUV;
  std::vector<host::engine::Color32>* mColors;
  MaterialPtr mMaterial;
  bool mAutoUpdate = true;
  bool mIgnoreColors = false;
  std::shared_ptr<textures::LumenTexture> mTexture;
};

}  // namespace lumen::display
