/*
 * Takes a snapshot of the watched display object on each update() and leaves the last values in
 * place once that object is gone.
 */
#include "display/DisplayObjectDebugger.h"

#include "display/display/DisplayObject.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"

foundation::geom::Rectangle DisplayObjectDebugger::sHelperRect;

void DisplayObjectDebugger::setDisplayObject(const std::shared_ptr<lumen::display::DisplayObject>& displayObject) {
  mDp = displayObject;
}

void DisplayObjectDebugger::update() {
  const std::shared_ptr<lumen::display::DisplayObject> dp = mDp.lock();
  if (!dp) return;
  drawIndex = dp->drawIndex();
  layerID = dp->sortingLayer();
  alpha = dp->alpha();
  realAlpha = dp->realAlpha();
  drawMode = dp->drawMode();
  maskId = dp->maskId();
  touchable = dp->touchable;
  lumen::display::DisplayObject* space = nullptr;
  // The first flag set wins, in the order nullBounds, thisBounds, stageBounds; with none set the
  // parent's space is used.
  if (nullBounds)
    space = nullptr;
  else if (thisBounds)
    space = dp.get();
  else if (stageBounds)
    space = dp->stage();
  else
    space = dp->parent();
  // getBounds() gets the static scratch rectangle to fill; the assignment keeps a copy.
  bounds = dp->getBounds(space, sHelperRect);
  if (auto* field = dynamic_cast<lumen::text::TextField*>(dp.get())) text = field->text();
}
