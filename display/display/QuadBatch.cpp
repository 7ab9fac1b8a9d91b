/*
 * Gathers many quads into one mesh so that they are drawn with a single material. addQuad bakes
 * position, rotation and scale into the vertices and shifts the indices, and updateMesh then sends
 * the arrays to the mesh. While mAutoUpdate is off quads just accumulate, and endUpdate sends them
 * together. The batch's own alpha travels in a property block, which leaves the vertex colours
 * untouched.
 */
#include "display/display/QuadBatch.h"

#include <cmath>

#include "display/display/Helpers.h"
#include "display/display/Image.h"
#include "display/display/MaterialManager.h"
#include "display/display/Quad.h"
#include "display/display/Stage.h"
#include "display/textures/LumenTexture.h"
#include "host/engine/Material.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Transform.h"

namespace lumen::display {

using host::engine::Vector3;

namespace {
const QuadBatch::MaterialPtr sNone;
host::engine::Color sWhite{1, 1, 1, 1};
}  // namespace

QuadBatch::QuadBatch(int useStatic) {
  name("QuadBatch");
  mFilter = mSceneObject->addComponent<host::engine::MeshFilter>();
  mRenderer = mSceneObject->addComponent<host::engine::MeshRenderer>();
  mMesh = host::engine::Mesh::create();
  mFilter->setMesh(mMesh);
  // With 1 the batch collects in the arrays Helpers hands out instead of its own, so their
  // contents are shared with other users of those arrays, and reset empties them for all.
  if (useStatic == 1) {
    mVertices = &Helpers::vertices();
    mTriangles = &Helpers::triangles();
    mUV = &Helpers::uvs();
    mColors = &Helpers::colors32();
  } else {
    mVertices = &mOwnVertices;
    mTriangles = &mOwnTriangles;
    mUV = &mOwnUV;
    mColors = &mOwnColors;
  }
}

QuadBatch::~QuadBatch() = default;

textures::LumenTexture* QuadBatch::texture() const { return mTexture ? mTexture->concrateTexture() : nullptr; }

void QuadBatch::sortingLayer(int value) {
  mLayer = value;
  if (!mDisposed) mRenderer->setSortingLayerID(value);
}

void QuadBatch::UpdateDrawIndex() {
  if (!mDisposed) mRenderer->setSortingOrder(mDrawIndex);
}

void QuadBatch::dispose() {
  if (mMesh) mMesh->destroy();
  DisplayObject::dispose();
}

void QuadBatch::reset() {
  mMesh->clear();
  mVertices->clear();
  mTriangles->clear();
  mUV->clear();
  mColors->clear();
}

void QuadBatch::endUpdate() {
  // From here on addQuad rewrites the mesh after each quad.
  mAutoUpdate = true;
  updateMesh();
}

void QuadBatch::addImage(Image& image) {
  const auto& uv = image.uv();
  // UVs go in first because addQuad may call updateMesh, which needs them to match the vertices.
  mUV->insert(mUV->end(), uv.begin(), uv.end());
  addQuad(image, image.texturePtr());
}

void QuadBatch::addQuad(Quad& quad, const std::shared_ptr<textures::LumenTexture>& texture) {
  // The last texture given decides the batch's material; a null one leaves the earlier texture in
  // place.
  if (texture) mTexture = texture;
  const float x = quad.x(), y = quad.y(), r = quad.rotation(), sx = quad.scaleX(), sy = quad.scaleY();
  // Taken before the corners are appended, as it is the base for the new indices: the second quad
  // has n 4 and gives 6, 7, 5, 6, 5, 4.
  const int n = static_cast<int>(mVertices->size());
  const float c = std::cos(r), s = std::sin(r);
  // The corners have y up while the quad's y runs down, hence the subtraction. At (10, 20) with
  // scale 2 and no rotation, corner (5, -5) becomes (20, -30).
  for (const Vector3& v : quad.vertices())
    mVertices->push_back(Vector3{x + c * sx * v.x + s * sy * v.y, c * sy * v.y - s * sx * v.x - y, v.z});
  for (int index : Quad::triangles()) mTriangles->push_back(index + n);
  if (!mIgnoreColors) {
    const auto& colors = quad.colors();
    mColors->insert(mColors->end(), colors.begin(), colors.end());
  }
  if (mAutoUpdate) updateMesh();
}

const QuadBatch::MaterialPtr& QuadBatch::getMaterial() {
  Stage* stage = Stage::globalStage;
  // Stencil mode is tested first and ignores the texture. A textured batch gets its material from
  // the texture, so it needs no stage in the other modes.
  if (mDrawMode == DRAW_MODE_STENCIL)
    return stage != nullptr ? stage->maskMaterialManager().getMaterialForMaskID(mBlendMode, mMaskId) : sNone;
  if (textures::LumenTexture* root = texture()) {
    if (mDrawMode == DRAW_MODE_MASK) return root->getSharedMaterialForMaskID(mBlendMode, mMaskId);
    return root->getSharedMaterial(mBlendMode);
  }
  if (stage == nullptr) return sNone;
  if (mDrawMode == DRAW_MODE_MASK) return stage->quadMaterialManager().getMaterialForMaskID(mBlendMode, mMaskId);
  return stage->quadMaterialManager().getSharedMaterial(mBlendMode);
}

void QuadBatch::updateMesh() {
  if (mDisposed) return;
  // Chosen anew each time, since an added quad may have brought another texture.
  mMaterial = getMaterial();
  mRenderer->setSharedMaterial(mMaterial);
  // Cleared first so that old triangles never refer to a shorter vertex array.
  mMesh->clear();
  mMesh->setVertices(*mVertices);
  mMesh->setUVs(*mUV);
  mMesh->setTriangles(*mTriangles);
  if (!mIgnoreColors) mMesh->setColors(*mColors);
}

void QuadBatch::updateDrawMode() {
  if (!mDisposed) mRenderer->setSharedMaterial(getMaterial());
}

void QuadBatch::UpdateColor() {
  if (mDisposed) return;
  // At full opacity the block is removed; at 0.5 _Color becomes (1, 1, 1, 0.5) without rewriting
  // the mesh.
  if (mRealAlpha >= 1) {
    mRenderer->setPropertyBlock(nullptr);
    return;
  }
  sWhite.a = mRealAlpha;
  host::engine::MaterialPropertyBlock& block = Helpers::propertyBlock();
  block.setColor("_Color", sWhite);
  mRenderer->setPropertyBlock(&block);
}

foundation::geom::Rectangle& QuadBatch::getBounds(DisplayObject* targetSpace, foundation::geom::Rectangle& result) {
  if (mMesh->vertexCount() > 0) {
    if (targetSpace == this)
      meshBoundsToRectabgle(*mMesh, result);
    else
      rendererBoundsToTargetRectabgle(*mRenderer, targetSpace, result);
    return result;
  }
  // An empty batch gives a rectangle of zero size at its own position, in world space when the
  // target is null, with y flipped to run down.
  Vector3 p = mTransform->position();
  if (targetSpace != nullptr) p = targetSpace->sceneTransform().inverseTransformPoint(p);
  result.setTo(p.x, -p.y, 0, 0);
  return result;
}

Vector3 QuadBatch::RotatePointAroundPivot(const Vector3& point, const Vector3& pivot, const Vector3& angles) {
  // Rotation from Euler degrees, z then x then y as the engine composes them.
  const float d2r = 0.017453292f;
  // The order of the turns matters: (1, 0, 0) about a zero pivot with angles (90, 0, 90) goes to
  // (0, 1, 0) and then (0, 0, 1), whereas x before z would end at (0, 1, 0).
  Vector3 p = point - pivot;
  const float cz = std::cos(angles.z * d2r), sz = std::sin(angles.z * d2r);
  p = Vector3{p.x * cz - p.y * sz, p.x * sz + p.y * cz, p.z};
  const float cx = std::cos(angles.x * d2r), sx = std::sin(angles.x * d2r);
  p = Vector3{p.x, p.y * cx - p.z * sx, p.y * sx + p.z * cx};
  const float cy = std::cos(angles.y * d2r), sy = std::sin(angles.y * d2r);
  p = Vector3{p.x * cy + p.z * sy, p.y, -p.x * sy + p.z * cy};
  return pivot + p;
}

}  // namespace lumen::display
