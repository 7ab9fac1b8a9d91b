/*
 * Sends a snapshot's arrays to the mesh, comparing array pointers with those of the previous
 * snapshot to skip the unchanged ones. Holding mPrevious keeps the old arrays alive, so a new
 * array cannot turn up at an old address and pass for unchanged.
 */
#include "display/display/MeshSpritePlayer.h"

#include "display/display/MeshSnapshot.h"
#include "host/engine/Mesh.h"

namespace lumen::display {

namespace {
template <class T>
std::span<const T> all(const std::shared_ptr<const std::vector<T>>& v) {
  // A part that was never recorded is null and becomes an empty span.
  return v ? std::span<const T>(*v) : std::span<const T>();
}
}  // namespace

void MeshSpritePlayer::setMeshSnapshot(const std::shared_ptr<MeshSnapshot>& snapshot) {
  if (!snapshot || mDisposed) return;
  host::engine::Mesh& mesh = *mMesh;
  const MeshSnapshot* last = mPrevious.get();
  if (last == nullptr) {
    mesh.setVertices(all(snapshot->vertices));
    mesh.setTriangles(all(snapshot->triangles));
    mesh.setUVs(all(snapshot->uv));
    mesh.setColors(all(snapshot->colors32));
  } else if (last->vertices == snapshot->vertices || last->triangles == snapshot->triangles) {
    // New vertices go in before triangles that may index them.
    if (last->vertices != snapshot->vertices) mesh.setVertices(all(snapshot->vertices));
    if (last->triangles != snapshot->triangles) mesh.setTriangles(all(snapshot->triangles));
    if (last->uv != snapshot->uv) mesh.setUVs(all(snapshot->uv));
    if (last->colors32 != snapshot->colors32) mesh.setColors(all(snapshot->colors32));
  } else {
    // Both arrays are new, so the old triangles might index past the end of a shorter vertex
    // array; clearing removes them first.
    mesh.clear();
    mesh.setVertices(all(snapshot->vertices));
    mesh.setTriangles(all(snapshot->triangles));
    mesh.setUVs(all(snapshot->uv));
    mesh.setColors(all(snapshot->colors32));
  }
  mPrevious = snapshot;
}

}  // namespace lumen::display
