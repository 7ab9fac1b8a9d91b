#include "display/tween/OwnedCall.h"

#include <cstdio>
#include <cstdlib>

#include "display/tween/RepeatTween.h"
#include "foundation/memory/Recycler.h"
#include "display/tween/core/SimpleTimeline.h"

namespace tween {

OwnedCall::OwnedCall(Token t, core::TweenCallback callback) : Animation(t, 0, nullptr), _call(std::move(callback)) {}

OwnedCall::~OwnedCall() = default;

std::shared_ptr<OwnedCall> OwnedCall::create(core::TweenCallback callback) {
  // A recycled block: the owners (idle timers, effects) come and go with
  // each level.
  return foundation::memory::makeRecycled<OwnedCall>(token(), std::move(callback));
}

void OwnedCall::start(float delay) {
  // As a fresh zero-length tween of that delay.
  _gc = false;
  _active = false;
  _time = _totalTime = 0;
  _rawPrevTime = -1;
  _delay = delay;
  // The join of a delayed call, without the checks a call of this kind
  // never needs (the roots are there, it is in no list and never paused).
  if (core::SimpleTimeline* root = _rootTimeline.get();
      root != nullptr && timeline == nullptr && !root->_sortChildren && !_paused && !vars->paused && !vars->useFrames)
    // The hold a call firing keeps over its callback serves for the join.
    root->_appendOwned(this, _listHold ? std::move(_listHold)
                                       : std::static_pointer_cast<core::Animation>(shared_from_this()));
  else
    _attach();
#ifdef M3_OWNED_CALL_CHECK
  _startShadow(delay);
#endif
}

#ifdef M3_OWNED_CALL_CHECK
void OwnedCall::_startShadow(float delay) {
  const std::uint64_t started = ++_started;
  _shadow = RepeatTween::delayedCall(delay, core::TweenCallback::lambda([this, started] {
    if (_firedStart != started || _firedFrame != _rootFrame) {
      std::fprintf(stderr, "tween: an owned call fired apart from its engine twin (frame %g)\n",
                   static_cast<double>(_rootFrame));
      std::abort();
    }
  }));
}
#endif

bool OwnedCall::restart(float delay) {
  core::SimpleTimeline* const root = _rootTimeline.get();
  if (root == nullptr || timeline != root || _stepping() || root->_sortChildren || _paused || vars->paused ||
      vars->useFrames)
    return false;
#ifdef M3_OWNED_CALL_CHECK
  if (_shadow) _shadow->kill();
  _shadow = nullptr;
#endif
  // The leave of cancel, the hold kept for the join of start.
  _gc = true;
  _active = false;
  root->_unlinkOwned(this, true);
  _gc = false;
  _time = _totalTime = 0;
  _rawPrevTime = -1;
  _delay = delay;
  root->_appendOwned(this, std::move(_listHold));
#ifdef M3_OWNED_CALL_CHECK
  if (timeline != root || root->_last != this || !(_startTime == delay + root->_time) || _gc || _active) {
    std::fprintf(stderr, "tween: an owned call started again is not where a new start puts it\n");
    std::abort();
  }
  _startShadow(delay);
#endif
  return true;
}

void OwnedCall::cancel() {
#ifdef M3_OWNED_CALL_CHECK
  if (_shadow) _shadow->kill();
  _shadow = nullptr;
#endif
  if (!timeline) return;
  _gc = true;
  _active = false;
  if (timeline == _rootTimeline.get())
    timeline->_unlinkOwned(this);
  else
    timeline->_remove(this, true);
}

void OwnedCall::render(float time, bool suppressEvents, bool) {
  // The root renders a child only once its time reaches the start; a
  // zero-length tween then completes, leaves the root and calls back.
  if (time < 0) return;
  _rawPrevTime = time;
  _gc = true;
  _active = false;
  // Off the root it keeps its own hold over the callback, which mostly
  // starts it again at once (a timer's next tick): then it joins the root's
  // end without going through the step's kept list. Otherwise the hold goes
  // there after the callback, as a leave's does.
  if (core::SimpleTimeline* const root = _rootTimeline.get(); timeline != nullptr && timeline == root)
    root->_unlinkOwned(this, true);
  else if (timeline)
    timeline->_remove(this, true);
#ifdef M3_OWNED_CALL_CHECK
  _firedStart = _started;
  _firedFrame = _rootFrame;
  _shadow = nullptr;
#endif
  if (!suppressEvents && _call) {
    const bool outer = _firing;
    _firing = true;
    _call();
    _firing = outer;
  }
  if (_listHold && timeline == nullptr) _keepUntilStepEnds(std::move(_listHold));
}

}  // namespace tween
