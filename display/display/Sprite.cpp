/*
 * Clips a container's subtree by keeping a mask quad in step with mClipRect. The clipRect setter
 * leads to setClipping, which borrows a mask id from the global Stage and creates the quad, or to
 * releaseMask, which returns both. Sorting layer and draw index changes are passed on to the quad
 * by hand because it is not in the child list.
 */
#include "display/display/Sprite.h"

#include "display/display/Quad.h"
#include "display/display/Stage.h"
#include "host/engine/Transform.h"

namespace lumen::display {

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

void Sprite::sortingLayer(int value) {
  DisplayObjectContainer::sortingLayer(value);
  if (mClipMask) mClipMask->sortingLayer(value);
}

void Sprite::dispose() {
  // The base class disposes children, and the mask quad is not one of them, so it is released here
  // first.
  releaseMask();
  DisplayObjectContainer::dispose();
}

void Sprite::resetToOrigin() {
  DisplayObjectContainer::resetToOrigin();
  releaseMask();
}

void Sprite::UpdateDrawIndex() {
  updateSortingOrder();
  // One index below the sprite, so that the mask is drawn before the content it clips.
  if (mClipMask) mClipMask->drawIndex(mDrawIndex - 1);
}

DisplayObject* Sprite::hitTest(const foundation::geom::Point& localPoint, bool forTouch) {
  // Children outside the rectangle cannot be hit. The point is tested in the sprite's local space,
  // the same space the mask quad is placed in.
  if (mClipRect && !mClipRect->containsPoint(localPoint)) return nullptr;
  return DisplayObjectContainer::hitTest(localPoint, forTouch);
}

void Sprite::clipRect(const std::optional<foundation::geom::Rectangle>& value) {
  if (value && mClipRect)
    mClipRect->copyFrom(*value);
  else
    mClipRect = value;
  if (mClipRect) {
    setClipping();
  } else {
    releaseMask();
    updateClipping(0);
  }
}

void Sprite::setClipping() {
  const foundation::geom::Rectangle& r = *mClipRect;
  // A mask that exists is moved and resized, keeping its id, so animating the rectangle does not
  // use up ids.
  if (mClipMask) {
    mClipMask->x(r.x);
    mClipMask->y(r.y);
    mClipMask->setSizeQuad(r.width, r.height);
    return;
  }
  // Needs a live global stage. requestMask may throw, and being called first it leaves the mask
  // fields unchanged in that case.
  mMaskId = Stage::globalStage->requestMask();
  mDrawMode = DRAW_MODE_MASK;
  mDrawRoot = true;
  mClipMask = std::make_shared<Quad>(r.width, r.height, 0);
  mClipMask->name("clipRect");
  mClipMask->x(r.x);
  mClipMask->y(r.y);
  mClipMask->maskMode(mMaskId);
  // Parented under the sprite's transform only: not a child of the list.
  mClipMask->sceneTransform().setParent(mTransform);
  mClipMask->sortingLayer(mLayer);
  mClipMask->drawIndex(mDrawIndex - 1);
  updateClipping(mMaskId);
}

void Sprite::releaseMask() {
  // With the id reset to 0 below, a second call returns here, so dispose after resetToOrigin does
  // not hand the same id back twice.
  if (!mDrawRoot || mMaskId == 0) return;
  if (Stage::globalStage != nullptr) Stage::globalStage->releaseMask(mMaskId);
  if (mClipMask) {
    mClipMask->dispose();
    mClipMask.reset();
  }
  mMaskId = 0;
}

}  // namespace lumen::display
