#pragma once
#include <cstdint>
#include <vector>

#include "host/engine/Color32.h"
#include "host/engine/Vector2.h"
#include "host/engine/Vector3.h"

namespace host::engine {
class Mesh;
}

namespace lumen::particles {

class ColorArgb;

// The vertex arrays of a mesh made of quads (4 vertices, 6 indices each),
// with flags for the arrays changed since the last toMesh.
class VertexData {
 public:
  static constexpr int INVALID_INDECES = 1;
  static constexpr int INVALID_VERTICES = 2;
  static constexpr int INVALID_UVS = 4;
  static constexpr int INVALID_COLORS = 8;
  static constexpr int INVALID_FULL = 15;

  explicit VertexData(int startCapacity = 0);

  void setPosition(int vertexID, float x, float y) {
    auto& v = mVertexes[static_cast<std::size_t>(vertexID)];
    v.x = x;
    v.y = y;
    mInvalidFlag |= INVALID_VERTICES;
  }
  // Bytes R, G, B, A from the low byte up.
  void setColor32(int vertexID, std::uint32_t color) {
    mColors[static_cast<std::size_t>(vertexID)] = host::engine::Color32{
        static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(color >> 8), static_cast<std::uint8_t>(color >> 16),
        static_cast<std::uint8_t>(color >> 24)};
    mInvalidFlag |= INVALID_COLORS;
  }
  void setTexCoords(int vertexID, float u, float v);
  void setColorAndAlpha(int vertexID, const ColorArgb& color, float alpha);
  // A vertex colour (R in the low byte) of channels clamped to 0..1.
  static std::uint32_t packColor(float red, float green, float blue, float alpha);
  // template holds one quad.
  void append(const VertexData& templateData, int times);
  void rezize(int newCapacity);
  void toMesh(host::engine::Mesh& mesh, bool fullUpdate);
  void clear();

  int capacity() const { return static_cast<int>(mVertexes.size() / 4); }
  int numVertices() const { return static_cast<int>(mVertexes.size()); }

  std::vector<host::engine::Vector3> mVertexes;
  std::vector<host::engine::Vector2> mUVs;
  std::vector<int> mIndices;
  std::vector<host::engine::Color32> mColors;
  int mInvalidFlag = INVALID_FULL;

 private:
  void setIndices(int fromQuad);
};

}  // namespace lumen::particles
