/*
 * Keeps the quads' vertices and colours in arrays of fixed size and sends the parts flagged as
 * changed to the mesh. initMesh has to make room before add is called. A display's offset fixes
 * where its vertices live, while its place in mDisplays, mirrored in dIndex, decides when it is
 * drawn; reordering therefore costs new triangles and no vertex copying. Displays raise the flags
 * and updateMesh lowers them.
 */
#include "display/display/MeshSprite.h"

#include <algorithm>

#include "display/display/Helpers.h"
#include "display/display/MeshDisplay.h"
#include "display/textures/LumenTexture.h"
#include "foundation/errors/IllegalOperationError.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshRenderer.h"

namespace lumen::display {

MeshSprite::MeshSprite() = default;
MeshSprite::~MeshSprite() = default;

void MeshSprite::initMesh(int displayCount) {
  displayCount = std::max(displayCount, 0);
  mVertices.assign(static_cast<std::size_t>(4 * displayCount), host::engine::Vector3{0, 0, 0});
  mColors.assign(static_cast<std::size_t>(4 * displayCount), host::engine::Color32{255, 255, 255, 255});
  mDisplays.assign(static_cast<std::size_t>(displayCount), nullptr);
  mCount = 0;
}

void MeshSprite::add(const std::shared_ptr<MeshDisplay>& display) {
  // A null display, or one that already belongs to a sprite, is ignored without an error.
  if (!display || display->parent != nullptr) return;
  // The room is checked before the display is touched, so after a throw it still has no parent and
  // can be added elsewhere.
  if (mCount >= static_cast<int>(mDisplays.size()))
    throw foundation::errors::IllegalOperationError(
        "MeshSprite holds " + std::to_string(mDisplays.size()) + " displays (initMesh); cannot add another",
        "MeshSprite");
  display->parent = this;
  // The first display's texture becomes the sprite's texture and picks the material; later
  // displays do not change it.
  if (!mTexture) {
    mTexture = display->texture;
    updateMaterial();
  }
  display->setOffset(mCount);
  const auto& vertices = display->vertices();
  std::copy(vertices.begin(), vertices.end(), mVertices.begin() + 4 * mCount);
  std::fill(mColors.begin() + 4 * mCount, mColors.begin() + 4 * mCount + 4, host::engine::Color32{255, 255, 255, 255});
  display->dIndex = mCount;
  mDisplays[static_cast<std::size_t>(mCount)] = display;
  ++mCount;
  trianglesChanged = colorsChanged = positionsChanged = uvsChanged = true;
}

int MeshSprite::getDisplayIndex(const MeshDisplay& display) const { return display.parent == this ? display.dIndex : -1; }

void MeshSprite::setDisplayIndex(MeshDisplay& display, int index) {
  if (display.dIndex == -1 || display.parent != this) return;
  const int last = mCount - 1;
  // A negative index, or one past the end, means the last place.
  const int target = (index >= 0 && index < last) ? index : last;
  const int from = display.dIndex;
  if (from == target) return;
  // This copy keeps the display alive while the shift overwrites its slot. Moving A in A B C D to
  // 2 gives B C A D; moving D to 1 gives A D B C.
  auto moved = mDisplays[static_cast<std::size_t>(from)];
  if (from < target)
    std::move(mDisplays.begin() + from + 1, mDisplays.begin() + target + 1, mDisplays.begin() + from);
  else
    std::move_backward(mDisplays.begin() + target, mDisplays.begin() + from, mDisplays.begin() + from + 1);
  mDisplays[static_cast<std::size_t>(target)] = std::move(moved);
  // dIndex must match the slot again, because getDisplayIndex and the next move read it.
  for (int i = 0; i < mCount; ++i) mDisplays[static_cast<std::size_t>(i)]->dIndex = i;
  trianglesChanged = true;
}

int MeshSprite::activeCount() const {
  int n = 0;
  for (int i = 0; i < mCount; ++i) n += mDisplays[static_cast<std::size_t>(i)]->active() ? 1 : 0;
  return n;
}

void MeshSprite::updateMesh() {
  if (mDisposed) return;
  if (positionsChanged) {
    mMesh->setVertices(mVertices);
    positionsChanged = false;
  }
  if (uvsChanged) {
    auto& uvs = Helpers::uvsOfLength(static_cast<int>(mVertices.size()));
    for (int i = 0; i < mCount; ++i) {
      const MeshDisplay& d = *mDisplays[static_cast<std::size_t>(i)];
      const auto& t = d.uvs();
      // UVs are placed by offset, not by draw order, because they have to line up with the vertex
      // blocks.
      std::copy(t.begin(), t.end(), uvs.begin() + 4 * d.offset);
    }
    mMesh->setUVs(uvs);
    uvsChanged = false;
  }
  if (trianglesChanged) {
    // Sized by the active displays, six indices for each: 3 active out of 5 give 18. The loop
    // below skips the same inactive ones and so fills it exactly.
    auto& triangles = Helpers::trianglesOfLength(6 * activeCount());
    std::size_t k = 0;
    for (int i = 0; i < mCount; ++i) {
      const MeshDisplay& d = *mDisplays[static_cast<std::size_t>(i)];
      if (!d.active()) continue;
      const auto& t = d.triangles();
      std::copy(t.begin(), t.end(), triangles.begin() + static_cast<long>(k));
      k += 6;
    }
    mMesh->setTriangles(triangles);
    trianglesChanged = false;
  }
  if (colorsChanged) {
    mMesh->setColors(mColors);
    colorsChanged = false;
  }
}

void MeshSprite::UpdateColor() {
  if (mDisposed) return;
  // A sprite this faint is switched off and its colours are left as they were; the next call with
  // a visible alpha recomputes them through updateAlpha.
  if (mRealAlpha < 0.001f) {
    mRenderer->setEnabled(false);
    return;
  }
  mRenderer->setEnabled(true);
  for (int i = 0; i < mCount; ++i) mDisplays[static_cast<std::size_t>(i)]->updateAlpha();
  updateMesh();
}

}  // namespace lumen::display
