#include "vantrel/tutorial/TutorialViewBlocker.h"

#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/display/QuadBatch.h"

namespace vantrel::tutorial {

using foundation::geom::Point;

namespace {

// What lies at a global point under the object, asked at that point: the
// containers' own test asks at the stage's current touch, which the board's
// question about any point is not.
lumen::display::DisplayObject* hitAt(lumen::display::DisplayObject* object, const Point& global, bool forTouch) {
  if (forTouch && (!object->visible() || !object->touchable)) return nullptr;
  auto* container = dynamic_cast<lumen::display::DisplayObjectContainer*>(object);
  if (!container) return object->hitTest(object->globalToLocal(global), forTouch);
  for (int i = container->numChildren(); i-- > 0;)
    if (auto* hit = hitAt(container->getChildAt(i), global, forTouch)) return container->touchGroup && forTouch ? container : hit;
  return nullptr;
}

}  // namespace

using foundation::geom::Rectangle;
using lumen::display::DisplayObject;

TutorialViewBlocker::TutorialViewBlocker() { name("TutorialViewBlocker"); }

DisplayObject* TutorialViewBlocker::hitTest(const Point& localPoint, bool forTouch) {
  if (forTouch && (!visible() || !touchable)) return nullptr;
  flush();
  _helperPoint = localPoint;
  const Point global = localToGlobal(_helperPoint);
  if (_skip && hitAt(_skip, global, forTouch)) return nullptr;
  for (const Rectangle& hole : _targeted)
    if (hole.contains(_helperPoint.x, _helperPoint.y)) return nullptr;
  for (int i = numChildren(); i-- > 0;)
    if (DisplayObject* hit = hitAt(getChildAt(i), global, forTouch)) return touchGroup ? this : hit;
  return nullptr;
}

void TutorialViewBlocker::addTargetedRect(const Rectangle& rectangle) {
  _targeted.push_back(rectangle);
  touchGroup = true;
}

void TutorialViewBlocker::reset() {
  if (_quadBatch) _quadBatch->reset();
  if (_imageBatch) _imageBatch->reset();
  // An emptied batch must draw nothing from the next frame on.
  _pending = true;
  invalidate();
  _targeted = {};
  _quads = 0;
  _images = 0;
}

namespace {

// Stamps collect in the batch's lists; the mesh is written once per frame,
// not once per stamp, so a grid of thousands of squares stays linear.
std::shared_ptr<lumen::display::QuadBatch> deferredBatch(TutorialViewBlocker& blocker) {
  auto batch = std::make_shared<lumen::display::QuadBatch>();
  batch->beginUpdate();
  blocker.addChild(batch);
  return batch;
}

}  // namespace

void TutorialViewBlocker::addQuad(lumen::display::Quad& quad) {
  if (!_quadBatch) _quadBatch = deferredBatch(*this);
  _quadBatch->addQuad(quad);
  ++_quads;
  _pending = true;
  invalidate();
}

void TutorialViewBlocker::addImage(lumen::display::Image& image) {
  if (!_imageBatch) _imageBatch = deferredBatch(*this);
  _imageBatch->addImage(image);
  ++_images;
  _pending = true;
  invalidate();
}

void TutorialViewBlocker::redraw() {
  Sprite::redraw();
  flush();
}

void TutorialViewBlocker::flush() {
  if (!_pending) return;
  _pending = false;
  for (auto* batch : {_quadBatch.get(), _imageBatch.get()})
    if (batch) {
      batch->endUpdate();
      batch->beginUpdate();
    }
}

}  // namespace vantrel::tutorial
