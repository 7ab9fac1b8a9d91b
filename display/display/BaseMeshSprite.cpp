/*
 * Connects a display object to an engine mesh, filter and renderer that the constructor creates.
 * Texture, blend mode and draw mode pick a shared material, while sorting layer, draw index and
 * alpha go to the renderer directly. Once the sprite is disposed, these setters leave the renderer
 * alone.
 */
#include "display/display/BaseMeshSprite.h"

#include "display/display/Helpers.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/TextureAtlas.h"
#include "host/engine/Color.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Transform.h"

namespace lumen::display {

namespace {
// getMaterial() returns a reference, so the case without a texture needs an object that outlives
// the call.
const BaseMeshSprite::MaterialPtr sNoMaterial;
}

BaseMeshSprite::BaseMeshSprite() {
  mFilter = mSceneObject->addComponent<host::engine::MeshFilter>();
  mRenderer = mSceneObject->addComponent<host::engine::MeshRenderer>();
  mMesh = host::engine::Mesh::create();
  mFilter->setMesh(mMesh);
}

BaseMeshSprite::~BaseMeshSprite() = default;

void BaseMeshSprite::initTexture(const textures::TextureAtlas& textureAtlas) {
  mTexture = textureAtlas.texture();
  updateMaterial();
}

void BaseMeshSprite::updateMaterial() {
  // Until initTexture() has supplied a texture there is no material to pick.
  if (!mTexture || mDisposed) return;
  if (mDrawMode == DRAW_MODE_MASK)
    mRenderer->setSharedMaterial(mTexture->getSharedMaterialForMaskID(mBlendMode, mMaskId));
  else
    mRenderer->setSharedMaterial(mTexture->getSharedMaterial(mBlendMode));
}

void BaseMeshSprite::updateDrawMode() { updateMaterial(); }

const BaseMeshSprite::MaterialPtr& BaseMeshSprite::getMaterial() const {
  return mTexture ? mTexture->getSharedMaterial(mBlendMode) : sNoMaterial;
}

void BaseMeshSprite::sortingLayer(int value) {
  mLayer = value;
  if (!mDisposed) mRenderer->setSortingLayerID(value);
}

void BaseMeshSprite::UpdateDrawIndex() {
  if (!mDisposed) mRenderer->setSortingOrder(mDrawIndex);
}

void BaseMeshSprite::UpdateColor() {
  if (mDisposed) return;
  if (mRealAlpha < 0.001f) {
    mRenderer->setEnabled(false);
    return;
  }
  mRenderer->setEnabled(true);
  const float a = mRealAlpha * mAlpha;
  // Above 0.98 counts as opaque and drops the override; factors of 0.5 and 0.5 set a white _Color
  // with alpha 0.25.
  if (a > 0.98f) {
    mRenderer->setPropertyBlock(nullptr);
  } else {
    host::engine::MaterialPropertyBlock& block = Helpers::propertyBlock();
    // The block comes by reference from Helpers, so values left in it are wiped first.
    block.clear();
    block.setColor("_Color", host::engine::Color{1, 1, 1, a});
    mRenderer->setPropertyBlock(&block);
  }
}

foundation::geom::Rectangle& BaseMeshSprite::getBounds(DisplayObject* targetSpace, foundation::geom::Rectangle& result) {
  DisplayObject* space = targetSpace != nullptr ? targetSpace : this;
  const host::engine::Bounds world = mRenderer->bounds();
  const host::engine::Vector3 lo = space->sceneTransform().inverseTransformPoint(world.min);
  const host::engine::Vector3 hi = space->sceneTransform().inverseTransformPoint(world.max);
  // Flips y: corners (1, 2) and (4, 6) give x 1, y -6, width 3 and height 4, so the top edge is
  // the negated upper y.
  result.setTo(lo.x, -hi.y, hi.x - lo.x, hi.y - lo.y);
  return result;
}

void BaseMeshSprite::dispose() {
  // The sprite created this mesh and destroys it itself, before the base class does its own
  // teardown.
  if (mMesh) mMesh->destroy();
  DisplayObject::dispose();
}

}  // namespace lumen::display
