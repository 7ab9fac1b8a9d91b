#pragma once
#include <cstdint>
#include <memory>

#include "host/engine/Bounds.h"
#include "host/engine/Component.h"
#include "host/engine/MaterialPropertyBlock.h"

namespace host::engine {

class Material;
class MeshFilter;

// Draws the mesh of the mesh filter on the same object with a shared
// material, in (sorting layer, sorting order) order; renderers that tie keep
// the order they were made in.
class MeshRenderer : public Component {
 public:
  explicit MeshRenderer(SceneObject& owner);
  ~MeshRenderer() override;

  Material* material() const { return _material.get(); }
  const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
  void setSharedMaterial(std::shared_ptr<Material> material);

  int sortingLayerID() const { return _layerId; }
  // SortingLayerError for an id the project does not have.
  void setSortingLayerID(int id);
  // Position of the sorting layer in the project's list.
  int sortingLayerIndex() const { return _layerIndex; }
  int sortingOrder() const { return _order; }
  void setSortingOrder(int order);

  // Copies the block's values; null (or an empty block) removes them.
  void setPropertyBlock(const MaterialPropertyBlock* block);
  bool hasPropertyBlock() const { return !_block.isEmpty(); }
  const MaterialPropertyBlock& propertyBlock() const { return _block; }

  // World-space box of the mesh's local bounds; without vertices, a box of no
  // extent at the transform's world position.
  Bounds bounds() const;
  MeshFilter* meshFilter() const;
  // Creation order, the tie-break of the draw order.
  std::uint64_t serial() const { return _serial; }

 private:
  friend class Scene;
  std::shared_ptr<Material> _material;
  MaterialPropertyBlock _block;
  mutable MeshFilter* _filter = nullptr;
  int _layerId = 0;
  int _layerIndex = 0;
  int _order = 0;
  std::uint64_t _serial;
  std::size_t _slot = 0;  // position in the scene's renderer list
};

}  // namespace host::engine
