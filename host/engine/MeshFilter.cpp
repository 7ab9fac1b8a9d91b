/*
 * Takes shared ownership of the mesh it is given and advances the scene's change counter on every
 * set.
 */
#include "host/engine/MeshFilter.h"

#include "host/engine/Mesh.h"
#include "host/engine/Scene.h"

namespace host::engine {

MeshFilter::MeshFilter(SceneObject& owner) : Component(owner, false) {}

MeshFilter::~MeshFilter() = default;

void MeshFilter::setMesh(std::shared_ptr<Mesh> mesh) {
  _mesh = std::move(mesh);
  Scene::markChanged();
}

}  // namespace host::engine
