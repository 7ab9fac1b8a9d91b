/*
 * Plays a timeline's children over several cycles, with an optional gap between cycles and
 * optional reversal of every second one. render splits the total time into a cycle number and a
 * time within that cycle, then hands the latter to _renderChildren. When the cycle changes it
 * first calls itself with _locked set, to finish the cycle being left. The time and progress
 * setters convert their value to total time and go through setTotalTime, so they depend on the
 * current _cycle.
 */
#include "display/tween/RepeatTimeline.h"

#include "display/tween/RepeatTween.h"
#include "display/tween/RepeatTweenVars.h"

namespace tween {

namespace {
// Constant-initialised, so _easeNone can be used even by static initialisers that run before this
// file's.
constinit const easing::Ease easeNoneInstance(nullptr, 1, 0);
}

const easing::Ease* const RepeatTimeline::_easeNone = &easeNoneInstance;

RepeatTimeline::RepeatTimeline(Token t) : TweenTimeline(t) { _dirty = true; }

std::shared_ptr<RepeatTimeline> RepeatTimeline::create() { return make<RepeatTimeline>(); }

RepeatTimeline& RepeatTimeline::addCallback(core::TweenCallback, float) { return *this; }
RepeatTimeline& RepeatTimeline::removeCallback(core::TweenCallback, float) { return *this; }

int RepeatTimeline::getRepeat() { return _repeat; }

// Counts the extra plays: 2 gives three cycles, and -1 repeats without end.
RepeatTimeline& RepeatTimeline::setRepeat(int count) {
  _repeat = count;
  _uncache(true);
  return *this;
}

float RepeatTimeline::getRepeatDelay() { return _repeatDelay; }

RepeatTimeline& RepeatTimeline::setRepeatDelay(float delay) {
  _repeatDelay = delay;
  _uncache(true);
  return *this;
}

bool RepeatTimeline::getYoyo() { return _yoyo; }

RepeatTimeline& RepeatTimeline::setYoyo(bool flag) {
  _yoyo = flag;
  return *this;
}

bool RepeatTimeline::_getGlobalPaused(core::Animation* a) {
  for (; a; a = a->parent())
    if (a->_paused) return true;
  return false;
}

RepeatTimeline::AnimationList RepeatTimeline::getActive(bool nested, bool tweens, bool timelines) {
  AnimationList all = getChildren(nested, tweens, timelines);
  AnimationList result;
  for (const auto& a : all) {
    core::SimpleTimeline* up = a->parent();
    if (a->_paused || !up) continue;
    // The child's length is converted to its parent's time: a child starting at 2 with a total of
    // 6 and a scale of 2 is active from 2 up to, but not including, 5.
    if (up->_time >= a->_startTime && up->_time < a->_startTime + a->_totalDuration / a->_timeScale &&
        !_getGlobalPaused(up))
      result.push_back(a);
  }
  return result;
}

core::Animation& RepeatTimeline::invalidate() {
  // Settings of another type leave the values given through the setters as they are.
  if (auto* rv = dynamic_cast<RepeatTweenVars*>(vars.get())) {
    _yoyo = rv->getYoyo();
    _repeat = rv->getRepeat();
    _repeatDelay = rv->getRepeatDelay();
  }
  _hasUpdateListener = false;
  _uncache(true);
  return TweenTimeline::invalidate();
}

float RepeatTimeline::getTotalDuration() {
  if (_dirty) {
    TweenTimeline::getTotalDuration();
    // With a duration of 2, a repeat of 2 and a delay of 0.5 this is 3 * 2 + 2 * 0.5 = 7; there is
    // no gap after the last cycle. An endless timeline gets a huge finite total, so the
    // comparisons in render still work.
    _totalDuration = _repeat == -1 ? 1e12f
                                   : static_cast<float>(_repeat + 1) * _duration + static_cast<float>(_repeat) * _repeatDelay;
  }
  return _totalDuration;
}

core::Animation& RepeatTimeline::setTotalDuration(float value) {
  // An endless timeline is left alone, since _repeat + 1 would be a division by zero below.
  if (_repeat == -1) return *this;
  return setDuration((value - static_cast<float>(_repeat) * _repeatDelay) / static_cast<float>(_repeat + 1));
}

float RepeatTimeline::getTime() { return _time; }

// Moves within the current cycle. With a duration of 2, a delay of 0.5 and _cycle 1, a value of
// 0.5 becomes total time 3, or 4 when that cycle runs backwards under yoyo. Values past the
// duration are cut to it, so they can't reach the gap or the next cycle.
core::Animation& RepeatTimeline::setTime(float value, bool suppressEvents) {
  if (_dirty) getTotalDuration();
  float t = value > _duration ? _duration : value;
  const float cycle = static_cast<float>(_cycle);
  if (_yoyo && (_cycle & 1) != 0)
    t = _duration - t + cycle * (_duration + _repeatDelay);
  else if (_repeat != 0)
    t += cycle * (_duration + _repeatDelay);
  return setTotalTime(t, suppressEvents);
}

float RepeatTimeline::getProgress() { return _time / getDuration(); }

core::Animation& RepeatTimeline::setProgress(float value, bool suppressEvents) {
  if (_yoyo && (_cycle & 1) != 0) value = 1 - value;
  return setTotalTime(getDuration() * value + static_cast<float>(_cycle) * (_duration + _repeatDelay), suppressEvents);
}

float RepeatTimeline::getTotalProgress() { return _totalTime / getTotalDuration(); }

core::Animation& RepeatTimeline::setTotalProgress(float value, bool suppressEvents) {
  return setTotalTime(getTotalDuration() * value, suppressEvents);
}

void RepeatTimeline::render(float time, bool suppressEvents, bool force) {
  if (_gc) _enabled(true, false);
  const float totalDur = _dirty ? getTotalDuration() : _totalDuration;
  const float dur = _duration;
  float prevTime = _time;
  const float prevTotalTime = _totalTime;
  const float prevStart = _startTime;
  const float prevScale = _timeScale;
  const float prevRawPrevTime = _rawPrevTime;
  const bool prevPaused = _paused;
  const int prevCycle = _cycle;
  bool isComplete = false;
  bool internalForce = false;
  const char* callback = nullptr;
  if (time >= totalDur) {
    // While locked, the outer render has set _totalTime and _cycle for the cycle being left, and
    // the nested call must not overwrite them.
    if (!_locked) {
      _totalTime = totalDur;
      _cycle = _repeat;
    }
    if (!_reversed && !_hasPausedChild()) {
      isComplete = true;
      callback = "onComplete";
      if (_duration == 0 && (time == 0 || prevRawPrevTime < 0 || prevRawPrevTime == _tinyNum) &&
          prevRawPrevTime != time && _first) {
        internalForce = true;
        if (prevRawPrevTime > _tinyNum) callback = "onReverseComplete";
      }
    }
    // A zero-length timeline rendered at 0 with events suppressed records _tinyNum in place of 0,
    // unless 0 was already recorded. A later render at 0 then still counts as a change and can
    // report completion.
    _rawPrevTime = (_duration != 0 || !suppressEvents || time != 0 || _rawPrevTime == time) ? time : _tinyNum;
    // Under yoyo an odd last cycle ends where it began, so with a repeat of 1 the children finish
    // at 0.
    if (_yoyo && (_cycle & 1) != 0) {
      _time = time = 0;
    } else {
      _time = dur;
      // Slightly past the end, so that rounding doesn't leave a child that ends exactly there
      // unfinished.
      time = dur + 0.0001f;
    }
  } else if (time < 0.0000001f) {
    if (!_locked) {
      _totalTime = 0;
      _cycle = 0;
    }
    _time = 0;
    if (prevTime != 0 || (dur == 0 && prevRawPrevTime != _tinyNum &&
                          (prevRawPrevTime > 0 || (time < 0 && prevRawPrevTime >= 0)) && !_locked)) {
      callback = "onReverseComplete";
      isComplete = _reversed;
    }
    if (time < 0) {
      _active = false;
      if (prevRawPrevTime >= 0 && _first) internalForce = true;
      _rawPrevTime = time;
    } else {
      _rawPrevTime = (dur != 0 || !suppressEvents || time != 0 || _rawPrevTime == time) ? time : _tinyNum;
      time = 0;
      if (!_initted) internalForce = true;
    }
  } else {
    if (dur == 0 && prevRawPrevTime < 0) internalForce = true;
    _time = _rawPrevTime = time;
    if (!_locked) {
      _totalTime = time;
      if (_repeat != 0) {
        const float cycleDuration = dur + _repeatDelay;
        _cycle = RepeatTween::_wholeCycles(_totalTime, cycleDuration);
        _time = _totalTime - static_cast<float>(_cycle) * cycleDuration;
        if (_yoyo && (_cycle & 1) != 0) _time = dur - _time;
        // Inside the gap the cycle's end is held: with a duration of 2 and a delay of 0.5, total
        // time 2.2 gives 2.2 and is cut to 2. In a backward cycle the gap gives a negative time
        // and is held at 0 instead.
        if (_time > dur) {
          _time = dur;
          time = dur + 0.0001f;
        } else if (_time < 0) {
          _time = time = 0;
        } else {
          time = _time;
        }
      }
    }
  }
  if (_cycle != prevCycle && !_locked) {
    // Leaving a cycle: render the end of the one left (and, on a wrap, the
    // start of the next) before the new position.
    bool backwards = _yoyo && (prevCycle & 1) != 0;
    // True when the old and new cycles run in the same direction, as they do without yoyo. The
    // children must then jump to the opposite end of the cycle before the new one plays.
    const bool wrap = backwards == (_yoyo && (_cycle & 1) != 0);
    const float recTotalTime = _totalTime;
    const int recCycle = _cycle;
    const float recRawPrevTime = _rawPrevTime;
    const float recTime = _time;
    _totalTime = static_cast<float>(prevCycle) * dur;
    if (_cycle < prevCycle)
      backwards = !backwards;
    else
      _totalTime += dur;
    _time = prevTime;
    _rawPrevTime = prevRawPrevTime;
    _cycle = prevCycle;
    _locked = true;
    prevTime = backwards ? 0 : dur;
    render(prevTime, suppressEvents, false);
    if (wrap) {
      // The jump goes just beyond the opposite end and is rendered with events suppressed, so the
      // children's callbacks don't fire for the rewind.
      prevTime = backwards ? dur + 0.0001f : -0.0001f;
      render(prevTime, true, false);
    }
    _locked = false;
    // Something called while the old cycle finished has paused the timeline: it stays at that
    // cycle's end, and the saved new position is dropped.
    if (_paused && !prevPaused) return;
    _time = recTime;
    _totalTime = recTotalTime;
    _cycle = recCycle;
    _rawPrevTime = recRawPrevTime;
  }
  _renderChildren(time, suppressEvents, force, internalForce, prevTime, prevTotalTime, prevStart, prevScale,
                  prevPaused, isComplete, _locked ? nullptr : callback, totalDur, true);
}

}  // namespace tween
