/*
 * Flies a clip along a randomly bent curve after a wait, in one of two modes fixed at
 * construction. Without a target, a delayed call and then a tween drive it, both through _pending.
 * With a target, the juggler calls advanceTime, which counts the wait, starts the curve once and
 * afterwards re-aims it. Both modes build the curve in startDelayed and end in completeCallback
 * and clear; flyAway adds a separate leg, tracked in _leg.
 */
#include "vantrel/graphics/tweens/TweenFollowingBase.h"

#include <cmath>

#include "display/animation/Juggler.h"
#include "display/core/Lumen.h"
#include "display/display/Stage.h"
#include "display/display/DisplayObject.h"
#include "display/game/Delayed.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "foundation/misc/GlobalRandom.h"
#include "display/display/DisplayObjectContainer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/tweens/ClipFlight.h"
#include "vantrel/graphics/wrapperAnimators/BezierAnimator.h"

namespace vantrel::graphics::tweens {

namespace {
float bulge(float delta) {
  float g = delta * 0.3f;
  // Keeps the curve bent when both ends share a coordinate: 0 gives 70. A delta of 50 gives 15,
  // which is then tripled to 45.
  if (g == 0) g = 70;
  if (std::fabs(g) < 30) g *= 3;
  return g;
}
}  // namespace

TweenFollowingBase::TweenFollowingBase(std::shared_ptr<lumen::display::DisplayObject> targetToFollow)
    : _pointTo(0, 0), _targetToFollow(targetToFollow), _isFollowing(targetToFollow != nullptr) {}

TweenFollowingBase::~TweenFollowingBase() {
  // The juggler knows this object only by address, so the entry must not outlive it. After
  // clearFollowing _juggler is null and nothing is left to remove.
  if (_juggler) _juggler->remove(this);
}

std::shared_ptr<lumen::display::DisplayObject> TweenFollowingBase::gfx() const { return _gfx; }

void TweenFollowingBase::start(std::shared_ptr<lumen::display::DisplayObject> target,
                               const foundation::geom::Point& pointFrom, const foundation::geom::Point& pointTo,
                               const std::any& /*tweenData*/) {
  _gfx = flight::asClip(target);
  if (!_gfx) return;
  _gfx->x(pointFrom.x);
  _gfx->y(pointFrom.y);
  _gfx->scaleX(startScale);
  _gfx->scaleY(startScale);
  _pointFrom = pointFrom;
  // When following, the given point is overwritten at once by the virtual updatePointTo, so a
  // subclass must have its own data ready before calling this start.
  setPointTo(pointTo);
  _totalPlayingTime = 0;
  _isStarted = false;
  if (_isFollowing) {
    _juggler = lumen::animation::Juggler::current();
    if (!_juggler) return;
    // Nothing else need own the flight while the juggler drives it; clearFollowing lets this hold
    // go.
    _selfWhileFollowing = sharedFromThis<TweenFollowingBase>();
    _juggler->add(this);
  }
  // The flight's hold on itself ends with the flight, or with the clip's layer.
  _guard.watch(_gfx.get(), foundation::Callback<void()>::lambda([this]() {
    _gfx.reset();
    clear();
  }));
  if (_isFollowing) return;
  auto self = sharedFromThis<TweenFollowingBase>();
  _pending = tween::RepeatTween::delayedCall(_waitTime, tween::core::TweenCallback::lambda([self]() {
                                               self->_pending.reset();
                                               self->startDelayed();
                                             }));
}

void TweenFollowingBase::setPointTo(const foundation::geom::Point& pointTo) {
  _pointTo.setTo(pointTo.x, pointTo.y);
  if (_isFollowing) updatePointTo();
}

void TweenFollowingBase::updatePointTo() {
  // With the target gone, the last known end point stays in force.
  if (auto target = followed()) _pointTo.setTo(target->x(), target->y());
}

void TweenFollowingBase::advanceTime(float time) {
  _totalPlayingTime += time;
  // With a wait of 0.3 s, a total of exactly 0.3 still waits. The first call beyond it starts the
  // curve, and later ones only re-aim it.
  if (_totalPlayingTime <= _waitTime) return;
  if (!_isStarted)
    startDelayed();
  else
    update();
}

void TweenFollowingBase::startDelayed() {
  if (!_gfx) return;
  _isStarted = true;
  const float gx = bulge(_pointTo.x - _pointFrom.x);
  const float gy = bulge(_pointTo.y - _pointFrom.y);
  // Visual jitter only: never the level's generator.
  const float r1 = static_cast<float>(vantrel::misc::GlobalRandom::fraction());
  const float r2 = static_cast<float>(vantrel::misc::GlobalRandom::fraction());
  // From (100, 300) to (300, 100), the bulges are 60 and -60; with r1 and r2 at 0.5 the control
  // point is (175, 345).
  const foundation::geom::Point control(_pointFrom.x + gx + 30 * r1, _pointFrom.y - (gy + 30 * r2));
  auto settings = foundation::memory::makeRecycled<tween::TweenVars>();
  settings->prop("progress", 1).prop("scaleX", _endScale).prop("scaleY", _endScale);
  settings->ease(tween::easing::Linear::easeNone);
  if (_isFollowing) {
    // The mover keeps its settings: a strong hold here would be a cycle,
    // and the juggler's hold keeps the flight alive until then.
    std::weak_ptr<TweenFollowingBase> weak = sharedFromThis<TweenFollowingBase>();
    settings->onComplete(tween::core::TweenCallback::lambda([weak]() {
      if (auto self = weak.lock()) self->completeCallback();
    }));
  } else {
    auto self = sharedFromThis<TweenFollowingBase>();
    settings->onComplete(tween::core::TweenCallback::lambda([self]() {
      // The delayed call or tween in _pending has finished by now; emptying it keeps clear from
      // killing it inside its own callback.
      self->_pending.reset();
      self->completeCallback();
    }));
  }
  // Must precede startTween, which needs _animator in the mode without a target.
  createAnimator(control, settings);
  startTween(settings);
}

void TweenFollowingBase::createAnimator(const foundation::geom::Point& control,
                                        std::shared_ptr<tween::TweenVars> settings) {
  const wrapperAnimators::BezierAnimator::Points points{_pointFrom, control, _pointTo};
  if (_isFollowing) {
    // This animator takes the settings and the flight time itself, which is why startTween does
    // nothing when following.
    _animatorUpdatable = std::make_shared<wrapperAnimators::BezierAnimatorUpdateble>(_gfx.get(), _duration - _waitTime,
                                                                                     std::move(settings), points);
  } else {
    _animator = std::make_shared<wrapperAnimators::BezierAnimator>(_gfx.get(), &points);
  }
}

void TweenFollowingBase::startTween(std::shared_ptr<tween::TweenVars> settings) {
  if (_isFollowing || !_animator) return;
  _pending = tween::Tween::to(_animator, _duration - _waitTime, std::move(settings));
}

void TweenFollowingBase::update() {
  auto target = followed();
  if (!target || !_animatorUpdatable) return;
  // Re-aims only after a move. _pX and _pY begin at 0, so the first update also catches a target
  // that moved during the wait, unless it stands at the origin.
  if (target->x() == _pX && target->y() == _pY) return;
  _pX = target->x();
  _pY = target->y();
  updatePointTo();
  _animatorUpdatable->updateLastPoint(_pointTo.x, _pointTo.y);
}

// The hook for subclasses at the end of the curve: an override that goes on with flyAway leaves
// clear to that leg.
void TweenFollowingBase::completeCallback() { clear(); }

// Stops whatever drives the first curve, but leaves the clip and _leg alone, so a later leg can
// still run.
void TweenFollowingBase::clearFollowing() {
  if (_isFollowing) {
    if (_juggler) _juggler->remove(this);
    _juggler = nullptr;
    // The updatable animator has no handle here like _pending, so its tweens are found through the
    // object they move.
    if (_animatorUpdatable && _animatorUpdatable->animator())
      game::Delayed::killTweensOf(_animatorUpdatable->animator());
  } else {
    flight::kill(_pending);
  }
  // Last: it may hold the only reference to this flight.
  const auto keep = std::move(_selfWhileFollowing);
}

void TweenFollowingBase::killLeg() { flight::kill(_leg); }

void TweenFollowingBase::flyAway(const foundation::geom::Point& p1, const foundation::geom::Point& control,
                                 const foundation::geom::Point& p2, float duration, const tween::easing::Ease* ease) {
  if (!_gfx) return;
  const wrapperAnimators::BezierAnimator::Points points{p1, control, p2};
  _awayAnimator = std::make_shared<wrapperAnimators::BezierAnimator>(_gfx.get(), &points);
  auto settings = foundation::memory::makeRecycled<tween::TweenVars>();
  // Only progress is tweened, so the leg keeps the scale the clip already has.
  settings->prop("progress", 1).ease(ease);
  auto self = sharedFromThis<TweenFollowingBase>();
  settings->onComplete(tween::core::TweenCallback::lambda([self]() {
    // Emptied before clear, whose killLeg would otherwise reach the leg that is just completing.
    self->_leg.reset();
    self->clear();
  }));
  runLeg(tween::Tween::to(_awayAnimator, duration, settings));
}

float TweenFollowingBase::stageXInParent(float stageX) const {
  if (!_gfx || !_gfx->parent()) return stageX;
  return _gfx->parent()->globalToLocal(foundation::geom::Point(stageX, 0)).x;
}

float TweenFollowingBase::stageWidth() {
  lumen::core::Lumen* lumen = lumen::core::Lumen::current;
  return lumen && lumen->stage() ? static_cast<float>(lumen->stage()->stageWidth) : 0.f;
}

void TweenFollowingBase::clear() {
  // clearFollowing and killLeg may each drop the last reference to this object; keep lets the
  // remaining steps still use its members.
  const std::shared_ptr<foundation::Object> keep = weak_from_this().lock();
  clearFollowing();
  killLeg();
  _guard.release();
  flight::endClip(_gfx);
  _awayAnimator.reset();
}

}  // namespace vantrel::graphics::tweens
