/*
 * Declares a display object that keeps its picture in one mesh, with a filter, a renderer and one
 * texture beside it. Changes of layer, colour, draw index and draw mode arrive through the
 * overridden virtuals of DisplayObject, while the accessors hand out the parts directly.
 */
#pragma once
#include <memory>

#include "display/display/DisplayObject.h"

namespace host::engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace host::engine

namespace lumen::textures {
class LumenTexture;
class TextureAtlas;
}  // namespace lumen::textures

namespace lumen::display {

// The display object of the mesh sprites: one mesh, drawn with the material
// of one atlas texture.
class BaseMeshSprite : public DisplayObject {
 public:
  using MaterialPtr = std::shared_ptr<host::engine::Material>;

  BaseMeshSprite();
  ~BaseMeshSprite() override;

  void sortingLayer(int value) override;
  int sortingLayer() const override { return mLayer; }
  void dispose() override;
  void UpdateColor() override;
  void UpdateDrawIndex() override;
  void updateDrawMode() override;
  // The using declaration after it keeps inherited overloads of the same name visible, which this
  // override would hide.
  foundation::geom::Rectangle& getBounds(DisplayObject* targetSpace, foundation::geom::Rectangle& result) override;
  using DisplayObject::getBounds;

  void initTexture(const textures::TextureAtlas& textureAtlas);
  void updateMaterial();
  // A mesh must be set before the call, as mMesh is dereferenced here; meshPtr() can be tested for
  // null.
  host::engine::Mesh& getMesh() const { return *mMesh; }
  const std::shared_ptr<host::engine::Mesh>& meshPtr() const { return mMesh; }
  const MaterialPtr& getMaterial() const;
  host::engine::MeshRenderer& renderer() const { return *mRenderer; }
  // Non-owning pointer, null while no texture is set.
  textures::LumenTexture* texture() const { return mTexture.get(); }

 protected:
  host::engine::MeshFilter* mFilter = nullptr;
  host::engine::MeshRenderer* mRenderer = nullptr;
  std::shared_ptr<host::engine::Mesh> mMesh;
  std::shared_ptr<textures::LumenTexture> mTexture;
};

}  // namespace lumen::display
