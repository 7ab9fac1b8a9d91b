/*
 * Plays a group of animations from one play head: each render turns the timeline's time into a
 * local time for a child and renders the child with it. A render in mid play takes a short path
 * through render() and _renderForward. Other renders go through _renderLong, which settles the new
 * time and picks the callback that may be due, and then _renderChildren, which walks the children
 * and calls back. Lengths are worked out late: while _dirty is set, the next request for a
 * duration walks the children, puts them in order and caches the furthest end. With
 * M3_TWEEN_MIDPLAY_CHECK defined, the short path is replaced by the long one under a watch that
 * aborts if the two would differ.
 */
#include "display/tween/TweenTimeline.h"

#include <limits>

#ifdef M3_TWEEN_MIDPLAY_CHECK
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#endif

#include "display/tween/RepeatTween.h"

namespace tween {

#ifdef M3_TWEEN_MIDPLAY_CHECK
namespace {
// A render in mid play taken the long way: it must walk the children
// forward once, with the times the short way sets and neither force nor a
// pause before, and call back nothing and change nothing of its own after
// the walk. Nested renders watch their own timelines.
class MidPlayWatch {
 public:
  // The innermost watch alive. The hooks in _callback, _renderForward and _renderChildren report
  // to it, and nested renders stack through _outer.
  static inline MidPlayWatch* current = nullptr;

  MidPlayWatch(const TweenTimeline& who, float time) : _who(&who), _time(time), _outer(current) { current = this; }
  MidPlayWatch(const MidPlayWatch&) = delete;
  MidPlayWatch& operator=(const MidPlayWatch&) = delete;
  // Judges the render once _renderLong has returned, so the timeline must outlive the watch. No
  // walk at all fails too, since _entries must be exactly 1.
  ~MidPlayWatch() {
    current = _outer;
    const bool same = _entries == 1 && _asShort && _calls == 0 && _after == state(*_who);
    if (!same) {
      std::fprintf(stderr,
                   "tween: a timeline's render in mid play (time %g) did more than walk its children forward "
                   "(%d walks, as the short way: %d, %d callbacks, changed after: %d)\n",
                   static_cast<double>(_time), _entries, _asShort ? 1 : 0, _calls,
                   _after == state(*_who) ? 0 : 1);
      std::abort();
    }
  }

  void enter(const TweenTimeline& t, float time, bool force, bool prevPaused) {
    if (&t != _who) return;
    ++_entries;
    // Compares bit patterns, so 0 and -0 count as different although == holds them equal.
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    // The short way sets the three time fields to the render time before its walk, so the long way
    // must arrive here with the same values.
    _asShort = bits(time) == bits(_time) && bits(t._time) == bits(_time) && bits(t._totalTime) == bits(_time) &&
               bits(t._rawPrevTime) == bits(_time) && !force && !prevPaused;
  }
  // Runs from a destructor in _renderForward, so the state is also taken when a pause breaks off
  // the walk.
  void leave(const TweenTimeline& t) {
    if (&t == _who) _after = state(t);
  }
  void calledBack(const TweenTimeline& t) {
    if (&t == _who) ++_calls;
  }

 private:
  struct State {
    bool active, initted, gc, paused;
    std::uint32_t time, totalTime, rawPrevTime;
    bool operator==(const State&) const = default;
  };
  static State state(const TweenTimeline& t) {
    return State{t._active,
                 t._initted,
                 t._gc,
                 t._paused,
                 std::bit_cast<std::uint32_t>(t._time),
                 std::bit_cast<std::uint32_t>(t._totalTime),
                 std::bit_cast<std::uint32_t>(t._rawPrevTime)};
  }

  const TweenTimeline* _who;
  float _time;
  MidPlayWatch* _outer;
  int _entries = 0;
  bool _asShort = false;
  int _calls = 0;
  State _after{};
};
}  // namespace
#endif

// Children stay in the list after they finish, so the play head can go back over them. onUpdate is
// read from the vars here and kept, because render tests it on its short path; the other callbacks
// are looked up by name when they fire.
TweenTimeline::TweenTimeline(Token t) : SimpleTimeline(t, nullptr) {
  autoRemoveChildren = false;
  smoothChildTiming = false;
  _sortChildren = true;
  _onUpdate = vars->getCallback("onUpdate");
}

std::shared_ptr<TweenTimeline> TweenTimeline::create() { return make<TweenTimeline>(); }

core::Animation& TweenTimeline::seek(float position, bool suppressEvents) {
  return setTotalTime(position, suppressEvents);
}

core::SimpleTimeline& TweenTimeline::insert(const core::AnimationPtr& child, float position) {
  return add(child, position);
}

core::SimpleTimeline& TweenTimeline::addStagger(const core::AnimationPtr& child, float position,
                                                const std::string& align, float stagger) {
  if (!child) return *this;
  SimpleTimeline::addStagger(child, position, align, stagger);
  // A timeline that was disabled or stood at its end may have to play again if the new child made
  // it longer. With time and duration both 2, a child at 2 lasting 1 makes the duration 3, and the
  // chain of parents is walked.
  if ((_gc || _time == _duration) && !_paused) {
    // Taken before getDuration, which may replace the cached value.
    const float oldDuration = _duration;
    if (oldDuration < getDuration()) {
      const float r = rawTime();
      const bool beforeRawTime = r > child->_startTime;
      core::Animation* t = this;
      // Climbs to the root, handling each animation that has a parent; the root itself is left
      // alone. Disabled ones are enabled again, unless the child starts before the raw time and
      // the parent has smooth timing, where the total time is set anew instead.
      while (core::SimpleTimeline* up = t->parent()) {
        if (beforeRawTime && up->smoothChildTiming)
          t->setTotalTime(t->_totalTime, true);
        else if (t->_gc)
          t->_enabled(true, false);
        t = up;
      }
    }
  }
  return *this;
}

TweenTimeline& TweenTimeline::addStagger(const AnimationList& children, float position, const std::string&,
                                         float stagger) {
  // Three children at position 1 with a stagger of 0.5 land at 1, 1.5 and 2.
  for (const auto& child : children) {
    add(child, position);
    position += stagger;
  }
  _uncache(true);
  return *this;
}

core::SimpleTimeline& TweenTimeline::_remove(core::Animation* child, bool skipDisable) {
  SimpleTimeline::_remove(child, skipDisable);
  // Removing a child can leave the play head past the new end, so it is pulled back. A last child
  // at 2, lasting 3 at time scale 2, ends at 3.5; a play head at 4 then moves to the duration.
  if (!_last) {
    _time = _totalTime = _duration = _totalDuration = 0;
  } else if (_time > _last->_startTime + _last->_totalDuration / _last->_timeScale) {
    // getDuration comes first because, when dirty, it also refreshes the _totalDuration read next.
    _time = getDuration();
    _totalTime = _totalDuration;
  }
  return *this;
}

// The time the parents' clocks give, not held to this timeline's length: a parent at 5, a start of
// 2 and a scale of 2 give 6 even if the timeline lasts 4. Paused or without a parent, it stands at
// its own total time.
float TweenTimeline::rawTime() {
  core::SimpleTimeline* up = parent();
  if (_paused || !up) return _totalTime;
  return (up->rawTime() - _startTime) * _timeScale;
}

TweenTimeline& TweenTimeline::from(TweenTarget target, float duration, TweenVarsPtr v, float position) {
  add(Tween::from(std::move(target), duration, std::move(v)), position);
  return *this;
}

TweenTimeline& TweenTimeline::call(core::TweenCallback callback, float position) {
  add(Tween::delayedCall(0, std::move(callback)), position);
  return *this;
}

TweenTimeline& TweenTimeline::set(TweenTarget target, TweenVarsPtr v, float position) {
  add(Tween::set(std::move(target), std::move(v)), position);
  return *this;
}

// Pauses at the tween's start time rather than where the play head has got to, since a clock step
// may have run past it.
TweenTimeline& TweenTimeline::_pauseCallback(core::Animation* tween, core::TweenCallback) {
  if (tween) pause(tween->_startTime);
  return *this;
}

TweenTimeline& TweenTimeline::remove(const core::AnimationPtr& child) {
  if (child) _remove(child.get(), false);
  return *this;
}

TweenTimeline& TweenTimeline::remove(const AnimationList& children) {
  for (std::size_t i = children.size(); i-- > 0;) remove(children[i]);
  return *this;
}

TweenTimeline& TweenTimeline::remove(const TweenTarget& target) {
  kill(nullptr, &target);
  return *this;
}

// The end is recomputed first when dirty, so appends can follow one another: children without
// delay lasting 2 and 3, appended to an empty timeline, start at 0 and 2.
TweenTimeline& TweenTimeline::append(const core::AnimationPtr& child) {
  add(child, getDuration());
  return *this;
}

// A negative offset overlaps what is there, a positive one leaves a gap: with a duration of 5, an
// offset of -1 places the child at 4.
TweenTimeline& TweenTimeline::appendOffset(const core::AnimationPtr& child, float offset) {
  add(child, getDuration() + offset);
  return *this;
}

TweenTimeline& TweenTimeline::insertMultiple(const AnimationList& children, float position, const std::string& align,
                                             float stagger) {
  return addStagger(children, position, align, stagger);
}

TweenTimeline& TweenTimeline::appendMultiple(const AnimationList& children, float offset, const std::string& align,
                                             float stagger) {
  return addStagger(children, _parseTimeOrLabel(0, offset, true, nullptr), align, stagger);
}

float TweenTimeline::_parseTimeOrLabel(float, float, bool, core::Animation* ignore) {
  if (ignore && ignore->timeline == this)
    remove(std::static_pointer_cast<core::Animation>(ignore->shared_from_this()));
  return 0;
}

TweenTimeline& TweenTimeline::stop() {
  setPaused(true);
  return *this;
}

TweenTimeline& TweenTimeline::gotoAndPlay(float position, bool suppressEvents) {
  play(position, suppressEvents);
  return *this;
}

TweenTimeline& TweenTimeline::gotoAndStop(float position, bool suppressEvents) {
  pause(position, suppressEvents);
  return *this;
}

// Looks through nested timelines as well. _renderLong asks this at the end of play, because a
// paused child at any depth keeps the timeline from completing.
bool TweenTimeline::_hasPausedChild() {
  for (core::Animation* child = _first; child; child = child->_next) {
    if (child->_paused) return true;
    if (auto* tl = dynamic_cast<TweenTimeline*>(child); tl && tl->_hasPausedChild()) return true;
  }
  return false;
}

// A nested timeline comes before its own children in the result. The start time limit applies to
// direct children; the nested call goes back to the default limit. The result holds shared
// pointers, so callers can disable or kill children while going through it.
TweenTimeline::AnimationList TweenTimeline::getChildren(bool nested, bool tweens, bool timelines,
                                                        float ignoreBeforeTime) {
  AnimationList result;
  for (core::Animation* child = _first; child; child = child->_next) {
    if (child->_startTime < ignoreBeforeTime) continue;
    auto held = std::static_pointer_cast<core::Animation>(child->shared_from_this());
    if (dynamic_cast<Tween*>(child)) {
      if (tweens) result.push_back(held);
    } else {
      if (timelines) result.push_back(held);
      if (nested) {
        if (auto* tl = dynamic_cast<TweenTimeline*>(child)) {
          AnimationList inner = tl->getChildren(true, tweens, timelines);
          result.insert(result.end(), inner.begin(), inner.end());
        }
      }
    }
  }
  return result;
}

Tween::TweenList TweenTimeline::getTweensOf(const TweenTarget& target, bool nested) {
  const bool disabled = _gc;
  // _enabled passes the change on to the children, so a disabled timeline's tweens are enabled
  // while the lookup runs. The timeline is disabled again before returning.
  if (disabled) _enabled(true, true);
  Tween::TweenList all = Tween::getTweensOf(target, false);
  Tween::TweenList result;
  // Going backwards reverses the lookup's order; _kill goes backwards once more and so works in
  // the lookup's own order.
  for (std::size_t i = all.size(); i-- > 0;) {
    Tween* t = all[i].get();
    if (t->timeline == this || (nested && _contains(t))) result.push_back(all[i]);
  }
  if (disabled) _enabled(false, true);
  return result;
}

// Climbs from the tween to its parents instead of searching down, so the cost is the depth of
// nesting. A timeline does not contain itself, and null gives false.
bool TweenTimeline::_contains(core::Animation* tween) {
  for (core::SimpleTimeline* tl = tween ? tween->timeline : nullptr; tl; tl = tl->timeline)
    if (tl == this) return true;
  return false;
}

// Shifting some children back can put them before earlier ones: with children at 1 and 3, a limit
// of 2 and an amount of -2.5, the second moves to 0.5. The list is not reordered here;
// getTotalDuration does that.
TweenTimeline& TweenTimeline::shiftChildren(float amount, bool, float ignoreBeforeTime) {
  for (core::Animation* child = _first; child; child = child->_next)
    if (child->_startTime >= ignoreBeforeTime) child->_startTime += amount;
  _uncache(true);
  return *this;
}

TweenTimeline& TweenTimeline::onComplete(core::TweenCallback callback) {
  eventCallback("onComplete", std::move(callback));
  return *this;
}

TweenTimeline& TweenTimeline::clear(bool) {
  // The copy keeps the children alive and frees the loop from the list's links, which disabling
  // may change.
  AnimationList children = getChildren(false, true, true);
  _time = _totalTime = 0;
  for (std::size_t i = children.size(); i-- > 0;) children[i]->_enabled(false, false);
  _uncache(true);
  return *this;
}

bool TweenTimeline::usesFrames() {
  core::Animation* top = this;
  while (core::SimpleTimeline* up = top->parent()) top = up;
  return top == _rootFramesTimeline.get();
}

core::Animation& TweenTimeline::invalidate() {
  for (core::Animation* child = _first; child; child = child->_next) child->invalidate();
  return *this;
}

bool TweenTimeline::_enabled(bool enabled, bool ignoreTimeline) {
  // _gc is true while disabled, so equality means a real change of state; otherwise the children
  // are left as they are. The base class is called last because this test needs the old flag.
  if (enabled == _gc) {
    for (core::Animation* child = _first; child;) {
      // Read first, since the call may take the child out of the list.
      core::Animation* next = child->_next;
      child->_enabled(enabled, true);
      child = next;
    }
  }
  return SimpleTimeline::_enabled(enabled, ignoreTimeline);
}

bool TweenTimeline::_kill(const core::AnimationVars* v, const TweenTarget* target) {
  // With neither vars nor a target, the timeline itself is disabled. A target narrows the kill to
  // its tweens at any depth; vars alone reach the tweens of nested timelines too.
  if (!v && (!target || target->isNull())) return _enabled(false, false);
  AnimationList list;
  if (target && !target->isNull()) {
    for (auto& t : getTweensOf(*target, true)) list.push_back(t);
  } else {
    list = getChildren(true, true, false);
  }
  bool changed = false;
  for (std::size_t i = list.size(); i-- > 0;)
    if (list[i]->_kill(v, target)) changed = true;
  return changed;
}

float TweenTimeline::getDuration() {
  if (_dirty) getTotalDuration();
  return _duration;
}

core::Animation& TweenTimeline::setDuration(float value) {
  // Changes the speed, not the children: a duration of 4 set to 2 gives a time scale of 2. A zero
  // on either side is ignored, as no scale could bring it about.
  if (value != 0 && getDuration() != 0) setTimeScale(_duration / value);
  return *this;
}

// Walks from last to first, so each start should be no later than the one seen before it; infinity
// lets the last child pass. Besides measuring, this may reorder children and move both them and
// the timeline's own start.
float TweenTimeline::getTotalDuration() {
  if (_dirty) {
    float max = 0;
    float prevStart = std::numeric_limits<float>::infinity();
    core::Animation* child = _last;
    while (child) {
      // Read before add can link the child in elsewhere.
      core::Animation* prev = child->_prev;
      if (child->_dirty) child->getTotalDuration();
      if (child->_startTime > prevStart && _sortChildren && !child->_paused) {
        // The start time already includes the delay, so it is taken off to give add the plain
        // position.
        add(std::static_pointer_cast<core::Animation>(child->shared_from_this()), child->_startTime - child->_delay);
      } else {
        prevStart = child->_startTime;
      }
      // Moves the children so that this one starts at 0. For a child at -2 with max at 3, the
      // children shift by 2 and max becomes 5. Under a parent with smooth timing the timeline's
      // own start moves back by 2 divided by its time scale, so the children keep their moments on
      // the parent's clock.
      if (child->_startTime < 0 && !child->_paused) {
        max -= child->_startTime;
        core::SimpleTimeline* up = parent();
        if (up && up->smoothChildTiming) _startTime += child->_startTime / _timeScale;
        shiftChildren(-child->_startTime, false, -9999999999.0f);
        prevStart = 0;
      }
      // The child's length on this timeline's axis: a start of 1 and a length of 4 at scale 2 end
      // at 3.
      const float end = child->_startTime + child->_totalDuration / child->_timeScale;
      if (end > max) max = end;
      child = prev;
    }
    _duration = _totalDuration = max;
    // Cleared last, since adding and shifting children above may mark the timeline dirty again.
    _dirty = false;
  }
  return _totalDuration;
}

core::Animation& TweenTimeline::setTotalDuration(float value) {
  if (value != 0 && getTotalDuration() != 0) setTimeScale(_totalDuration / value);
  return *this;
}

void TweenTimeline::_callback(const char* name) {
#ifdef M3_TWEEN_MIDPLAY_CHECK
  if (MidPlayWatch::current != nullptr) MidPlayWatch::current->calledBack(*this);
#endif
  // A local copy, so the callback may replace itself in the vars while it runs.
  core::TweenCallback cb = vars->getCallback(name);
  if (cb) cb();
}

void TweenTimeline::render(float time, bool suppressEvents, bool force) {
  // Most renders fall inside the play of a timeline that started, going
  // forward: the render only takes the time and renders the children (no
  // callback of its own, nothing to start or end). It needs no hold of its
  // own: linked in a list during a clock step, it is kept until the step
  // ends should it leave.
  if (!force && _initted && _active && !_gc && !_dirty && !_paused && time >= 0.0000001f &&
      time < _totalDuration && time > _time && _time != 0 && !_onUpdate && timeline != nullptr &&
      core::Animation::_stepping()) {
#ifdef M3_TWEEN_MIDPLAY_CHECK
    // The test build renders the long way, checked when it returns.
    MidPlayWatch watch(*this, time);
    _renderLong(time, suppressEvents, force);
#else
    // The three fields agree in mid play, as in the last branch of _renderLong. Later renders
    // compare with _rawPrevTime to tell from which side the play head came.
    _totalTime = _time = _rawPrevTime = time;
    _renderForward(time, suppressEvents, false, false);
#endif
    return;
  }
  _renderLong(time, suppressEvents, force);
}

void TweenTimeline::_renderLong(float time, bool suppressEvents, bool force) {
  if (_gc) _enabled(true, false);
  const float totalDur = _dirty ? getTotalDuration() : _totalDuration;
  // Kept from before the walk, because callbacks may seek, move, rescale or pause the timeline,
  // and _renderChildren compares against these values.
  const float prevTime = _time;
  const float prevStart = _startTime;
  const float prevScale = _timeScale;
  const bool prevPaused = _paused;
  bool isComplete = false;
  bool internalForce = false;
  const char* callback = nullptr;
  if (time >= totalDur) {
    _totalTime = _time = totalDur;
    if (!_reversed && !_hasPausedChild()) {
      isComplete = true;
      callback = "onComplete";
      // A timeline of no length has the same _time before and after, so the walk would be skipped
      // without internalForce. Coming to 0 from a raw time of 0.5 counts as running backwards,
      // hence the other callback.
      if (_duration == 0 && (time == 0 || _rawPrevTime < 0 || _rawPrevTime == _tinyNum) && _rawPrevTime != time &&
          _first) {
        internalForce = true;
        if (_rawPrevTime > _tinyNum) callback = "onReverseComplete";
      }
    }
    // _tinyNum records that a timeline of no length was rendered at 0 with events suppressed. A
    // later render at 0 then still differs from _rawPrevTime and can fire the callback.
    _rawPrevTime = (_duration != 0 || !suppressEvents || time != 0 || _rawPrevTime == time) ? time : _tinyNum;
    // Goes slightly past the end so that rounding cannot leave a child short of its own: with a
    // total of 3, a child at 1 lasting 2 gets about 2.0001. _time keeps the exact end.
    time = totalDur + 0.0001f;
  } else if (time < 0.0000001f) {
    _totalTime = _time = 0;
    if (prevTime != 0 || (_duration == 0 && _rawPrevTime != _tinyNum &&
                          (_rawPrevTime > 0 || (time < 0 && _rawPrevTime >= 0)))) {
      callback = "onReverseComplete";
      isComplete = _reversed;
    }
    if (time < 0) {
      _active = false;
      // _time may already be 0, yet children at the start must learn that the play head went below
      // it. Going from 0 to -0.1 changes no _time, so the walk is forced and the negative time is
      // handed on.
      if (_rawPrevTime >= 0 && _first) internalForce = true;
      _rawPrevTime = time;
    } else {
      _rawPrevTime = (_duration != 0 || !suppressEvents || time != 0 || _rawPrevTime == time) ? time : _tinyNum;
      time = 0;
      // The first render at 0 would look like no movement, so it is forced to reach the children
      // that start there.
      if (!_initted) internalForce = true;
    }
  } else {
    _totalTime = _time = _rawPrevTime = time;
  }
  _renderChildren(time, suppressEvents, force, internalForce, prevTime, prevTime, prevStart, prevScale, prevPaused,
                  isComplete, callback, totalDur, false);
}

namespace {
// A child at the timeline's time, on its own clock (a reversed child runs
// back from its end).
inline void renderChildAt(core::Animation& child, float time, bool suppressEvents, bool force) {
  // At time 5, a child starting at 2 with scale 2 has a local time of 6; reversed, with a total of
  // 10, it is rendered at 4.
  const float local = (time - child._startTime) * child._timeScale;
  if (!child._reversed)
    child.render(local, suppressEvents, force);
  else
    child.render((child._dirty ? child.getTotalDuration() : child._totalDuration) - local, suppressEvents, force);
}
}  // namespace

void TweenTimeline::_renderForward(float time, bool suppressEvents, bool force, bool prevPaused) {
#ifdef M3_TWEEN_MIDPLAY_CHECK
  if (MidPlayWatch::current != nullptr) MidPlayWatch::current->enter(*this, time, force, prevPaused);
  struct Leave {
    TweenTimeline& self;
    ~Leave() {
      if (MidPlayWatch::current != nullptr) MidPlayWatch::current->leave(self);
    }
  } leave{*this};
#endif
  for (core::Animation* child = _first; child;) {
    core::Animation* next = child->_next;
    // Tested before each child, as the one before may have paused the timeline. A timeline paused
    // from the outset is walked in full, so seeking while paused still works.
    if (_paused && !prevPaused) break;
    // An active child is rendered whatever its start. The start is tested against _time, while the
    // child gets the time passed in, which may lie just past the end.
    if (child->_active || (child->_startTime <= _time && !child->_paused && !child->_gc))
      renderChildAt(*child, time, suppressEvents, force);
    child = next;
  }
}

void TweenTimeline::_renderChildren(float time, bool suppressEvents, bool force, bool internalForce, float prevTime,
                                    float prevTotalTime, float prevStart, float prevScale, bool prevPaused,
                                    bool isComplete, const char* callback, float totalDur, bool repeating) {
  // Nothing moved or there are no children, so no start or end callback fires. A repeating
  // timeline may have moved in total time and landed on the same _time, which still counts as an
  // update.
  if ((_time == prevTime || !_first) && !force && !internalForce) {
    if (repeating && _totalTime != prevTotalTime && _onUpdate && !suppressEvents) {
      auto self = shared_from_this();
      core::TweenCallback update = _onUpdate;
      update();
    }
    return;
  }
  // The timeline's own callbacks may drop its last hold.
  auto self = shared_from_this();
  _initted = true;
  const bool moved = repeating ? _totalTime != prevTotalTime : _time != prevTime;
  if (!_active && !_paused && moved && time > 0) _active = true;
  if ((repeating ? prevTotalTime == 0 && _totalTime != 0 : prevTime == 0 && _time != 0) && !suppressEvents)
    _callback("onStart");
  if (_time >= prevTime) {
    _renderForward(time, suppressEvents, force, prevPaused);
  } else {
    for (core::Animation* child = _last; child;) {
      core::Animation* next = child->_prev;
      if (_paused && !prevPaused) break;
      // Tests the previous time, so children that the play head has now gone back past are still
      // rendered: going from 5 to 1, a child at 3 gets -2 at scale 1 and returns to its start.
      if (child->_active || (child->_startTime <= prevTime && !child->_paused && !child->_gc))
        renderChildAt(*child, time, suppressEvents, force);
      child = next;
    }
  }
  if (_onUpdate && !suppressEvents) {
#ifdef M3_TWEEN_MIDPLAY_CHECK
    if (MidPlayWatch::current != nullptr) MidPlayWatch::current->calledBack(*this);
#endif
    core::TweenCallback update = _onUpdate;
    update();
  }
  // The callback chosen before the walk is dropped if the children's callbacks made it stale: the
  // timeline was disabled, its start moved without a change of scale, or it grew. If a total of 3
  // became 5 during the walk, the end has not been reached.
  if (callback && !_gc && (prevStart == _startTime || prevScale != _timeScale) &&
      (_time == 0 || totalDur >= getTotalDuration())) {
    // The state is settled before the callback runs, so a callback that restarts the timeline is
    // not undone afterwards.
    if (isComplete) {
      core::SimpleTimeline* up = parent();
      if (up && up->autoRemoveChildren) _enabled(false, false);
      _active = false;
    }
    if (!suppressEvents) _callback(callback);
  }
}

}  // namespace tween
