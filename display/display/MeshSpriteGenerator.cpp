/*
 * Copies the active quads into tightly packed arrays and returns them as a snapshot, reusing the
 * previous arrays for parts whose flag is down. Because updateMesh does nothing here, the flags
 * gather until getMeshSnapshot reads and lowers them.
 */
#include "display/display/MeshSpriteGenerator.h"

#include "display/display/MeshDisplay.h"

namespace lumen::display {

std::shared_ptr<MeshSnapshot> MeshSpriteGenerator::getMeshSnapshot() {
  const int n = activeCount();
  // A change of order or visibility shifts the packed position of quads, so the other arrays must
  // be rebuilt along with the triangles.
  if (trianglesChanged) colorsChanged = positionsChanged = uvsChanged = true;
  const auto quads = static_cast<std::size_t>(n);
  std::shared_ptr<std::vector<int>> triangles;
  std::shared_ptr<std::vector<host::engine::Vector3>> vertices;
  std::shared_ptr<std::vector<host::engine::Vector2>> uv;
  std::shared_ptr<std::vector<host::engine::Color32>> colors;
  if (trianglesChanged) triangles = std::make_shared<std::vector<int>>(6 * quads);
  if (positionsChanged) vertices = std::make_shared<std::vector<host::engine::Vector3>>(4 * quads);
  if (uvsChanged) uv = std::make_shared<std::vector<host::engine::Vector2>>(4 * quads);
  if (colorsChanged) colors = std::make_shared<std::vector<host::engine::Color32>>(4 * quads);
  std::size_t k = 0;
  for (int i = 0; i < mCount; ++i) {
    const MeshDisplay& d = *mDisplays[static_cast<std::size_t>(i)];
    if (!d.active()) continue;
    // Indices follow the packed position, not the offset: if the second active quad has offset 2,
    // vertices 8 to 11 are copied to 4 to 7 and its indices are 6, 5, 4, 6, 7, 5.
    const int a = static_cast<int>(4 * k);
    const auto from = static_cast<std::size_t>(4 * d.offset);
    if (triangles) {
      int* t = &(*triangles)[6 * k];
      t[0] = a + 2;
      t[1] = a + 1;
      t[2] = a;
      t[3] = a + 2;
      t[4] = a + 3;
      t[5] = a + 1;
    }
    for (std::size_t v = 0; v < 4; ++v) {
      if (vertices) (*vertices)[4 * k + v] = mVertices[from + v];
      if (colors) (*colors)[4 * k + v] = mColors[from + v];
      if (uv) (*uv)[4 * k + v] = d.uvs()[v];
    }
    ++k;
  }
  if (triangles) mRecord.triangles = std::move(triangles);
  if (vertices) mRecord.vertices = std::move(vertices);
  if (uv) mRecord.uv = std::move(uv);
  if (colors) mRecord.colors32 = std::move(colors);
  trianglesChanged = colorsChanged = positionsChanged = uvsChanged = false;
  return std::make_shared<MeshSnapshot>(mRecord);
}

}  // namespace lumen::display
