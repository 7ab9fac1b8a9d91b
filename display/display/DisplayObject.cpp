/*
 * Gives each display object its own engine scene object and keeps the two in step. The position,
 * scale and rotation setters store a value in cached local fields and write it to the transform
 * unless the object is disposed. Coordinates here have y pointing down, so y and rotation are
 * negated on the way to the engine. SetParent() passes alpha, layer and mask state from container
 * to child, and subclasses react through virtuals such as UpdateColor() and updateDrawMode().
 * Redraws are queued on the global stage, with mRequiresRedraw marking a queued object.
 */
#include "display/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Stage.h"
#include "display/display/StageMatrixHelper.h"
#include "display/display/TweenKillHook.h"
#include "display/errors/AbstractMethodError.h"
#include "display/filters/FragmentFilter.h"
#include "display/tween/DisplayProperties.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Transform.h"

namespace {
// x, y, scaleX, scaleY, rotation and alpha of every display object tween
// through its own accessors.
[[maybe_unused]] const bool displayTweenProperties =
    tween::registerDisplayProperties<lumen::display::DisplayObject>();
}  // namespace

namespace lumen::display {

using foundation::geom::Point;
using foundation::geom::Rectangle;
using host::engine::Vector3;

// Scratch values shared by all display objects; read a result before another call can overwrite
// it.
foundation::geom::Rectangle DisplayObject::sHelperRect;
foundation::geom::Point DisplayObject::sHelperPoint;

// One helper serves all objects and is built on the first call. Its contents last only until the
// next object uses it.
StageMatrixHelper& DisplayObject::mHelperMatrix() {
  static StageMatrixHelper helper;
  return helper;
}

namespace {
float clamp01(float v) { return v > 1 ? 1 : (v < 0 ? 0 : v); }
}  // namespace

DisplayObject::DisplayObject() : mBlendMode("normal") {
  mSceneObject = host::engine::SceneObject::create();
  mTransform = &mSceneObject->transform();
  mTransform->setParent(Stage::defaultParent);
}

DisplayObject::~DisplayObject() {
  // An object freed while queued must not stay on the redraw list.
  if (mRequiresRedraw && Stage::globalStage != nullptr) Stage::globalStage->removeFromRedraw(this);
  // The scene object may already be gone, through dispose() or the engine, so it is destroyed only
  // if still alive.
  if (mSceneObject && !mSceneObject->destroyed()) mSceneObject->destroy();
}

void DisplayObject::name(std::string value) {
  _name = std::move(value);
  mSceneObject->setName(_name);
}

DisplayObject* DisplayObject::parentObject() const { return mParent; }

events::EventDispatcher* DisplayObject::bubbleParent() const { return mParent; }

// Climbs to the topmost ancestor and gives null when that is not a Stage, that is, while the
// object is detached.
Stage* DisplayObject::stage() {
  DisplayObject* top = this;
  while (top->mParent != nullptr) top = top->mParent;
  return dynamic_cast<Stage*>(top);
}

DisplayObject* DisplayObject::root() {
  // Finds the ancestor, or the object itself, that sits directly under the stage. The stage has no
  // parent, so asking it for its root gives null.
  for (DisplayObject* current = this; current != nullptr; current = current->mParent)
    if (current->mParent != nullptr && dynamic_cast<Stage*>(current->mParent) != nullptr) return current;
  return nullptr;
}

void DisplayObject::drawIndex(int value) {
  mDrawIndex = value;
  UpdateDrawIndex();
}

void DisplayObject::sortingLayer(int value) { mLayer = value; }

void DisplayObject::writeLocalTransform() {
  mTransform->setLocalPosition(mLocalPosition);
  mTransform->setLocalScale(mLocalScale);
  mTransform->setLocalEulerAngles(mLocalRotation);
}

void DisplayObject::x(float value) {
  mLocalPosition.x = value;
  if (!mDisposed) mTransform->setLocalPosition(mLocalPosition);
}

void DisplayObject::y(float value) {
  mLocalPosition.y = -value;
  if (!mDisposed) mTransform->setLocalPosition(mLocalPosition);
}

// Depth scale follows the horizontal scale; scaleY() leaves it alone.
void DisplayObject::scaleX(float value) {
  mLocalScale.x = value;
  mLocalScale.z = value;
  if (!mDisposed) mTransform->setLocalScale(mLocalScale);
}

void DisplayObject::scaleY(float value) {
  mLocalScale.y = value;
  if (!mDisposed) mTransform->setLocalScale(mLocalScale);
}

void DisplayObject::rotation(float radians) {
  // Radians become degrees, with the sign turned because the y axis is flipped: a quarter turn of
  // 1.5708 is written as about -90.
  mLocalRotation.z = radians * -57.29578f;
  if (!mDisposed) mTransform->setLocalEulerAngles(mLocalRotation);
}

void DisplayObject::pivotX(float value) {
  if (value == mPivotX) return;
  mPivotX = value;
  UpdatePivot();
}

void DisplayObject::pivotY(float value) {
  if (value == mPivotY) return;
  mPivotY = value;
  UpdatePivot();
}

float DisplayObject::width() { return getBounds(parentObject(), sHelperRect).width; }

// Scale is reset to 1 to measure the natural width first: with 50 measured, a request for 100 sets
// scaleX to 2. An object of zero width keeps scale 1, which avoids a division by zero; height()
// works alike.
void DisplayObject::width(float value) {
  scaleX(1);
  const float actual = width();
  if (actual != 0) scaleX(value / actual);
}

float DisplayObject::height() { return getBounds(parentObject(), sHelperRect).height; }

void DisplayObject::height(float value) {
  scaleY(1);
  const float actual = height();
  if (actual != 0) scaleY(value / actual);
}

void DisplayObject::visible(bool value) {
  if (value == mVisible) return;
  mVisible = value;
  if (!mDisposed) mSceneObject->setActive(value);
}

void DisplayObject::alpha(float value) {
  if (value == mAlpha) return;
  mAlpha = value;
  // Without a parent only the own alpha is stored; SetParent() works out the effective one later.
  // Under a parent at 0.5, an own alpha of 0.5 gives 0.25.
  if (mParent == nullptr) return;
  const float real = clamp01(mParent->mRealAlpha * value);
  if (real != mRealAlpha) {
    mRealAlpha = real;
    UpdateColor();
  }
}

// Takes the parent's effective alpha as an argument. UpdateColor() runs only on a real change, so
// an unchanged product costs no colour update.
void DisplayObject::updateAlphaInternal(float parentAlpha) {
  const float real = clamp01(mAlpha * parentAlpha);
  if (real != mRealAlpha) {
    mRealAlpha = real;
    UpdateColor();
  }
}

const foundation::geom::Matrix& DisplayObject::transformationMatrix() const { return mHelperMatrix().matrix(); }

// The helper splits the matrix into translation, rotation and scale, which UpdateTransformMatrix()
// must read at once because the helper is shared.
void DisplayObject::transformationMatrix(const foundation::geom::Matrix& matrix) {
  mHelperMatrix().matrix(matrix);
  UpdateTransformMatrix();
}

void DisplayObject::UpdateTransformMatrix() {
  if (mDisposed) return;
  StageMatrixHelper& h = mHelperMatrix();
  mLocalPosition = Vector3{h.translate[0], h.translate[1], h.translate[2]};
  mLocalRotation = Vector3{h.vecRotation[0], h.vecRotation[1], h.vecRotation[2]};
  mLocalScale = Vector3{h.scale[0], h.scale[1], h.scale[2]};
  writeLocalTransform();
}

void DisplayObject::SetParent(DisplayObjectContainer* container) {
  mParent = container;
  if (!mDisposed && mVisible != mSceneObject->activeSelf()) mSceneObject->setActive(mVisible);
  // A detached object moves under the default parent and keeps its effective alpha, layer and mask
  // state until it is attached again.
  if (container == nullptr) {
    if (!mDisposed) mTransform->setParent(Stage::defaultParent);
    return;
  }
  if (!mDisposed) {
    mTransform->setParent(&container->sceneTransform());
    // The cached local values are written again after the change of parent, so that they hold
    // relative to the new container.
    writeLocalTransform();
  }
  const float real = clamp01(container->mRealAlpha * mAlpha);
  if (real != mRealAlpha) {
    mRealAlpha = real;
    UpdateColor();
  }
  parentChanged();
  sortingLayer(container->sortingLayer());
  // A draw root has its own mask or is one, so it must not take over the container's. Other
  // objects join the container's stencil or are clipped by its mask id.
  if (!mDrawRoot) {
    if (container->mDrawMode == DRAW_MODE_STENCIL)
      maskMode(container->mMaskId);
    else
      updateClipping(container->mMaskId);
  }
}

// Mask id 0 means no clipping and selects the regular draw mode.
void DisplayObject::updateClipping(int maskId) {
  mMaskId = maskId;
  mDrawMode = maskId != 0 ? DRAW_MODE_MASK : DRAW_MODE_REGULAR;
  updateDrawMode();
}

void DisplayObject::maskMode(int maskId) {
  mMaskId = maskId;
  mDrawMode = DRAW_MODE_STENCIL;
  updateDrawMode();
}

// An object already drawn as a stencil keeps its id. Otherwise a global stage must exist, since
// the new id is requested from it.
void DisplayObject::makeMask() {
  if (mDrawMode == DRAW_MODE_STENCIL) return;
  mDrawRoot = true;
  mMaskId = Stage::globalStage->requestMask();
  maskMode(mMaskId);
}

void DisplayObject::mask(std::shared_ptr<DisplayObject> value) {
  DisplayObject* current = mask();
  if (value.get() == current) return;
  if (current != nullptr) current->maskMode(0);
  if (value) {
    // The mask gets its id first, as the clipping of this object depends on it. Marking this
    // object as a draw root then keeps SetParent() from replacing that id.
    value->makeMask();
    updateClipping(value->mMaskId);
    mDrawRoot = true;
  } else {
    updateClipping(0);
    mDrawRoot = false;
  }
  mMask = value;
}

void DisplayObject::blendMode(const char* value) {
  if (value == nullptr || mBlendMode == value) return;
  mBlendMode = value;
  updateDrawMode();
}

// The flag keeps an object from being queued twice. Without a stage it stays unset, so a later
// call can still queue the object.
void DisplayObject::invalidate() {
  if (mRequiresRedraw) return;
  Stage* stage = Stage::globalStage;
  if (stage == nullptr) return;
  mRequiresRedraw = true;
  stage->onRedraw.push_back(this);
}

// An override must clear the flag too, or invalidate() would ignore every later request.
void DisplayObject::redraw() { mRequiresRedraw = false; }

void DisplayObject::forceRedraw() {
  if (!mRequiresRedraw) return;
  // Taken off the queue before drawing, so the stage does not redraw the object a second time.
  if (Stage::globalStage != nullptr) Stage::globalStage->removeFromRedraw(this);
  redraw();
}

// Concrete types must override this: width(), height() and the default hit tests all rely on it.
Rectangle& DisplayObject::getBounds(DisplayObject*, Rectangle&) {
  throw errors::AbstractMethodError("Override getBounds " + typeName(), "DisplayObject");
}

void DisplayObject::alignPivot(const char*, const char*) {}

// Converts the renderer's world bounds into the target's space, or leaves them in world space,
// with y flipped, for a null target.
void DisplayObject::rendererBoundsToTargetRectabgle(host::engine::MeshRenderer& renderer, DisplayObject* targetSpace,
                                                    Rectangle& result) {
  const host::engine::Bounds b = renderer.bounds();
  const Vector3 extent = b.extents();
  // Bounds without any extent give a zero-sized rectangle at the renderer's position.
  if (extent.x == 0 && extent.y == 0 && extent.z == 0) {
    Vector3 p = renderer.transform().position();
    if (targetSpace != nullptr) p = targetSpace->mTransform->inverseTransformPoint(p);
    result.setTo(p.x, -p.y, 0, 0);
    return;
  }
  Vector3 mn = b.min, mx = b.max;
  if (targetSpace != nullptr) {
    mn = targetSpace->mTransform->inverseTransformPoint(mn);
    mx = targetSpace->mTransform->inverseTransformPoint(mx);
  }
  float w = mx.x - mn.x;
  float h = mx.y - mn.y;
  // A mirrored target swaps the corners. With x from 10 to 4, w is -6, so the left edge moves to 4
  // and w becomes 6; the y branch does the same for the upper edge.
  if (w < 0) {
    mn.x += w;
    w = -w;
  }
  if (h < 0) {
    mx.y -= h;
    h = -h;
  }
  // The top is the largest engine y, negated: y from 2 to 5 gives top -5 and height 3.
  result.setTo(mn.x, -mx.y, w, h);
}

void DisplayObject::meshBoundsToRectabgle(const host::engine::Mesh& mesh, Rectangle& result) {
  const host::engine::Bounds& b = mesh.bounds();
  result.setTo(b.min.x, -b.max.y, b.max.x - b.min.x, b.max.y - b.min.y);
}

DisplayObject* DisplayObject::hitTest(const Point& localPoint, bool forTouch) {
  if (forTouch && (!mVisible || !touchable)) return nullptr;
  // Bounds are taken in the object's own space to match localPoint; getObjectUnderPoint() uses
  // stage space for a global one.
  return getBounds(this, sHelperRect).containsPoint(localPoint) ? this : nullptr;
}

DisplayObject* DisplayObject::getObjectUnderPoint(const Point& globalPoint) {
  return getBounds(stage(), sHelperRect).containsPoint(globalPoint) ? this : nullptr;
}

Point DisplayObject::globalToLocal(const Point& globalPoint, Point* result) {
  // y is negated on the way in and again on the way out, as the engine's axis points the other
  // way.
  const Vector3 local = mTransform->inverseTransformPoint(Vector3{globalPoint.x, -globalPoint.y, 0});
  Point out(local.x, -local.y);
  if (result != nullptr) *result = out;
  return out;
}

Point DisplayObject::localToGlobal(const Point& localPoint, Point* result) {
  const Vector3 world = mTransform->transformPoint(Vector3{localPoint.x, -localPoint.y, 0});
  Point out(world.x, -world.y);
  if (result != nullptr) *result = out;
  return out;
}

// With a parent, the container does the removal and receives the dispose flag; without one, the
// object disposes itself if asked.
void DisplayObject::removeFromParent(bool dispose) {
  if (mParent != nullptr) {
    mParent->removeChild(this, dispose);
  } else if (dispose) {
    this->dispose();
  }
}

void DisplayObject::resetToOrigin() {
  if (!mVisible) visible(true);
  if (mAlpha != 1) alpha(1);
  mLocalPosition.x = 0;
  mLocalPosition.y = 0;
  mLocalScale = Vector3{1, 1, 1};
  mLocalRotation.z = 0;
  if (mDisposed) return;
  mTransform->setPositionAndRotation(Vector3{0, 0, mLocalPosition.z}, Vector3{0, 0, 0});
  mTransform->setLocalScale(Vector3{1, 1, 1});
}

void DisplayObject::dispose() {
  // Set first, so that setters called during the steps below no longer touch the transform.
  mDisposed = true;
  // The hook may be unset; when present it is called with this object before its scene object is
  // destroyed.
  if (TweenKiller killer = tweenKiller()) killer(this);
  if (mRequiresRedraw) {
    if (Stage::globalStage != nullptr) Stage::globalStage->removeFromRedraw(this);
    mRequiresRedraw = false;
  }
  removeEventListeners();
  if (mSceneObject && !mSceneObject->destroyed()) mSceneObject->destroy();
}

std::string DisplayObject::typeName() const {
  std::string full = className();
  // Keeps what follows the last dot: "a.b.Button" becomes "Button", and a name without a dot stays
  // whole.
  const auto dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace lumen::display
