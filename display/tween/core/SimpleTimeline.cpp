#include "display/tween/core/SimpleTimeline.h"

#include <limits>

namespace tween::core {

SimpleTimeline::SimpleTimeline(Token t, AnimationVarsPtr v) : Animation(t, 0, std::move(v)) {
  autoRemoveChildren = true;
  smoothChildTiming = true;
}

SimpleTimeline::~SimpleTimeline() {
  // Nothing renders a timeline that is being freed, so its children go now.
  Animation* child = _first;
  _first = _last = nullptr;
  ++waitChanges;
  while (child) {
    Animation* next = child->_next;
    child->timeline = nullptr;
    child->_next = child->_prev = nullptr;
    std::shared_ptr<Animation> hold = std::move(child->_listHold);
    child = next;
  }
}

void SimpleTimeline::render(float time, bool suppressEvents, bool force) {
  float due = 0;
  renderLooking(time, suppressEvents, force, due);
}

bool SimpleTimeline::renderLooking(float time, bool suppressEvents, bool force, float& due) {
  _rawPrevTime = _time = _totalTime = time;
  bool none = true;
  due = std::numeric_limits<float>::infinity();
  Animation* child = _first;
  while (child) {
    Animation* next = child->_next;  // the child may leave the list while it renders
    if (child->_active || (time >= child->_startTime && !child->_paused)) {
#if defined(M3_TWEEN_WAIT_CHECK) || defined(M3_TWEEN_STEP_CHECK)
      ++childRenders;
#endif
      none = false;
      if (!child->_reversed) {
        child->render((time - child->_startTime) * child->_timeScale, suppressEvents, force);
      } else {
        const float total = child->_dirty ? child->getTotalDuration() : child->_totalDuration;
        child->render(total - (time - child->_startTime) * child->_timeScale, suppressEvents, force);
      }
    } else if (!child->_paused && child->_startTime < due) {
      due = child->_startTime;
    }
    child = next;
  }
  return none;
}

SimpleTimeline& SimpleTimeline::insert(const AnimationPtr& child, float position) { return add(child, position); }

SimpleTimeline& SimpleTimeline::add(const AnimationPtr& child, float position) {
  return addStagger(child, position, "normal", 0);
}

SimpleTimeline& SimpleTimeline::addStagger(const AnimationPtr& child, float position, const std::string&, float) {
  if (!child) return *this;
  child->_startTime = child->_delay + position;
  if (child->_paused && child->_timeline != this)
    child->_pauseTime = child->_startTime + (rawTime() - child->_startTime) / child->_timeScale;
  if (child->timeline) child->timeline->_remove(child.get(), true);
  child->_setParent(this);
  child->timeline = this;
  if (child->_gc) child->_enabled(true, true);
  child->_listHold = child;
  Animation* prev = _last;
  if (_sortChildren) {
    const float st = child->_startTime;
    while (prev && prev->_startTime > st) prev = prev->_prev;
  }
  if (prev) {
    child->_next = prev->_next;
    prev->_next = child.get();
  } else {
    child->_next = _first;
    _first = child.get();
  }
  if (child->_next)
    child->_next->_prev = child.get();
  else
    _last = child.get();
  child->_prev = prev;
  ++waitChanges;
  if (parent()) _uncache(true);
  return *this;
}

void SimpleTimeline::_unlink(Animation* child) {
  ++waitChanges;
  if (child->_prev)
    child->_prev->_next = child->_next;
  else if (_first == child)
    _first = child->_next;
  if (child->_next)
    child->_next->_prev = child->_prev;
  else if (_last == child)
    _last = child->_prev;
  child->_next = child->_prev = nullptr;
  child->timeline = nullptr;
  _keepUntilStepEnds(std::move(child->_listHold));
}

SimpleTimeline& SimpleTimeline::_remove(Animation* child, bool skipDisable) {
  if (child->timeline == this) {
    if (!skipDisable) child->_enabled(false, true);
    _unlink(child);
    if (parent()) _uncache(true);
  }
  return *this;
}

float SimpleTimeline::rawTime() { return _totalTime; }

}  // namespace tween::core
