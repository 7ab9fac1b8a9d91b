/*
 * Describes one contact that is updated in place over its life. Each position setter shifts the
 * old coordinate into the previous one, so movement is the difference between the last two values
 * set. The target is watched through a weak pointer and is not kept alive by the touch.
 */
#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObject;
}

namespace lumen::events {

class EventDispatcher;

// One pointer contact in stage coordinates, with the chain of objects it
// touches (its target and the target's ancestors, nearest first).
class Touch : public foundation::Object {
 public:
  explicit Touch(int id);

  // None when the target was freed since.
  display::DisplayObject* target() const;
  // Also collects the chain of ancestors; null empties it when a live target was set.
  void target(display::DisplayObject* value);
  // True for the target itself as well as for each ancestor collected when the target was set.
  bool isTouching(const EventDispatcher* target) const;

  float globalX() const { return mGlobalX; }
  float globalY() const { return mGlobalY; }
  // Call once per update: setting the same value twice makes the previous coordinate equal to the
  // current one, and the movement becomes 0.
  void globalX(float value);
  void globalY(float value);
  float previousGlobalX() const { return mPreviousGlobalX; }
  float previousGlobalY() const { return mPreviousGlobalY; }

  // The space must not be null. The result pointer is optional and the point is returned either
  // way.
  foundation::geom::Point getLocation(display::DisplayObject* space, foundation::geom::Point* result = nullptr) const;
  foundation::geom::Point getPreviousLocation(display::DisplayObject* space,
                                              foundation::geom::Point* result = nullptr) const;
  foundation::geom::Point getMovement(display::DisplayObject* space, foundation::geom::Point* result = nullptr) const;

  std::shared_ptr<Touch> clone() const;

  int id() const { return mID; }
  void id(int value) { mID = value; }
  int tapCount() const { return mTapCount; }
  void tapCount(int value) { mTapCount = value; }
  const std::string& phase() const { return mPhase; }
  void phase(const std::string& value) {
    if (mPhase != value) mPhase = value;
  }
  double timestamp() const { return mTimestamp; }
  void timestamp(double value) { mTimestamp = value; }
  bool cancelled() const { return mCancelled; }
  float pressure() const { return mPressure; }
  float width() const { return mWidth; }
  float height() const { return mHeight; }
  const std::vector<EventDispatcher*>& bubbleChain() const { return mBubbleChain; }

  std::string toString() const { return std::string(); }

 private:
  int mID;
  // NaN marks a coordinate that was never set, which the setters test for; 0 would not do, as it
  // is a valid position.
  float mGlobalX = NAN, mGlobalY = NAN, mPreviousGlobalX = NAN, mPreviousGlobalY = NAN;
  int mTapCount = 0;
  std::string mPhase;
  display::DisplayObject* mTarget = nullptr;
  // Expires when the target is freed, which is how target() knows not to return mTarget.
  std::weak_ptr<foundation::Object> mTargetLife;
  // Seconds; double so that replays keep distinct stamps over long sessions.
  double mTimestamp = 0;
  float mPressure = 1, mWidth = 1, mHeight = 1;
  bool mCancelled = false;
  // Compared only, never followed.
  std::vector<EventDispatcher*> mBubbleChain;
};

}  // namespace lumen::events
