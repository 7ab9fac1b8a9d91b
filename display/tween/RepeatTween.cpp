/*
 * Adds repeats, gaps and yoyo to a single tween, and offers operations that reach everything on
 * the two root timelines, one running on time and one on frames. render turns the total time into
 * a cycle, a time within it and an eased ratio, then leaves applying the values and callbacks to
 * _renderRest, or returns early when nothing moved. The setters and invalidate change the repeat
 * fields and call _uncache where the total length depends on them. Delayed calls are zero-length
 * tweens whose completion callback is the call.
 */
#include "display/tween/RepeatTween.h"

#include <algorithm>
#include <climits>

#include "display/tween/OwnedCall.h"
#include "display/tween/core/SimpleTimeline.h"
#include "foundation/memory/Recycler.h"

namespace tween {

RepeatTween::RepeatTween(Token t, TweenTarget target, float duration, core::AnimationVarsPtr v)
    : Tween(t, std::move(target), duration, std::move(v)) {
  if (auto* rv = dynamic_cast<RepeatTweenVars*>(vars.get())) {
    _yoyo = rv->getYoyo();
    _repeat = rv->getRepeat();
    _repeatDelay = rv->getRepeatDelay();
  }
  // Makes the first getTotalDuration work out the total with the repeats just read.
  _dirty = true;
}

RepeatTweenPtr RepeatTween::to(TweenTarget target, float duration, core::AnimationVarsPtr vars) {
  return _to<RepeatTween>(std::move(target), duration, std::move(vars));
}

RepeatTweenPtr RepeatTween::from(TweenTarget target, float duration, TweenVarsPtr vars) {
  return _from<RepeatTween>(std::move(target), duration, std::move(vars));
}

RepeatTweenPtr RepeatTween::fromTo(TweenTarget target, float duration, TweenVarsPtr fromVars, TweenVarsPtr toVars) {
  return _fromTo<RepeatTween>(std::move(target), duration, std::move(fromVars), std::move(toVars));
}

RepeatTweenPtr RepeatTween::set(TweenTarget target, TweenVarsPtr vars) {
  return _set<RepeatTween>(std::move(target), std::move(vars));
}

std::vector<RepeatTweenPtr> RepeatTween::staggerTo(const std::vector<TweenTarget>&, float, core::AnimationVarsPtr,
                                                   float, core::TweenCallback) {
  return {};
}

std::vector<RepeatTweenPtr> RepeatTween::staggerFrom(const std::vector<TweenTarget>&, float, core::AnimationVarsPtr,
                                                     float, core::TweenCallback) {
  return {};
}

RepeatTweenPtr RepeatTween::_delayed(float delay, TweenTarget key, core::TweenCallback call) {
  // Made and dropped at every delayed call: the call and its settings take
  // recycled blocks, so a warm one allocates nothing for them.
  auto v = foundation::memory::makeRecycled<TweenVars>();
  v->setDelay(delay);
  v->onComplete(std::move(call));
  auto tween = foundation::memory::makeRecycled<RepeatTween>(token(), std::move(key), 0.f, std::move(v));
  tween->_attach();
  return tween;
}

RepeatTweenPtr RepeatTween::delayedCall(float delay, core::TweenCallback callback) {
  // The callback itself serves as the target, which is how killDelayedCallsTo finds the call
  // again. The key is built first because the callback is moved away on the next line.
  TweenTarget key(callback);
  return _delayed(delay, std::move(key), std::move(callback));
}

void RepeatTween::killDelayedCallsTo(core::TweenCallback callback) {
  Tween::killTweensOf(TweenTarget::borrowing(callback), false, nullptr);
}

void RepeatTween::killTweensOf(const TweenTarget& target, bool onlyActive, const core::AnimationVars* v) {
  Tween::killTweensOf(target, onlyActive, v);
}

Tween::TweenList RepeatTween::getTweensOf(const TweenTarget& target, bool onlyActive) {
  return Tween::getTweensOf(target, onlyActive);
}

bool RepeatTween::isTweening(const TweenTarget& target) {
  // Asked of the target's list without a copy of it.
  const TweenList& list = _register(target, nullptr);
  return std::any_of(list.begin(), list.end(), [](const TweenPtr& tw) { return !tw->_gc && tw->isActive(); });
}

RepeatTween::AnimationList RepeatTween::getAllTweens(bool includeTimelines) {
  // Children of the time root come first, then those of the frame root.
  AnimationList all = _getChildrenOf(_rootTimeline.get(), includeTimelines);
  AnimationList frames = _getChildrenOf(_rootFramesTimeline.get(), includeTimelines);
  all.insert(all.end(), frames.begin(), frames.end());
  return all;
}

// Lists the tree depth first, each timeline ahead of what it holds. Descendants are listed even
// when the timelines themselves are left out.
RepeatTween::AnimationList RepeatTween::_getChildrenOf(core::SimpleTimeline* timeline, bool includeTimelines) {
  AnimationList result;
  if (!timeline) return result;
  for (core::Animation* child = timeline->_first; child; child = child->_next) {
    // The list shares ownership, so callers can kill or finish entries while walking it without
    // one being destroyed under them.
    auto held = std::static_pointer_cast<core::Animation>(child->shared_from_this());
    // An owned call stands where the engine's delayed call it replaces
    // would: killing or pausing everything reaches it alike.
    if (dynamic_cast<Tween*>(child) || dynamic_cast<OwnedCall*>(child)) {
      result.push_back(held);
    } else if (auto* sub = dynamic_cast<core::SimpleTimeline*>(child)) {
      if (includeTimelines) result.push_back(held);
      AnimationList inner = _getChildrenOf(sub, includeTimelines);
      result.insert(result.end(), inner.begin(), inner.end());
    }
  }
  return result;
}

void RepeatTween::killAll(bool complete, bool tweens, bool delayedCalls, bool timelines) {
  AnimationList all = getAllTweens(timelines);
  const bool everything = tweens && delayedCalls && timelines;
  for (const auto& a : all) {
    if (!everything && !dynamic_cast<core::SimpleTimeline*>(a.get())) continue;
    // Completing jumps to the end in the direction of play, which for a reversed animation is 0.
    // Otherwise it is disabled where it stands.
    if (complete)
      a->setTotalTime(a->_reversed ? 0 : a->getTotalDuration());
    else
      a->_enabled(false, false);
  }
}

void RepeatTween::pauseAll(bool tweens, bool delayedCalls, bool timelines) {
  _changePause(true, tweens, delayedCalls, timelines);
}

void RepeatTween::resumeAll(bool tweens, bool delayedCalls, bool timelines) {
  _changePause(false, tweens, delayedCalls, timelines);
}

void RepeatTween::_changePause(bool pause, bool tweens, bool, bool timelines) {
  AnimationList all = getAllTweens(timelines);
  // Goes backwards through the list, so what a timeline holds is changed before the timeline
  // itself.
  for (std::size_t i = all.size(); i-- > 0;) {
    core::Animation* a = all[i].get();
    if (!tweens && !dynamic_cast<core::SimpleTimeline*>(a)) continue;
    a->setPaused(pause);
  }
}

float RepeatTween::getGlobalTimeScale() { return _rootTimeline ? _rootTimeline->_timeScale : 1; }

float RepeatTween::setGlobalTimeScale(float value) {
  // The lines below dereference both roots, so when there are none yet a throwaway tween is made
  // first to bring them about.
  if (!_rootTimeline) Tween::to(std::make_shared<foundation::Object>(), 0, std::make_shared<RepeatTweenVars>());
  // Zero, negative and NaN values all end up here; the scale is a divisor below and must stay
  // above zero.
  if (!(value > 0)) value = 0.0001f;
  core::SimpleTimeline* tl = _rootTimeline.get();
  core::SimpleTimeline* fl = _rootFramesTimeline.get();
  // Moves the start so that the root's own time doesn't jump with the new scale. At total time 10
  // with start 0, going from scale 1 to 2 puts the start at 5, and (10 - 5) * 2 is still 10.
  tl->_startTime = _totalRootTime - (_totalRootTime - tl->_startTime) * tl->_timeScale / value;
  fl->_startTime = _rootFrame - (_rootFrame - fl->_startTime) * fl->_timeScale / value;
  tl->_timeScale = fl->_timeScale = value;
  return value;
}

int RepeatTween::_wholeCycles(float totalTime, float cycleDuration) {
  // Written as negated comparisons so that NaN is caught too. A cycle of no length counts as cycle
  // 0 instead of dividing by zero.
  if (!(cycleDuration > 0) || !(totalTime > 0)) return 0;
  const float q = totalTime / cycleDuration;
  // Converting a float beyond the range of int is undefined, so a huge quotient is capped first.
  if (!(q < static_cast<float>(INT_MAX))) return INT_MAX;
  int cycle = static_cast<int>(q);
  // An exact boundary belongs to the cycle that ends there. With cycles of 2.5, total time 6 gives
  // cycle 2, but 5 gives cycle 1 with a time of 2.5, which render cuts to the duration, so the end
  // value is shown before the next cycle starts.
  if (cycle != 0 && static_cast<float>(cycle) == q) --cycle;
  return cycle;
}

void RepeatTween::render(float time, bool suppressEvents, bool force) {
  // Rereads the repeat settings before the total is worked out; if vars carries none, the repeat
  // goes back to 0.
  if (!_initted && _duration == 0 && _repeat != 0) invalidate();
  const float totalDur = _dirty ? getTotalDuration() : _totalDuration;
  const float prevTime = _time;
  const float prevTotalTime = _totalTime;
  const int prevCycle = _cycle;
  const float duration = _duration;
  bool isComplete = false;
  const char* callback = nullptr;
  float m = 0;
  if (time >= totalDur) {
    _totalTime = totalDur;
    _cycle = _repeat;
    // With an odd repeat under yoyo the last cycle runs backwards, so the tween finishes on its
    // start values.
    if (_yoyo && (_cycle & 1) != 0) {
      _time = 0;
      ratio = 0;
    } else {
      _time = duration;
      ratio = 1;
    }
    // A reversed tween completes at 0, not here.
    if (!_reversed) {
      isComplete = true;
      callback = "onComplete";
    }
    if (duration == 0) {
      core::SimpleTimeline* tl = parent();
      // A parent may render slightly past its end, as RepeatTimeline does with its extra 0.0001. A
      // zero-length tween sitting exactly at that end takes the time as 0, so the excess isn't
      // recorded as its previous time.
      if (tl && _startTime == tl->_duration) time = 0;
      // _time can't show movement when the duration is 0, so a crossing is read from _rawPrevTime.
      // Arriving at 0 from a later time means the tween was passed backwards, hence the reverse
      // callback.
      if (_rawPrevTime != time && (time == 0 || _rawPrevTime < 0 || _rawPrevTime == _tinyNum)) {
        force = true;
        if (_rawPrevTime > _tinyNum) callback = "onReverseComplete";
      }
      // _tinyNum marks a render at 0 whose events were suppressed, so the next one at 0 is still
      // forced.
      _rawPrevTime = m = (!suppressEvents || time != 0 || _rawPrevTime == time) ? time : _tinyNum;
    }
  } else if (time < 0.0000001f) {
    _totalTime = _time = 0;
    _cycle = 0;
    ratio = 0;
    // Reports the return to the start only if the tween had left it; a zero-length one is judged
    // by its last raw time.
    if (prevTotalTime != 0 || (duration == 0 && _rawPrevTime > 0 && _rawPrevTime != _tinyNum)) {
      callback = "onReverseComplete";
      isComplete = _reversed;
    }
    if (time < 0) {
      _active = false;
      if (duration == 0) {
        // Going from zero or later to before the start must be rendered, though _time stays 0.
        if (_rawPrevTime >= 0) force = true;
        _rawPrevTime = m = time;
      }
    } else if (!_initted) {
      // The first render at 0 leaves _time unchanged, and without force the early return below
      // would skip it.
      force = true;
    }
  } else {
    _totalTime = _time = time;
    if (_repeat != 0) {
      const float cycleDuration = duration + _repeatDelay;
      // With a duration of 2 and a delay of 0.5, total time 3 gives cycle 1 and a time of 0.5, or
      // 1.5 under yoyo, where odd cycles run backwards.
      _cycle = _wholeCycles(_totalTime, cycleDuration);
      _time = _totalTime - static_cast<float>(_cycle) * cycleDuration;
      if (_yoyo && (_cycle & 1) != 0) _time = duration - _time;
      if (_time > duration)
        _time = duration;
      else if (_time < 0)
        _time = 0;
    }
    // A zero-length tween can get here when its repeat delays give it a total length; it then
    // counts as finished instead of dividing by zero.
    ratio = duration != 0 ? _ratioAt(_time / duration) : 1;
  }
  if (prevTime == _time && !force && prevCycle == _cycle) {
    // In a gap between cycles the clamped _time stands still while the total time moves on, so
    // onUpdate still runs although there is no value to apply.
    if (prevTotalTime != _totalTime && _onUpdate && !suppressEvents) {
      // The callback may drop the last reference to this tween or replace _onUpdate, so both are
      // held for the length of the call.
      auto self = shared_from_this();
      core::TweenCallback update = _onUpdate;
      update();
    }
    return;
  }
  _renderRest(time, suppressEvents, force, prevTime, prevTotalTime, isComplete, callback, m, true);
}

core::Animation& RepeatTween::invalidate() {
  if (auto* rv = dynamic_cast<RepeatTweenVars*>(vars.get())) {
    _yoyo = rv->getYoyo();
    _repeat = rv->getRepeat();
    _repeatDelay = rv->getRepeatDelay();
  } else {
    // Unlike RepeatTimeline, a tween whose settings carry no repeat values loses those given
    // through the setters.
    _yoyo = false;
    _repeat = 0;
    _repeatDelay = 0;
  }
  _hasUpdateListener = false;
  _uncache(true);
  return Tween::invalidate();
}

float RepeatTween::getDuration() { return _duration; }

float RepeatTween::getTotalDuration() {
  // The same sum as RepeatTimeline's, but a tween's _duration depends on no children, so nothing
  // has to be refreshed first.
  if (_dirty) {
    _totalDuration = _repeat == -1 ? 1e12f
                                   : static_cast<float>(_repeat + 1) * _duration + static_cast<float>(_repeat) * _repeatDelay;
    _dirty = false;
  }
  return _totalDuration;
}

core::Animation& RepeatTween::setTotalDuration(float value) {
  if (_repeat == -1) return *this;
  // Solves the total for one cycle: a total of 9 with a repeat of 1 and a delay of 1 gives (9 - 1)
  // / 2 = 4.
  return setDuration((value - static_cast<float>(_repeat) * _repeatDelay) / static_cast<float>(_repeat + 1));
}

// Keeps the current cycle and moves only within it, counting from the other end when that cycle
// runs backwards.
core::Animation& RepeatTween::setTime(float value, bool suppressEvents) {
  if (_dirty) getTotalDuration();
  float t = value > _duration ? _duration : value;
  const float cycle = static_cast<float>(_cycle);
  if (_yoyo && (_cycle & 1) != 0)
    t = _duration - t + cycle * (_duration + _repeatDelay);
  else if (_repeat != 0)
    t += cycle * (_duration + _repeatDelay);
  return setTotalTime(t, suppressEvents);
}

core::Animation& RepeatTween::setProgress(float value, bool suppressEvents) {
  // In a backward cycle progress is mirrored, so 0.25 lies at 0.75 of the way through that cycle's
  // running time.
  if (_yoyo && (_cycle & 1) != 0) value = 1 - value;
  return setTotalTime(getDuration() * value + static_cast<float>(_cycle) * (_duration + _repeatDelay), suppressEvents);
}

float RepeatTween::getTotalProgress() { return _totalTime / getTotalDuration(); }

core::Animation& RepeatTween::setTotalProgress(float value, bool suppressEvents) {
  return setTotalTime(getTotalDuration() * value, suppressEvents);
}

RepeatTween& RepeatTween::updateTo(core::AnimationVarsPtr, bool resetDuration) {
  // Taken before anything is rendered or initialised again, since the rescaling below needs the
  // ratio the tween has now.
  const float r = ratio;
  core::SimpleTimeline* tl = parent();
  // Restarts the tween from the parent's present time, but only if it has already begun; one still
  // waiting keeps its start.
  if (resetDuration && tl && tl->_time > _startTime) {
    _startTime = tl->_time;
    _uncache(false);
    if (_gc)
      _enabled(true, false);
    else
      tl->add(std::static_pointer_cast<core::Animation>(shared_from_this()), _startTime - _delay);
  }
  if (_initted) {
    if (resetDuration) {
      _initted = false;
    } else {
      if (_gc) _enabled(true, false);
      // So near the end, 1 - r is close to zero and the rescaling below would blow up. The tween
      // is rewound to 0 and marked uninitialised instead, then rendered back at its old time, all
      // with events suppressed.
      if (_duration != 0 && _time / _duration > 0.998f) {
        const float prevTime = _time;
        render(0, true, false);
        _initted = false;
        render(prevTime, true, false);
      } else if (_time > 0) {
        _initted = false;
        _init();
        // _init takes the present values as starts, so each range is stretched to make the present
        // ratio give the present value. At ratio 0.5 with value 50 and end 100, s = 50 and c = 50
        // become s = 0 and c = 100: still 50 now and 100 at the end.
        const float inv = 1 / (1 - r);
        for (core::PropTween* pt = _firstPT.get(); pt; pt = pt->_next.get()) {
          const float endValue = pt->s + pt->c;
          pt->c *= inv;
          pt->s = endValue - pt->c;
        }
      }
    }
  }
  return *this;
}

int RepeatTween::getRepeat() { return _repeat; }

// The total length depends on the count, so the cached one must be dropped. -1 repeats without
// end.
RepeatTween& RepeatTween::setRepeat(int value) {
  _repeat = value;
  _uncache(true);
  return *this;
}

float RepeatTween::getRepeatDelay() { return _repeatDelay; }

RepeatTween& RepeatTween::setRepeatDelay(float value) {
  _repeatDelay = value;
  _uncache(true);
  return *this;
}

bool RepeatTween::getYoyo() { return _yoyo; }

// The total length is the same either way, so nothing is uncached; the new direction shows at the
// next render that isn't skipped.
RepeatTween& RepeatTween::setYoyo(bool value) {
  _yoyo = value;
  return *this;
}

}  // namespace tween
