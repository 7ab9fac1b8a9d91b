/*
 * Computes the four corners, colours and indices of one quad and writes positions and colours
 * straight into the parent sprite's arrays. The block starts at 4 * offset, so writes are skipped
 * until the display has both a parent and an offset. After a write the matching changed flag is
 * raised on the parent, whose updateMesh later passes the array on.
 */
#include "display/display/MeshDisplay.h"

#include "display/display/MeshSprite.h"
#include "display/textures/LumenTexture.h"

namespace lumen::display {

using host::engine::Vector3;

namespace {
std::array<Vector3, 4> sVertices;
std::array<int, 6> sTriangles;
const std::array<host::engine::Vector2, 4> sNoUVs{};

// Clamps to 0..1 and truncates: 0.5 gives 127, 1 or more gives 255, and zero, negatives and NaN
// give 0.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(v > 0 ? (v < 1 ? v * 255 : 255.0f) : 0.0f); }
}  // namespace

MeshDisplay::MeshDisplay(TexturePtr texture_, float pivotX, float pivotY) { setTexture(std::move(texture_), pivotX, pivotY); }

void MeshDisplay::setTexture(TexturePtr texture_, float pivotX, float pivotY) {
  if (!texture_) return;
  texture = std::move(texture_);
  offset = -1;
  texture->originVerticles();
  // pivotY is measured down from the top while the corners run upwards, so it is flipped: height
  // 100 and pivotY 30 store 70.
  pivot = Vector3{pivotX, texture->height() - pivotY, 0};
}

void MeshDisplay::SetMatrix(const foundation::geom::Matrix& m) {
  if (parent == nullptr || offset < 0) return;
  const auto& origin = texture->originVerticles();
  Vector3* block = &parent->mVertices[static_cast<std::size_t>(4 * offset)];
  for (int i = 0; i < 4; ++i) {
    const Vector3& o = origin[static_cast<std::size_t>(i)];
    // dy points downwards to suit the matrix, and the result is negated back to y up. With pivot
    // (0, 100), an identity matrix and translation (10, 20), corner (0, 0) has dy 100 and lands at
    // (10, -120).
    const float dx = o.x - pivot.x, dy = pivot.y - o.y;
    block[i] = Vector3{m.tx + m.a * dx + m.c * dy, -(m.ty + m.b * dx + m.d * dy), o.z};
  }
  parent->positionsChanged = true;
}

void MeshDisplay::setColor(float r, float g, float b, float alpha_) {
  alpha = alpha_;
  if (parent == nullptr || offset < 0) return;
  const host::engine::Color32 c{byte(r), byte(g), byte(b), byte(alpha * parent->realAlpha())};
  for (int i = 0; i < 4; ++i) parent->mColors[static_cast<std::size_t>(4 * offset + i)] = c;
  parent->colorsChanged = true;
}

void MeshDisplay::updateAlpha() {
  if (parent == nullptr || offset < 0) return;
  host::engine::Color32* block = &parent->mColors[static_cast<std::size_t>(4 * offset)];
  const std::uint8_t a = byte(alpha * parent->realAlpha());
  // Red, green and blue come from the first corner, since setColor gives all four the same colour.
  for (int i = 0; i < 4; ++i) block[i] = host::engine::Color32{block[0].r, block[0].g, block[0].b, a};
  parent->colorsChanged = true;
}

void MeshDisplay::active(bool value) {
  if (mActive == value) return;
  mActive = value;
  // Hiding a quad drops its indices from the mesh; its vertex block stays in place.
  if (parent != nullptr) parent->trianglesChanged = true;
}

const std::array<host::engine::Vector2, 4>& MeshDisplay::uvs() const { return texture ? texture->getUVs() : sNoUVs; }

const std::array<Vector3, 4>& MeshDisplay::vertices() const {
  const auto& origin = texture->originVerticles();
  for (std::size_t i = 0; i < 4; ++i) sVertices[i] = Vector3{origin[i].x - pivot.x, origin[i].y - pivot.y, origin[i].z};
  return sVertices;
}

const std::array<int, 6>& MeshDisplay::triangles() const {
  const int a = 4 * offset;
  // Offset 2 starts at vertex 8 and gives 10, 9, 8, 10, 11, 9.
  sTriangles = {a + 2, a + 1, a, a + 2, a + 3, a + 1};
  return sTriangles;
}

}  // namespace lumen::display
