#pragma once
#include <memory>
#include <string>
#include <vector>

#include "display/events/Event.h"

namespace lumen::events {

class Touch;

// A "touch" event: the touches of one pointer event.
class TouchEvent : public Event {
 public:
  static constexpr const char* TOUCH = "touch";
  using TouchList = std::vector<std::shared_ptr<Touch>>;

  TouchEvent(std::string type, TouchList touches = {}, bool shiftKey = false, bool ctrlKey = false,
             bool bubbles = true);

  // A copy of the list.
  TouchList touches() const { return mTouches; }
  void touches(const TouchList& value);
  // Without copying, for the stage's reused list.
  const TouchList& touchList() const { return mTouches; }

  double timestamp() const { return mTimestamp; }
  bool shiftKey() const { return mShiftKey; }
  bool ctrlKey() const { return mCtrlKey; }

  // Touches of the given phase (any phase when null) touching target.
  std::vector<Touch*>& getTouches(const EventDispatcher* target, const char* phase, std::vector<Touch*>& result) const;
  std::vector<Touch*> getTouches(const EventDispatcher* target, const char* phase = nullptr) const {
    std::vector<Touch*> result;
    getTouches(target, phase, result);
    return result;
  }
  // id < 0: the first match.
  Touch* getTouch(const EventDispatcher* target, const char* phase = nullptr, int id = -1) const;

  void clear() { mStopsPropagation = mStopsImmediatePropagation = false; }

 private:
  bool mShiftKey, mCtrlKey;
  double mTimestamp = -1;
  TouchList mTouches;
};

}  // namespace lumen::events
