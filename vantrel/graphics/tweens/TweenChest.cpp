/*
 * Takes a clip through a hidden wait and a growing flight along a curve, then ends it. start
 * stores the points and schedules continueAnimation after WAIT; that shows the clip, builds the
 * Bezier animator and tweens it, and the tween's completion calls clear. Both stages share
 * _running, a weak handle to the current animation, while that animation's callback holds this
 * object.
 */
#include "vantrel/graphics/tweens/TweenChest.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "display/tween/RepeatTween.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "vantrel/game/data/ChestExplostionData.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/ChestGfx.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/tweens/ClipFlight.h"
#include "vantrel/graphics/wrapperAnimators/BezierAnimator.h"

namespace vantrel::graphics::tweens {

namespace {
// The bulge of a curve: 30 % of the way, 70 without one, tripled when short.
float bulge(float delta) {
  float g = delta * 0.3f;
  // The sign of delta is kept: 200 gives 60, while -50 gives -15 and then -45. Zero is replaced
  // first, since tripling would leave it at 0.
  if (g == 0) g = 70;
  if (std::fabs(g) < 30) g *= 3;
  return g;
}
}  // namespace

TweenChest::TweenChest() = default;
TweenChest::~TweenChest() = default;

float TweenChest::shiftX(int index) {
  // Clamped at both ends: -1 reads -10 and 5 reads 10.
  constexpr int last = static_cast<int>(std::size(SHIFTS_X)) - 1;
  return SHIFTS_X[std::clamp(index, 0, last)];
}

std::shared_ptr<lumen::display::DisplayObject> TweenChest::gfx() const { return _gfx; }

void TweenChest::start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
                       const foundation::geom::Point& pointTo, const std::any& tweenData) {
  _duration = DURATION;
  // The pointer form of any_cast yields null for an empty or differently typed any instead of
  // throwing; _data then stays as it was.
  if (const auto* data = std::any_cast<std::shared_ptr<game::data::ChestExplostionData>>(&tweenData)) _data = *data;
  _pointFrom = pointFrom;
  _pointTo = pointTo;
  _gfx = flight::asClip(target);
  if (!_gfx) return;
  _guard.watch(_gfx.get(), foundation::Callback<void()>::lambda([this]() {
    // Dropped before clear, so that endClip is handed an empty pointer rather than this clip.
    _gfx.reset();
    clear();
  }));
  _gfx->visible(false);
  auto self = sharedFromThis<TweenChest>();
  _running = tween::RepeatTween::delayedCall(WAIT, tween::core::TweenCallback::lambda([self]() {
                                               self->_running.reset();
                                               self->continueAnimation();
                                             }));
}

void TweenChest::continueAnimation() {
  if (!_gfx) return;
  foundation::geom::Point offset(0, 0);
  const int index = _data ? _data->index : 0;
  if (_data && _data->wrapper)
    if (auto* chest = dynamic_cast<gfx::ChestGfx*>(_data->wrapper->view().get()))
      offset = chest->getPosition(_data->total, index);
  const foundation::geom::Point s(_pointFrom.x + offset.x + shiftX(index), _pointFrom.y + offset.y - 50);
  // With _pointFrom (100, 200), no offset, index 0 and _pointTo (300, 200), s is (90, 150); the
  // deltas 210 and 50 bulge to 63 and 45, so c is (163, 155).
  const foundation::geom::Point c(_pointFrom.x + bulge(_pointTo.x - s.x), _pointFrom.y - bulge(_pointTo.y - s.y));
  _gfx->x(s.x);
  _gfx->y(s.y);
  _gfx->scaleX(SCALE_FROM);
  _gfx->scaleY(SCALE_FROM);
  _gfx->visible(true);
  // The curve starts at the given point, not at the slot: from its first
  // frame on the item flies from there.
  const wrapperAnimators::BezierAnimator::Points points{_pointFrom, c, _pointTo};
  _animator = std::make_shared<wrapperAnimators::BezierAnimator>(_gfx.get(), &points);
  auto vars = foundation::memory::makeRecycled<tween::TweenVars>();
  vars->prop("progress", 1).prop("scaleX", SCALE_TO).prop("scaleY", SCALE_TO).ease(tween::easing::Linear::easeNone);
  auto self = sharedFromThis<TweenChest>();
  vars->onComplete(tween::core::TweenCallback::lambda([self]() {
    self->_running.reset();
    self->clear();
  }));
  // The wait counts towards DURATION, so the flight itself gets 1.5 - 0.6 = 0.9 s.
  _running = tween::Tween::to(_animator, DURATION - WAIT, vars);
}

void TweenChest::clear() {
  // Killing the animation may drop the callback with the last reference to this object; keep holds
  // it until the members below are done with.
  const std::shared_ptr<foundation::Object> keep = weak_from_this().lock();
  _guard.release();
  flight::kill(_running);
  flight::endClip(_gfx);
  _animator.reset();
}

}  // namespace vantrel::graphics::tweens
