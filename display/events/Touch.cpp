/*
 * Implements the pointer contact: its target with the ancestor chain, its current and previous
 * position, and the conversion of both into an object's coordinates. Setting the target rebuilds
 * the chain, which isTouching then searches.
 */
#include "display/events/Touch.h"

#include <algorithm>

#include "display/display/DisplayObject.h"
#include "display/events/TouchPhase.h"

namespace lumen::events {

Touch::Touch(int id) : mID(id), mPhase(TouchPhase::HOVER) { mBubbleChain.reserve(8); }

// The weak pointer decides whether the plain pointer may still be used, so a target must be owned
// by a shared pointer to be reported at all.
display::DisplayObject* Touch::target() const { return mTargetLife.expired() ? nullptr : mTarget; }

void Touch::target(display::DisplayObject* value) {
  // Setting the same live target again returns here and keeps the chain collected earlier.
  if (value == target()) return;
  mTarget = value;
  mTargetLife = value != nullptr ? value->weak_from_this() : std::weak_ptr<foundation::Object>();
  mBubbleChain.clear();
  for (EventDispatcher* element = value; element != nullptr; element = element->bubbleParent())
    mBubbleChain.push_back(element);
}

bool Touch::isTouching(const EventDispatcher* target) const {
  return std::find(mBubbleChain.begin(), mBubbleChain.end(), target) != mBubbleChain.end();
}

void Touch::globalX(float value) {
  // The first value also becomes the previous one, so a new touch has not moved. Setting 10 and
  // then 25 leaves previous 10 and current 25, a movement of 15.
  mPreviousGlobalX = std::isnan(mGlobalX) ? value : mGlobalX;
  mGlobalX = value;
}

void Touch::globalY(float value) {
  mPreviousGlobalY = std::isnan(mGlobalY) ? value : mGlobalY;
  mGlobalY = value;
}

foundation::geom::Point Touch::getLocation(display::DisplayObject* space, foundation::geom::Point* result) const {
  return space->globalToLocal(foundation::geom::Point(mGlobalX, mGlobalY), result);
}

foundation::geom::Point Touch::getPreviousLocation(display::DisplayObject* space,
                                                   foundation::geom::Point* result) const {
  return space->globalToLocal(foundation::geom::Point(mPreviousGlobalX, mPreviousGlobalY), result);
}

foundation::geom::Point Touch::getMovement(display::DisplayObject* space, foundation::geom::Point* result) const {
  // Both points are converted before subtracting, so the difference is in the units of the given
  // space.
  foundation::geom::Point now = getLocation(space);
  foundation::geom::Point before = getPreviousLocation(space);
  foundation::geom::Point out(now.x - before.x, now.y - before.y);
  if (result != nullptr) *result = out;
  return out;
}

std::shared_ptr<Touch> Touch::clone() const {
  auto copy = std::make_shared<Touch>(mID);
  // Fields are copied directly, since the position setters would overwrite the previous position.
  copy->mGlobalX = mGlobalX;
  copy->mGlobalY = mGlobalY;
  copy->mPreviousGlobalX = mPreviousGlobalX;
  copy->mPreviousGlobalY = mPreviousGlobalY;
  copy->mPhase = mPhase;
  copy->mTapCount = mTapCount;
  copy->mTimestamp = mTimestamp;
  copy->mPressure = mPressure;
  copy->mWidth = mWidth;
  copy->mHeight = mHeight;
  copy->mCancelled = mCancelled;
  // Goes through the setter, so the copy's chain is built from the parents as they are now.
  copy->target(target());
  return copy;
}

}  // namespace lumen::events
