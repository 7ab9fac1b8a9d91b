/*
 * Keeps positions, texture coordinates, colours and indices for a run of quads and copies them to
 * an engine mesh. Capacity is derived from the vertex count, so rezize changes the arrays together
 * and rebuilds indices for new quads. The setters and rezize mark what changed; toMesh reads those
 * marks and resets them. Code writing to the public arrays directly must set mInvalidFlag itself.
 */
#include "display/particles/VertexData.h"

#include <algorithm>

#include "display/particles/ColorArgb.h"
#include "host/engine/Mesh.h"

namespace lumen::particles {

using host::engine::Color32;

VertexData::VertexData(int startCapacity) { rezize(std::max(startCapacity, 0)); }

void VertexData::setIndices(int fromQuad) {
  for (int q = fromQuad, n = capacity(); q < n; ++q) {
    const int a = 4 * q;
    // Two triangles share the edge between the second and third vertices: quad 2 gets 8, 9, 10 and
    // 9, 11, 10.
    int* i = &mIndices[static_cast<std::size_t>(6 * q)];
    i[0] = a;
    i[1] = a + 1;
    i[2] = a + 2;
    i[3] = a + 1;
    i[4] = a + 3;
    i[5] = a + 2;
  }
}

void VertexData::rezize(int newCapacity) {
  // Read before the resize, since capacity() follows mVertexes. Existing quads keep their data;
  // new ones are white with all corners at the origin.
  const int old = capacity();
  newCapacity = std::max(newCapacity, 0);
  const auto vertices = static_cast<std::size_t>(4 * newCapacity);
  mVertexes.resize(vertices, host::engine::Vector3{0, 0, 0});
  mUVs.resize(vertices, host::engine::Vector2{0, 0});
  mColors.resize(vertices, Color32{255, 255, 255, 255});
  mIndices.resize(static_cast<std::size_t>(6 * newCapacity));
  if (newCapacity > old) setIndices(old);
  mInvalidFlag = INVALID_FULL;
}

void VertexData::setTexCoords(int vertexID, float u, float v) {
  mUVs[static_cast<std::size_t>(vertexID)] = host::engine::Vector2{u, v};
  mInvalidFlag |= INVALID_UVS;
}

// The alpha argument replaces the colour's own alpha, which is ignored.
void VertexData::setColorAndAlpha(int vertexID, const ColorArgb& color, float alpha) {
  setColor32(vertexID, packColor(color.red, color.green, color.blue, alpha));
}

std::uint32_t VertexData::packColor(float red, float green, float blue, float alpha) {
  // Channels outside 0..1 (colour variances reach them) are clamped, never
  // wrapped around in the byte; NaN counts as 0.
  auto byte = [](float v) { return static_cast<std::uint32_t>((v > 0 ? std::min(v, 1.0f) : 0.0f) * 255); };
  // Fractions are cut off, so 0.5 becomes 127; channels (1, 0.5, 0, 1) pack to 0xFF007FFF.
  return byte(red) | byte(green) << 8 | byte(blue) << 16 | byte(alpha) << 24;
}

void VertexData::append(const VertexData& templateData, int times) {
  if (times < 1 || templateData.capacity() < 1) return;
  const int old = capacity();
  rezize(old + times);
  for (int k = 0; k < times; ++k)
    for (int v = 0; v < 4; ++v) {
      // Copies the template's first quad. Indices are left out because rezize has already built
      // them with each quad's own offset.
      const auto to = static_cast<std::size_t>(4 * (old + k) + v), from = static_cast<std::size_t>(v);
      mVertexes[to] = templateData.mVertexes[from];
      mUVs[to] = templateData.mUVs[from];
      mColors[to] = templateData.mColors[from];
    }
  mInvalidFlag = INVALID_FULL;
}

void VertexData::toMesh(host::engine::Mesh& mesh, bool fullUpdate) {
  if (fullUpdate) {
    mesh.clear();
    mesh.setVertices(mVertexes);
    mesh.setUVs(mUVs);
    mesh.setColors(mColors);
    mesh.setTriangles(mIndices);
  } else {
    if (mInvalidFlag & INVALID_VERTICES) mesh.setVertices(mVertexes);
    if (mInvalidFlag & INVALID_UVS) mesh.setUVs(mUVs);
    if (mInvalidFlag & INVALID_INDECES) mesh.setTriangles(mIndices);
    if (mInvalidFlag & INVALID_COLORS) mesh.setColors(mColors);
  }
  // The marks cover a single target: a partial update to a second mesh right after this would send
  // nothing.
  mInvalidFlag = 0;
}

void VertexData::clear() {
  // Swapping with an empty vector releases the memory, which vector::clear need not do.
  std::vector<host::engine::Vector3>().swap(mVertexes);
  std::vector<host::engine::Vector2>().swap(mUVs);
  std::vector<int>().swap(mIndices);
  std::vector<Color32>().swap(mColors);
  mInvalidFlag = INVALID_FULL;
}

}  // namespace lumen::particles
