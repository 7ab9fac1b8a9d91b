/*
 * Holds the state of one display node and the virtual operations that subclasses refine. Position,
 * scale and rotation are kept as local vectors, and their getters answer from these copies instead
 * of asking the engine. State that depends on ancestors, such as layer, real alpha, mask id and
 * draw index, travels downwards: a container calls the virtual hooks on its children, and its own
 * overrides forward them further. Points and bounds use the display list's downward y, so values
 * are converted where they cross to the engine. Containers own children through shared pointers,
 * while the links to parent and mask own nothing.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "display/events/EventDispatcher.h"
#include "foundation/geom/Matrix.h"
#include "foundation/geom/Point.h"
#include "foundation/geom/Rectangle.h"
#include "host/engine/Vector3.h"

namespace host::engine {
class SceneObject;
class Transform;
class MeshRenderer;
class Mesh;
}  // namespace host::engine

namespace lumen::filters {
class FragmentFilter;
}

class StageMatrixHelper;

namespace lumen::display {

class DisplayObjectContainer;
class Stage;

// A node of the display list. It owns one scene object of the engine and
// writes its properties into that object's transform (y and rotation
// negated: the display list's y points down, the engine's up). A node in no
// container hangs under the stage's inactive holder and is not drawn.
class DisplayObject : public events::EventDispatcher {
 public:
  static constexpr int DRAW_MODE_REGULAR = 0;
  static constexpr int DRAW_MODE_MASK = 1;
  static constexpr int DRAW_MODE_STENCIL = 2;
  static constexpr bool DEBUG = false;

  DisplayObject();
  ~DisplayObject() override;

  // --- virtual operations, in slot order ---
  virtual void sortingLayer(int value);
  virtual int sortingLayer() const { return mLayer; }
  virtual void dispose();
  virtual void resetToOrigin();
  virtual void SetParent(DisplayObjectContainer* container);
  virtual float pivotX() const { return mPivotX; }
  virtual void pivotX(float value);
  virtual float pivotY() const { return mPivotY; }
  virtual void pivotY(float value);
  virtual float width();
  virtual void width(float value);
  virtual float height();
  virtual void height(float value);
  virtual float x() const { return mLocalPosition.x; }
  virtual void x(float value);
  // Turns the sign of the stored engine value: a stored y of -20 reads as 20.
  virtual float y() const { return -mLocalPosition.y; }
  virtual void y(float value);
  virtual float scaleX() const { return mLocalScale.x; }
  virtual void scaleX(float value);
  virtual float scaleY() const { return mLocalScale.y; }
  virtual void scaleY(float value);
  // The stored angle is in degrees and the result in radians with the sign turned, so a stored z
  // of -90 gives about 1.571.
  virtual float rotation() const { return mLocalRotation.z * -0.017453292f; }
  virtual void rotation(float radians);
  virtual std::shared_ptr<filters::FragmentFilter> filter() const { return _filter; }
  virtual void filter(std::shared_ptr<filters::FragmentFilter> value) { _filter = std::move(value); }
  virtual float alpha() const { return mAlpha; }
  virtual void alpha(float value);
  virtual const foundation::geom::Matrix& transformationMatrix() const;
  virtual void transformationMatrix(const foundation::geom::Matrix& matrix);
  virtual void UpdatePivot() {}
  // Does nothing on a plain node; a container overrides it to pass the notice on to its children.
  virtual void parentChanged() {}
  virtual void updateClipping(int maskId);
  // Empty for a plain node. A container answers by handing its mRealAlpha to its children, so a
  // container subclass that overrides this without forwarding cuts its subtree off from alpha
  // changes.
  virtual void UpdateColor() {}
  // Containers call this right after writing the child's mDrawIndex, so an override can rely on
  // the new number. A container's override then numbers its own subtree from there.
  virtual void UpdateDrawIndex() {}
  virtual bool visible() const { return mVisible; }
  virtual void visible(bool value);
  virtual void maskMode(int maskId);
  virtual void makeMask();
  virtual void updateDrawMode() {}
  virtual DisplayObject* hitTest(const foundation::geom::Point& localPoint, bool forTouch = false);
  virtual foundation::geom::Point globalToLocal(const foundation::geom::Point& globalPoint,
                                                foundation::geom::Point* result = nullptr);
  // Writes the bounds in targetSpace (null: as each class says) into result.
  virtual foundation::geom::Rectangle& getBounds(DisplayObject* targetSpace, foundation::geom::Rectangle& result);
  virtual void alignPivot(const char* hAlign = "center", const char* vAlign = "center");
  virtual DisplayObject* getObjectUnderPoint(const foundation::geom::Point& globalPoint);
  virtual void redraw();

  // --- the rest ---
  foundation::geom::Rectangle getBounds(DisplayObject* targetSpace) {
    foundation::geom::Rectangle r;
    getBounds(targetSpace, r);
    return r;
  }
  foundation::geom::Rectangle bounds() { return getBounds(parentObject()); }
  foundation::geom::Point localToGlobal(const foundation::geom::Point& localPoint,
                                        foundation::geom::Point* result = nullptr);

  const std::string& name() const { return _name; }
  void name(std::string value);
  host::engine::SceneObject& sceneObject() const { return *mSceneObject; }
  host::engine::Transform& sceneTransform() const { return *mTransform; }

  DisplayObjectContainer* parent() const { return mParent; }
  Stage* stage();
  DisplayObject* root();
  bool disposed() const { return mDisposed; }
  bool useHandCursor() const { return mHandCursor; }
  void useHandCursor(bool value) { mHandCursor = value; }
  int drawIndex() const { return mDrawIndex; }
  void drawIndex(int value);
  int drawMode() const { return mDrawMode; }
  int maskId() const { return mMaskId; }
  bool drawRoot() const { return mDrawRoot; }
  float realAlpha() const { return mRealAlpha; }
  void updateAlphaInternal(float parentAlpha);
  // Gives null once the mask has been destroyed. The result carries no ownership, so it must not
  // be kept longer than the mask's owners live.
  DisplayObject* mask() const { return mMask.lock().get(); }
  void mask(std::shared_ptr<DisplayObject> value);
  const std::string& blendMode() const { return mBlendMode; }
  void blendMode(const char* value);
  void blendMode(const std::string& value) { blendMode(value.c_str()); }
  bool requiresRedraw() const { return mRequiresRedraw; }

  void invalidate();
  void forceRedraw();
  void removeFromParent(bool dispose = false);
  void UpdateTransformMatrix();

  // The short class name ("Quad"), as messages and descriptions show it.
  std::string typeName() const;

  bool isDisplayObject() const override { return true; }
  events::EventDispatcher* bubbleParent() const override;

  bool touchable = true;

  static foundation::geom::Rectangle sHelperRect;
  // Shared scratch: a container's hitTest converts the touch into it for one child after another,
  // so its value does not survive a nested call.
  static foundation::geom::Point sHelperPoint;
  static StageMatrixHelper& mHelperMatrix();

 protected:
  // The container writes mParent and mDrawIndex of its children directly and reads their
  // mDrawRoot.
  friend class DisplayObjectContainer;
  friend class Stage;
  DisplayObject* parentObject() const;
  // Bounds of a renderer (world) in targetSpace (null: world), y down.
  void rendererBoundsToTargetRectabgle(host::engine::MeshRenderer& renderer, DisplayObject* targetSpace,
                                       foundation::geom::Rectangle& result);
  static void meshBoundsToRectabgle(const host::engine::Mesh& mesh, foundation::geom::Rectangle& result);
  void writeLocalTransform();

  std::shared_ptr<host::engine::SceneObject> mSceneObject;
  // Bare pointer beside the owning mSceneObject. sceneTransform() dereferences it unchecked, so it
  // must be set before that is called.
  host::engine::Transform* mTransform = nullptr;
  float mPivotX = 0, mPivotY = 0;
  float mAlpha = 1;
  // What a container passes to its children as parentAlpha, kept apart from mAlpha so that alpha()
  // still reads the node's own setting.
  float mRealAlpha = 1;
  // Engine-side values, with y up and the angle in degrees; the getters convert them on the way
  // out.
  host::engine::Vector3 mLocalPosition{0, 0, 0};
  host::engine::Vector3 mLocalScale{1, 1, 1};
  host::engine::Vector3 mLocalRotation{0, 0, 0};
  bool mVisible = true;
  // Not an owner. The container clears it when it is destroyed or disposed, so a child kept alive
  // elsewhere is not left pointing at a dead parent.
  DisplayObjectContainer* mParent = nullptr;
  int mDrawIndex = 0;
  bool mHandCursor = false;
  bool mDisposed = false;
  // Not an owner: a mask is often a child of the object it clips.
  std::weak_ptr<DisplayObject> mMask;
  int mMaskId = 0;
  int mDrawMode = DRAW_MODE_REGULAR;
  // A child with this set is passed over when its container forwards updateClipping or maskMode,
  // so clipping from above does not reach it by that path.
  bool mDrawRoot = false;
  std::string mBlendMode;
  std::shared_ptr<filters::FragmentFilter> _filter;
  std::string _name;
  int mLayer = 0;
  bool mRequiresRedraw = false;
};

}  // namespace lumen::display
