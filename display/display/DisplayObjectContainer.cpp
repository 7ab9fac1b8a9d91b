/*
 * Keeps an ordered child list and derives drawing, hit testing and bounds from it. Adding or
 * moving a child changes the list first and then asks for new draw indices, either up the parent
 * chain or on the spot. Numbering walks the tree in pre-order through the shared counter
 * Stage::CURRENT_Z, while hit tests walk the list backwards so that the frontmost child wins.
 * Parent pointers and lists must agree: removal, contains and event collection depend on it.
 */
#include "display/display/DisplayObjectContainer.h"

#include <algorithm>
#include <limits>

#include "display/core/RenderSupport.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "foundation/errors/ArgumentError.h"
#include "foundation/errors/Error.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Transform.h"

namespace lumen::display {

using foundation::geom::Point;
using foundation::geom::Rectangle;

DisplayObjectContainer::DisplayObjectContainer() = default;

// Children may outlive the container through other shared pointers, so their back pointers are
// cleared before the list goes away.
DisplayObjectContainer::~DisplayObjectContainer() {
  for (auto& child : mChildren)
    if (child) child->mParent = nullptr;
}

void DisplayObjectContainer::sortingLayer(int value) {
  mLayer = value;
  for (auto& child : mChildren) child->sortingLayer(value);
}

// Runs from the last child to the first. A child still sees its parent during its own dispose, and
// the container's base part is disposed last, once the list is empty.
void DisplayObjectContainer::dispose() {
  for (std::size_t i = mChildren.size(); i-- > 0;) {
    // Kept alive while it disposes (its listeners may drop the last owner).
    DisplayObjectPtr child = mChildren[i];
    child->dispose();
    child->mParent = nullptr;
  }
  mChildren.clear();
  DisplayObject::dispose();
}

void DisplayObjectContainer::parentChanged() {
  for (auto& child : mChildren) child->parentChanged();
}

void DisplayObjectContainer::updateClipping(int maskId) {
  DisplayObject::updateClipping(maskId);
  // Draw roots are skipped together with their subtrees, since the recursion goes through the
  // child's own override.
  for (auto& child : mChildren)
    if (!child->mDrawRoot) child->updateClipping(maskId);
}

void DisplayObjectContainer::maskMode(int maskId) {
  DisplayObject::maskMode(maskId);
  for (auto& child : mChildren)
    if (!child->mDrawRoot) child->maskMode(maskId);
}

void DisplayObjectContainer::UpdateColor() {
  for (auto& child : mChildren) child->updateAlphaInternal(mRealAlpha);
}

void DisplayObjectContainer::UpdateDrawIndex() { updateSortingOrder(); }

// Numbers the subtree in pre-order. With this container at 5 and children A (a leaf), B (a
// container of two leaves) and C, A gets 6, B 7, its leaves 8 and 9, and C 10. The counter is
// shared, so a nested container leaves it where the next sibling has to go on.
void DisplayObjectContainer::updateSortingOrder() {
  core::RenderSupport* support = core::RenderSupport::instance();
  // Decided once, so that start and end of the batch stay paired whatever happens to the flag
  // during the walk.
  const bool batch = mBatchText && support != nullptr;
  if (batch) support->startTextBatch();
  Stage::CURRENT_Z = mDrawIndex;
  for (std::size_t i = 0; i < mChildren.size(); ++i) {
    DisplayObject* child = mChildren[i].get();
    child->mDrawIndex = ++Stage::CURRENT_Z;
    child->UpdateDrawIndex();
  }
  // Leaves a gap after a container that sorts itself. It can later renumber alone, with up to 32
  // more descendants, before its indices reach those of the next sibling.
  if (!mTreeSortingEnabled) Stage::CURRENT_Z += 32;
  if (batch) support->endTextBatch();
}

// Only carries the request upwards and numbers nothing itself. The climb ends at a container
// without a parent, at one with tree sorting off, or at an override that handles it.
void DisplayObjectContainer::invalidateZOrder() {
  if (mTreeSortingEnabled && mParent != nullptr) mParent->invalidateZOrder();
}

void DisplayObjectContainer::reserveChildren(std::size_t count) {
  mChildren.reserve(count);
  sceneTransform().reserveChildren(count);
}

DisplayObject* DisplayObjectContainer::addChild(const DisplayObjectPtr& child) { return addChildAt(child, -1); }

// The child leaves its old list before the index is applied. If it was already here, the index
// therefore counts in the shortened list: moving A to 1 in A, B, C gives B, A, C. A null child is
// ignored.
DisplayObject* DisplayObjectContainer::addChildAt(const DisplayObjectPtr& childIn, int index) {
  DisplayObjectPtr child = childIn;  // the caller's pointer may live in a list we change
  if (!child) return nullptr;
  if (DisplayObjectContainer* old = child->mParent) {
    auto& list = old->mChildren;
    auto it = std::find(list.begin(), list.end(), child);
    if (it != list.end()) list.erase(it);
  }
  child->SetParent(this);
  if (index < 0 || index >= static_cast<int>(mChildren.size())) {
    const bool append = index < 0;
    mChildren.push_back(child);
    // The size is read after the push: appending to a container at index 10 that held two children
    // gives 13. This counts direct children only; the next updateSortingOrder run replaces it with
    // the pre-order number.
    child->mDrawIndex = mDrawIndex + (append ? static_cast<int>(mChildren.size()) : index);
  } else {
    mChildren.insert(mChildren.begin() + index, child);
    child->mDrawIndex = mDrawIndex + index;
  }
  child->UpdateDrawIndex();
  invalidateZOrder();
  return child.get();
}

// Returns null when the object is not a child of this container. Otherwise the returned pointer
// keeps it alive, also through SetParent and dispose. Remaining children keep their draw indices,
// as a gap does not change their relative order.
DisplayObjectContainer::DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
  if (child == nullptr || child->mParent != this) return nullptr;
  auto it = std::find_if(mChildren.begin(), mChildren.end(), [child](const DisplayObjectPtr& c) { return c.get() == child; });
  if (it == mChildren.end()) return nullptr;
  DisplayObjectPtr keep = *it;
  child->SetParent(nullptr);
  // Searched again because SetParent is virtual and may have altered the list, which would make
  // the earlier iterator invalid.
  it = std::find(mChildren.begin(), mChildren.end(), keep);
  if (it != mChildren.end()) mChildren.erase(it);
  if (dispose) child->dispose();
  return keep;
}

DisplayObjectContainer::DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index, bool dispose) {
  if (index < 0 || index >= static_cast<int>(mChildren.size())) return nullptr;
  return removeChild(mChildren[index].get(), dispose);
}

// Both ends are inclusive, and a negative or too large end means the last child: with five
// children, 1 and 3 remove three, while the defaults remove all. On an empty list the end becomes
// -1, lies before the start, and nothing happens.
void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex, bool dispose) {
  const int count = static_cast<int>(mChildren.size());
  if (endIndex < 0 || endIndex >= count) endIndex = count - 1;
  if (beginIndex < 0 || beginIndex > endIndex) return;
  std::vector<DisplayObjectPtr> removed(mChildren.begin() + beginIndex, mChildren.begin() + endIndex + 1);
  for (std::size_t i = removed.size(); i-- > 0;) {
    removed[i]->SetParent(nullptr);
    if (dispose) removed[i]->dispose();
  }
  mChildren.erase(mChildren.begin() + beginIndex, mChildren.begin() + endIndex + 1);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const { return getChildPtrAt(index).get(); }

DisplayObjectContainer::DisplayObjectPtr DisplayObjectContainer::getChildPtrAt(int index) const {
  const int count = static_cast<int>(mChildren.size());
  // With four children, -1 becomes 3, while -5 becomes -1 and throws.
  if (index < 0) index += count;
  if (index < 0 || index >= count) throw foundation::errors::Error("Invalid child index");
  return mChildren[index];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < mChildren.size(); ++i)
    if (mChildren[i].get() == child) return static_cast<int>(i);
  return -1;
}

DisplayObject* DisplayObjectContainer::getChildByName(const std::string& name) const {
  for (const auto& child : mChildren)
    if (child->name() == name) return child.get();
  return nullptr;
}

// Climbs from the object to the root, so the cost follows its depth and not the size of this tree.
// The container counts as containing itself; null gives false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  for (const DisplayObject* current = object; current != nullptr; current = current->mParent)
    if (current == this) return true;
  return false;
}

// The index refers to the list without the child: moving B to 2 in A, B, C, D gives A, C, B, D. An
// index outside that list moves it to the end, and an object that is no child is ignored.
void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
  const int old = getChildIndex(child);
  if (old < 0) return;
  DisplayObjectPtr keep = mChildren[old];
  mChildren.erase(mChildren.begin() + old);
  if (index < 0 || index >= static_cast<int>(mChildren.size()))
    mChildren.push_back(keep);
  else
    mChildren.insert(mChildren.begin() + index, keep);
  // With tree sorting off a request would not climb, so the container renumbers itself from its
  // own mDrawIndex.
  if (mTreeSortingEnabled)
    invalidateZOrder();
  else
    updateSortingOrder();
}

namespace {
using Visit = std::pair<DisplayObject*, std::shared_ptr<foundation::Object>>;
// Pre-order, parent before children. The second half of each pair holds ownership, so the bare
// pointer stays valid if a listener removes the object.
void collect(DisplayObject* object, std::vector<Visit>& out) {
  out.emplace_back(object, object->weak_from_this().lock());
  if (auto* container = dynamic_cast<DisplayObjectContainer*>(object))
    for (const auto& child : container->children()) collect(child.get(), out);
}
}  // namespace

void DisplayObjectContainer::broadcastEvent(events::Event* event) {
  if (event->bubbles())
    throw foundation::errors::ArgumentError("Broadcast of bubbling events is prohibited", "broadcastEvent");
  // Fixed before any listener runs, and kept alive through the walk.
  std::vector<Visit> targets;
  collect(this, targets);
  for (const auto& target : targets) target.first->dispatchEvent(event);
}

DisplayObject* DisplayObjectContainer::hitTest(const Point& localPoint, bool forTouch) {
  if (forTouch && (!mVisible || !touchable)) return nullptr;
  Stage* stage = Stage::globalStage;
  // With a stage present its touch point is used and localPoint is not; localPoint counts only
  // when there is no stage.
  const Point global = stage != nullptr ? stage->globalTouch() : localToGlobal(localPoint);
  for (std::size_t i = mChildren.size(); i-- > 0;) {
    DisplayObject* child = mChildren[i].get();
    if (forTouch && (!child->mVisible || !child->mSceneObject->activeSelf() || !child->touchable)) continue;
    // Converted afresh from the global point for each child, because nested containers overwrite
    // the shared helper.
    child->globalToLocal(global, &sHelperPoint);
    // A touch group answers for its children, but only for touches; other tests get the actual
    // object hit.
    if (DisplayObject* hit = child->hitTest(sHelperPoint, forTouch)) return (forTouch && touchGroup) ? this : hit;
  }
  return nullptr;
}

Rectangle& DisplayObjectContainer::getBounds(DisplayObject* targetSpace, Rectangle& result) {
  if (targetSpace == nullptr) targetSpace = this;
  const std::size_t count = mChildren.size();
  // An empty container still has a place: its own position in the target space, with y turned and
  // size zero.
  if (count == 0) {
    host::engine::Vector3 p = mTransform->position();
    p = targetSpace->sceneTransform().inverseTransformPoint(p);
    result.setTo(p.x, -p.y, 0, 0);
    return result;
  }
  if (count == 1) return mChildren[0]->getBounds(targetSpace, result);
  float minX = std::numeric_limits<float>::max(), minY = minX;
  // Starts at the lowest float, so that bounds lying wholly at negative coordinates still replace
  // it.
  float maxX = -std::numeric_limits<float>::max(), maxY = maxX;
  Rectangle r;
  for (const auto& child : mChildren) {
    child->getBounds(targetSpace, r);
    minX = std::min(minX, r.x);
    minY = std::min(minY, r.y);
    maxX = std::max(maxX, r.right());
    maxY = std::max(maxY, r.bottom());
  }
  result.setTo(minX, minY, maxX - minX, maxY - minY);
  return result;
}

// Shifts the children and leaves the container where it is. With bounds from x 0 and width 100,
// "center" moves each child by -50. A name that is not recognised leaves its axis alone.
void DisplayObjectContainer::alignPivot(const char* hAlign, const char* vAlign) {
  Rectangle b;
  getBounds(this, b);
  const std::string h = hAlign != nullptr ? hAlign : "";
  const std::string v = vAlign != nullptr ? vAlign : "";
  bool moveX = true, moveY = true;
  float dx = 0, dy = 0;
  if (h == "center")
    dx = -(b.x + b.width * 0.5f);
  else if (h == "left")
    dx = -b.x;
  else if (h == "right")
    dx = -(b.x + b.width);
  else
    moveX = false;
  if (v == "center")
    dy = -(b.y + b.height * 0.5f);
  else if (v == "top")
    dy = -b.y;
  else if (v == "bottom")
    dy = -(b.y + b.height);
  else
    moveY = false;
  for (auto& child : mChildren) {
    if (moveX) child->x(child->x() + dx);
    if (moveY) child->y(child->y() + dy);
  }
}

// Passes the global point down unchanged, so conversion is left to the objects below. It checks
// this container's visibility but not its touchable flag, which is tested by the parent.
DisplayObject* DisplayObjectContainer::getObjectUnderPoint(const Point& globalPoint) {
  if (!mVisible) return nullptr;
  for (std::size_t i = mChildren.size(); i-- > 0;) {
    DisplayObject* child = mChildren[i].get();
    if (!child->mVisible || !child->touchable) continue;
    if (DisplayObject* hit = child->getObjectUnderPoint(globalPoint)) return touchGroup ? this : hit;
  }
  return nullptr;
}

}  // namespace lumen::display
