#include "display/tween/core/SimpleTimeline.h"

#include <limits>
#ifdef M3_TWEEN_PLAN_CHECK
#include <cstdio>
#include <cstdlib>
#endif

namespace tween::core {

namespace {

// The list a look-keeping walk is on, the child it goes to next and whether
// the list changed where the walk cannot see it.
SimpleTimeline* walkingList = nullptr;
const Animation* walkNext = nullptr;
bool walkBroken = false;

}  // namespace

void waitFieldChanged(Animation& owner) {
  const float was = owner._wake;
  owner._wake = owner._paused ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(owner._startTime);
  if (SimpleTimeline* list = owner.timeline) {
    ++list->_listChanges;
    if (list->_lookKept) list->_lookTold(owner, was);
  }
}

SimpleTimeline::SimpleTimeline(Token t, AnimationVarsPtr v) : Animation(t, 0, std::move(v)) {
  autoRemoveChildren = true;
  smoothChildTiming = true;
}

SimpleTimeline::~SimpleTimeline() {
  // Nothing renders a timeline that is being freed, so its children go now.
  Animation* child = _first;
  _first = _last = nullptr;
  _lookKept = false;
  ++_listChanges;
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
    // Its wake is its start, or NaN while paused: the test of the start and
    // the pause in one.
    if (child->_active || time >= child->_wake) {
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
    } else if (child->_wake < due) {
      due = child->_wake;
    }
    child = next;
  }
  return none;
}

namespace {
#ifdef M3_TWEEN_PLAN_CHECK
void checkPlan(const SimpleTimeline& list, float time) {
  const SimpleTimeline::WalkPlan& plan = list._plan;
  // The list walked the long way, without rendering: the children it would
  // render and the due times before each must be the plan's.
  float due = std::numeric_limits<float>::infinity();
  int count = 0;
  bool same = true;
  for (const Animation* child = list._first; child != nullptr; child = child->_next) {
    if (time >= child->_wake || child->_active) {
      same = same && count < plan.count && plan.renders[count] == child && plan.dueBefore[count] == due;
      ++count;
    } else if (child->_wake < due) {
      due = child->_wake;
    }
  }
  if (!same || count != plan.count || !(due == plan.due)) {
    std::fprintf(stderr, "tween root: the kept walk plan (%d renders, due %g) differs from the list's (%d, %g)\n",
                 plan.count, static_cast<double>(plan.due), count, static_cast<double>(due));
    std::abort();
  }
}
#endif
}  // namespace

inline void SimpleTimeline::_renderWalked(Animation* child, Animation* next, float time, float due) {
#if defined(M3_TWEEN_WAIT_CHECK) || defined(M3_TWEEN_STEP_CHECK)
  ++childRenders;
#endif
  // Only a render's callbacks look at the walk's next.
  walkNext = next;
  _lookDue = due;
  if (!child->_reversed) {
    child->render((time - child->_startTime) * child->_timeScale, false, false);
  } else {
    const float total = child->_dirty ? child->getTotalDuration() : child->_totalDuration;
    child->render(total - (time - child->_startTime) * child->_timeScale, false, false);
  }
  // Still in the list, it may render again, unless it waits for a start
  // ahead (one that joined again): its changes were told.
  if (child->timeline == this && (child->_active || !(time < child->_wake))) walkBroken = true;
}

[[gnu::noinline]] Animation* SimpleTimeline::_walkPlanned(float time) {
#ifdef M3_TWEEN_PLAN_CHECK
  checkPlan(*this, time);
#endif
  // The walk would render the planned children alone, in their order, each
  // with the due time of the waiting children before it.
  for (int k = 0; k < _plan.count; ++k) {
    Animation* child = _plan.renders[k];
    Animation* next = child->_next;
    _renderWalked(child, next, time, _plan.dueBefore[k]);
    if (_plan.changes != _listChanges || !(_lookDue == _plan.dueBefore[k])) {
      // Changed: the walk goes on from the list, as it would have.
      _plan.changes = _listChanges - 1;
      return next;
    }
  }
  _plan.time = time;
  _lookDue = _plan.due;
  return nullptr;
}

[[gnu::noinline]] float SimpleTimeline::_walkRecording(float time) {
  // The list walk, noting what it renders and the due time before each:
  // kept as the plan where nothing changed during it.
  float due = std::numeric_limits<float>::infinity();
  const std::uint64_t changes = _listChanges;
  int count = 0;
  bool steady = true;
  Animation* child = _first;
  while (child) {
    Animation* next = child->_next;
    const float wake = child->_wake;
    if (time >= wake || child->_active) {
      if (count < WalkPlan::MOST) {
        _plan.renders[count] = child;
        _plan.dueBefore[count] = due;
      }
      ++count;
      _renderWalked(child, next, time, due);
      steady = steady && _lookDue == due;
      due = _lookDue;
    } else if (wake < due) {
      due = wake;
    }
    child = next;
  }
  if (steady && count <= WalkPlan::MOST && changes == _listChanges) {
    _plan.count = count;
    _plan.due = due;
    _plan.time = time;
    _plan.changes = changes;
  }
  return due;
}

void SimpleTimeline::renderKeepingLook(float time) {
  if (walkingList != nullptr || _sortChildren) {
    // Inside another such walk (a callback rendering a root), or a list
    // that places its children by start: no look.
    float due = 0;
    renderLooking(time, false, false, due);
    _lookKept = false;
    return;
  }
  _rawPrevTime = _time = _totalTime = time;
  walkingList = this;
  walkBroken = false;
  // Kept for now: the changes told while the children render fold into it.
  _lookKept = true;
  // The due time is kept in a local over the waiting children (most of a
  // root's list, walked whenever one of them is due) and handed over around
  // each render, whose callbacks may tell the look or read it.
  float due = std::numeric_limits<float>::infinity();
  Animation* child = _first;
  const std::uint64_t changes = _listChanges;
  if (_plan.changes == changes) {
    // The plan holds while nothing changed since it was made and no waiting
    // child is due.
    if (time < _plan.due && time >= _plan.time) {
      child = _walkPlanned(time);
      due = _lookDue;
    } else {
      _plan.changes = changes - 1;
    }
  } else if (_recordNext) {
    // The walk before changed nothing: most such walks are followed by more
    // of them, so this one records the plan.
    due = _walkRecording(time);
    child = nullptr;
  }
  while (child) {
    Animation* next = child->_next;  // the child may leave the list while it renders
    const float wake = child->_wake;
    // The start first: a waiting child is rarely active.
    if (time >= wake || child->_active) {
      _renderWalked(child, next, time, due);
      due = _lookDue;
    } else if (wake < due) {
      due = wake;
    }
    child = next;
  }
  _recordNext = changes == _listChanges;
  _lookDue = due;
  walkingList = nullptr;
  walkNext = nullptr;
  // The look holds where the walk saw every child that was in the list and
  // is still there (the walk's next never left, which would cut the walk
  // short or move it to the end) and no rendered child stayed; those that
  // joined meanwhile were told with their link and their changes.
  if (walkBroken) _lookKept = false;
}


bool SimpleTimeline::lookAtWaiting(float& due) {
  due = std::numeric_limits<float>::infinity();
  for (const Animation* child = _first; child != nullptr; child = child->_next) {
    if (child->_active) return false;
    if (child->_wake < due) due = child->_wake;
  }
  _lookKept = true;
  _lookDue = due;
  return true;
}

SimpleTimeline& SimpleTimeline::insert(const AnimationPtr& child, float position) { return add(child, position); }

SimpleTimeline& SimpleTimeline::add(const AnimationPtr& child, float position) {
  // Made once: every delayed call and tween joins its root here.
  static const std::string normal = "normal";
  return addStagger(child, position, normal, 0);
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
  ++_listChanges;
  if (_lookKept) _lookTold(*child, std::numeric_limits<float>::quiet_NaN());
  ++waitChanges;
  if (parent()) _uncache(true);
  return *this;
}

void SimpleTimeline::_unlink(Animation* child) {
  _unlinkLinks(child);
  _keepUntilStepEnds(std::move(child->_listHold));
}

void SimpleTimeline::_unlinkLinks(Animation* child) {
  ++waitChanges;
  ++_listChanges;
  if (walkingList == this && child == walkNext) walkBroken = true;
  // The earliest wake may leave with it: looked at again when next asked.
  if (_lookKept && child->_wake == _lookDue) _lookKept = false;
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
}

void SimpleTimeline::_appendOwned(Animation* child, std::shared_ptr<Animation> hold) {
  child->_startTime = child->_delay + _time;
  if (child->_timeline != this || child->_timelineWeak.expired()) child->_setParent(this);
  child->timeline = this;
  child->_listHold = std::move(hold);
  child->_next = nullptr;
  child->_prev = _last;
  if (_last)
    _last->_next = child;
  else
    _first = child;
  _last = child;
  ++_listChanges;
  if (_lookKept) _lookTold(*child, std::numeric_limits<float>::quiet_NaN());
  ++waitChanges;
}

void SimpleTimeline::_unlinkOwned(Animation* child, bool rejoin) {
  if (child->timeline != this) return;
  _unlinkLinks(child);
  if (rejoin) return;
  if (Animation::_stepping() || child->_listHold.use_count() < 2)
    _keepUntilStepEnds(std::move(child->_listHold));
  else
    child->_listHold.reset();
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
