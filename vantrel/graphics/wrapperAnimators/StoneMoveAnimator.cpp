/*
 * Moves a view by interpolating position, scale and rotation over timed legs that follow each
 * other. A caller runs init, adds legs and hooks, then calls play; advanceTime adds up the time
 * and showAt turns it into a pose. A move that runs out, has no length or is cut short leaves
 * through finish, which puts the view on its end pose and gives the animator back to the pool.
 */
#include "vantrel/graphics/wrapperAnimators/StoneMoveAnimator.h"

#include "foundation/errors/Error.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::graphics::wrapperAnimators {

namespace {
float eased(StoneMoveAnimator::Ease ease, float p) {
  return ease == StoneMoveAnimator::Ease::QUAD_OUT ? p * (2 - p) : p;
}
}  // namespace

// Clears what the previous use of a pooled animator left behind, so legs, callbacks and the layer
// flag must be set after this call.
void StoneMoveAnimator::init(StoneWrapper* wrapper, const Pose& from) {
  _wrapper = wrapper;
  _from = from;
  _legCount = 0;
  _time = 0;
  _toDefaultLayer = false;
  _onComplete = nullptr;
  _atSecondLeg = nullptr;
}

void StoneMoveAnimator::addLeg(const Pose& to, float duration, Ease ease) {
  if (_legCount == MAX_LEGS) throw foundation::errors::Error("StoneMoveAnimator: too many legs");
  _legs[static_cast<std::size_t>(_legCount++)] = Leg{to, duration > 0 ? duration : 0, ease};
}

float StoneMoveAnimator::totalTime() const {
  float total = 0;
  for (int i = 0; i < _legCount; ++i) total += _legs[static_cast<std::size_t>(i)].duration;
  return total;
}

const StoneMoveAnimator::Pose& StoneMoveAnimator::end() const {
  return _legCount ? _legs[static_cast<std::size_t>(_legCount - 1)].to : _from;
}

void StoneMoveAnimator::play() {
  if (playing() || !_wrapper) return;
  // The view's previous animator ends first; it must not end this one.
  _wrapper->currentAnimator(shared_from_this());
  // With no time to run, the clock is never joined and the completion callback runs inside play
  // itself.
  if (totalTime() <= 0) {
    finish();
    return;
  }
  joinClock();
  showAt(0);
}

void StoneMoveAnimator::advanceTime(float time) {
  if (!playing()) return;
  const float before = _time;
  _time += time;
  // True only in the step that crosses the end of the first leg, such as 0.19 to 0.21 for a leg of
  // 0.2. A first leg of length 0 never passes the test. The hook is cleared before its call, so it
  // runs once.
  if (_atSecondLeg && _legCount == MAX_LEGS && before < _legs[0].duration && _time >= _legs[0].duration) {
    auto hook = _atSecondLeg;
    _atSecondLeg = nullptr;
    hook();
  }
  if (_time >= totalTime()) {
    finish();
    return;
  }
  showAt(_time);
}

void StoneMoveAnimator::show(const Pose& pose) {
  _wrapper->x(pose.x);
  _wrapper->y(pose.y);
  _wrapper->scaleX(pose.scale);
  _wrapper->scaleY(pose.scale);
  _wrapper->rotation(pose.rotation);
}

void StoneMoveAnimator::showAt(float time) {
  if (!_wrapper) return;
  Pose from = _from;
  for (int i = 0; i < _legCount; ++i) {
    const Leg& leg = _legs[static_cast<std::size_t>(i)];
    // Time is what remains after the earlier legs: with legs of 0.2 and 0.3, time 0.35 leaves 0.15
    // in the second, so p is 0.5, or 0.75 with QUAD_OUT. The strict comparison also skips legs of
    // length 0 and so avoids dividing by it.
    if (time < leg.duration) {
      const float p = eased(leg.ease, time / leg.duration);
      show(Pose{from.x + (leg.to.x - from.x) * p, from.y + (leg.to.y - from.y) * p,
                from.scale + (leg.to.scale - from.scale) * p, from.rotation + (leg.to.rotation - from.rotation) * p});
      return;
    }
    time -= leg.duration;
    from = leg.to;
  }
  show(from);
}

void StoneMoveAnimator::finish() {
  if (inPool()) return;
  // Holds the animator alive while the clock and the view let go of it.
  auto self = shared_from_this();
  stop();
  StoneWrapper* wrapper = _wrapper;
  _wrapper = nullptr;
  if (wrapper) {
    _wrapper = wrapper;
    show(end());
    _wrapper = nullptr;
    wrapper->releaseAnimator(this);
    if (_toDefaultLayer && wrapper->layer()) wrapper->layer()->wrapperToDefault(wrapper);
  }
  // The callback is moved to a local and the animator pooled before the call, so a callback may
  // borrow this same animator for its next move without destroying the function that is running.
  auto done = std::move(_onComplete);
  _onComplete = nullptr;
  _atSecondLeg = nullptr;
  toPool();
  if (done) done();
}

}  // namespace vantrel::graphics::wrapperAnimators
