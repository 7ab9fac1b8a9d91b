/*
 * Holds a renderer's draw state and keeps it listed in its scene from construction to destruction.
 * Setters advance the scene's change counter, and the two sorting setters skip this when the value
 * stays the same. The mesh is reached through the filter on the same object, and its local box is
 * turned into a world box on request.
 */
#include "host/engine/MeshRenderer.h"

#include <algorithm>
#include <string>

#include "host/engine/Material.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/Scene.h"
#include "host/engine/SceneObject.h"
#include "host/engine/SortingLayers.h"

namespace host::engine {

namespace {
// Only ever counts up, so serials are unique and renderers that tie on layer and order still have
// a fixed order.
std::uint64_t sNextSerial = 0;
}

MeshRenderer::MeshRenderer(SceneObject& owner) : Component(owner, false), _serial(sNextSerial++) {
  if (owner.scene()) owner.scene()->registerRenderer(this);
  Scene::markChanged();
}

MeshRenderer::~MeshRenderer() {
  // SceneObject::destroy() drops its components before it clears its scene pointer, so the scene
  // can still be reached here.
  if (sceneObject().scene()) sceneObject().scene()->unregisterRenderer(this);
  Scene::markChanged();
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
  _material = std::move(material);
  Scene::markChanged();
}

void MeshRenderer::setSortingLayerID(int id) {
  if (id == _layerId) return;
  // Looked up before either field is written, so an unknown id throws and leaves the old layer in
  // place.
  const int index = SortingLayers::indexOf(id);
  if (index < 0) {
    throw SortingLayerError("Unknown sorting layer id " + std::to_string(id) + " (the project has " +
                            std::to_string(SortingLayers::COUNT) + " sorting layers)");
  }
  _layerId = id;
  _layerIndex = index;
  Scene::markChanged();
}

void MeshRenderer::setSortingOrder(int order) {
  if (order == _order) return;
  _order = order;
  Scene::markChanged();
}

void MeshRenderer::setPropertyBlock(const MaterialPropertyBlock* block) {
  if (block) {
    _block = *block;
  } else {
    _block.clear();
  }
  Scene::markChanged();
}

MeshFilter* MeshRenderer::meshFilter() const {
  // Only a hit is cached: a filter added after the renderer is still found by a later call.
  if (!_filter) _filter = sceneObject().getComponent<MeshFilter>();
  return _filter;
}

Bounds MeshRenderer::bounds() const {
  const Transform& t = sceneObject().transform();
  MeshFilter* f = meshFilter();
  Mesh* mesh = f ? f->mesh() : nullptr;
  if (!mesh || mesh->vertexCount() == 0) {
    const Vector3 p = t.position();
    return Bounds{p, p};
  }
  const Bounds& local = mesh->bounds();
  const Matrix4x4& m = t.localToWorldMatrix();
  Bounds out;
  // Each bit of the corner number picks min or max on one axis: 5 (binary 101) takes max x, min y,
  // max z. All eight are needed, since a rotation can make any of them the outermost.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 p{(corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
                    (corner & 4) ? local.max.z : local.min.z};
    const Vector3 w = m.multiplyPoint(p);
    if (corner == 0) {
      out = Bounds{w, w};
    } else {
      out.min = {std::min(out.min.x, w.x), std::min(out.min.y, w.y), std::min(out.min.z, w.z)};
      out.max = {std::max(out.max.x, w.x), std::max(out.max.y, w.y), std::max(out.max.z, w.z)};
    }
  }
  return out;
}

}  // namespace host::engine
