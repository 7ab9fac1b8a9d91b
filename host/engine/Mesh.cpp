/*
 * Holds a mesh's vertex data and triangle indices, copying what it is given and marking the scene
 * changed after each update. Vertices have to be set before triangles, because the indices are
 * checked against the current vertex count; setting vertices also refreshes the bounds.
 */
#include "host/engine/Mesh.h"

#include <algorithm>
#include <string>

#include "foundation/errors/ArgumentError.h"
#include "host/engine/Scene.h"

namespace host::engine {

void Mesh::clear() {
  _vertices.clear();
  _uvs.clear();
  _colors.clear();
  _triangles.clear();
  // -1 stands for no triangles, as setTriangles() also leaves it for an empty list.
  _maxIndex = -1;
  _bounds = Bounds{};
  Scene::markChanged();
}

void Mesh::setVertices(std::span<const Vector3> vertices) {
  _vertices.assign(vertices.begin(), vertices.end());
  recalculateBounds();
  Scene::markChanged();
}

void Mesh::setUVs(std::span<const Vector2> uvs) {
  _uvs.assign(uvs.begin(), uvs.end());
  Scene::markChanged();
}

void Mesh::setColors(std::span<const Color32> colors) {
  _colors.assign(colors.begin(), colors.end());
  Scene::markChanged();
}

void Mesh::setTriangles(std::span<const int> triangles) {
  std::int64_t maxIndex = -1;
  for (int i : triangles) {
    // The sign is tested before the cast, which would turn a negative index into a huge one. With
    // 4 vertices, 0 to 3 pass.
    if (i < 0 || static_cast<std::size_t>(i) >= _vertices.size()) {
      throw foundation::errors::ArgumentError("Mesh triangle index " + std::to_string(i) + " is out of the " +
                                              std::to_string(_vertices.size()) + " vertices");
    }
    maxIndex = std::max<std::int64_t>(maxIndex, i);
  }
  // Assigned only once all indices have passed, so a throw leaves the previous triangles and
  // _maxIndex in place.
  _triangles.assign(triangles.begin(), triangles.end());
  _maxIndex = maxIndex;
  Scene::markChanged();
}

void Mesh::recalculateBounds() {
  if (_vertices.empty()) {
    _bounds = Bounds{};
    return;
  }
  // Starts from the first vertex rather than zero, so a mesh away from the origin does not stretch
  // its box to it: x values 2 and 4 give 2 to 4.
  Bounds b{_vertices[0], _vertices[0]};
  for (const Vector3& v : _vertices) {
    b.min = {std::min(b.min.x, v.x), std::min(b.min.y, v.y), std::min(b.min.z, v.z)};
    b.max = {std::max(b.max.x, v.x), std::max(b.max.y, v.y), std::max(b.max.z, v.z)};
  }
  _bounds = b;
}

}  // namespace host::engine
