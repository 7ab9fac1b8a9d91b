#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/engine/Bounds.h"
#include "host/engine/Color32.h"
#include "host/engine/Vector2.h"
#include "host/engine/Vector3.h"

namespace host::engine {

// Geometry of one renderer: vertices, UVs (channel 0), 32-bit colours and one
// list of triangle indices. UVs or colours shorter than the vertex list are
// drawn as (0, 0) and opaque white. Storage is reused: refilling a mesh of
// the same size does not allocate.
class Mesh {
 public:
  static std::shared_ptr<Mesh> create() { return std::make_shared<Mesh>(); }

  // Empties every list and the bounds.
  void clear();
  // Also recalculates the bounds (as every vertex write does).
  void setVertices(std::span<const Vector3> vertices);
  void setUVs(std::span<const Vector2> uvs);
  void setColors(std::span<const Color32> colors);
  // Every index must name a vertex already set: ArgumentError otherwise.
  void setTriangles(std::span<const int> triangles);

  const std::vector<Vector3>& vertices() const { return _vertices; }
  const std::vector<Vector2>& uvs() const { return _uvs; }
  const std::vector<Color32>& colors() const { return _colors; }
  const std::vector<int>& triangles() const { return _triangles; }
  std::size_t vertexCount() const { return _vertices.size(); }

  void recalculateBounds();
  // Local bounds of the vertices (min, max; extent through Bounds).
  const Bounds& bounds() const { return _bounds; }
  // The triangles index only existing vertices (shrinking the vertex list
  // after the triangles were set makes a mesh undrawable until both agree).
  bool drawable() const { return !_triangles.empty() && _maxIndex < static_cast<std::int64_t>(_vertices.size()); }

  // Marks a mesh destroyed by its owner; renderers skip it.
  void destroy() { _destroyed = true; }
  bool destroyed() const { return _destroyed; }

 private:
  std::vector<Vector3> _vertices;
  std::vector<Vector2> _uvs;
  std::vector<Color32> _colors;
  std::vector<int> _triangles;
  Bounds _bounds;
  std::int64_t _maxIndex = -1;
  bool _destroyed = false;
};

}  // namespace host::engine
