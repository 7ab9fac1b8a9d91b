#pragma once
#include <memory>
#include <string>
#include <vector>

#include "display/display/DisplayObject.h"

namespace lumen::events {
class Event;
}

namespace lumen::display {

// An ordered list of children, back to front, whose order becomes the draw
// order: every renderer's sorting order is its pre-order draw index inside
// the nearest layer.
class DisplayObjectContainer : public DisplayObject {
 public:
  using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

  DisplayObjectContainer();
  ~DisplayObjectContainer() override;

  void sortingLayer(int value) override;
  int sortingLayer() const override { return mLayer; }
  void dispose() override;
  void parentChanged() override;
  void updateClipping(int maskId) override;
  void UpdateColor() override;
  void UpdateDrawIndex() override;
  void maskMode(int maskId) override;
  DisplayObject* hitTest(const foundation::geom::Point& localPoint, bool forTouch = false) override;
  foundation::geom::Rectangle& getBounds(DisplayObject* targetSpace, foundation::geom::Rectangle& result) override;
  using DisplayObject::getBounds;
  void alignPivot(const char* hAlign = "center", const char* vAlign = "center") override;
  DisplayObject* getObjectUnderPoint(const foundation::geom::Point& globalPoint) override;

  virtual DisplayObject* addChild(const DisplayObjectPtr& child);
  virtual DisplayObjectPtr removeChild(DisplayObject* child, bool dispose = false);
  virtual void invalidateZOrder();
  virtual void updateSortingOrder();

  DisplayObject* addChildAt(const DisplayObjectPtr& child, int index);
  DisplayObjectPtr removeChildAt(int index, bool dispose = false);
  void removeChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);
  // Negative counts from the end; "Invalid child index" when still outside.
  DisplayObject* getChildAt(int index) const;
  DisplayObjectPtr getChildPtrAt(int index) const;
  int getChildIndex(const DisplayObject* child) const;
  DisplayObject* getChildByName(const std::string& name) const;
  bool contains(const DisplayObject* object) const;
  void setChildIndex(DisplayObject* child, int index);
  // Plain dispatch to this container and every descendant (bubbling events refused).
  void broadcastEvent(events::Event* event);

  int numChildren() const { return static_cast<int>(mChildren.size()); }
  bool treeSortingEnabled() const { return mTreeSortingEnabled; }
  void treeSortingEnabled(bool value) { mTreeSortingEnabled = value; }
  bool batchText() const { return mBatchText; }
  void enableTextBatch(bool value) { mBatchText = value; }
  const std::vector<DisplayObjectPtr>& children() const { return mChildren; }
  // Room for this many children here and in the scene tree, for a container
  // whose first children come in the middle of play.
  void reserveChildren(std::size_t count);

  bool touchGroup = false;

 protected:
  std::vector<DisplayObjectPtr> mChildren;
  bool mTreeSortingEnabled = true;
  bool mBatchText = false;
};

}  // namespace lumen::display
