/*
 * Moves a skeletal clip between two points in exactly the time its own animation lasts. start
 * launches the tween, whose completion calls clear; clear removes and destroys the clip only while
 * clearOnComlete is set. Stopping a running move is left to destroy.
 */
#include "vantrel/graphics/tweens/TweenExcalibur.h"

#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Ease.h"
#include "display/game/Delayed.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace vantrel::graphics::tweens {

TweenExcalibur::TweenExcalibur() = default;
TweenExcalibur::~TweenExcalibur() = default;

std::shared_ptr<lumen::display::DisplayObject> TweenExcalibur::gfx() const { return _gfx; }

void TweenExcalibur::start(std::shared_ptr<lumen::display::DisplayObject> target,
                           const foundation::geom::Point& pointFrom, const foundation::geom::Point& pointTo,
                           const std::any& tweenData) {
  _gfx = std::dynamic_pointer_cast<loader::RigAnimationClip>(target);
  if (!_gfx) return;
  _duration = _gfx->totalTime();
  _gfx->x(pointFrom.x);
  _gfx->y(pointFrom.y);
  auto vars = foundation::memory::makeRecycled<tween::TweenVars>();
  vars->prop("x", pointTo.x).prop("y", pointTo.y);
  // The any must hold exactly a const Ease pointer; another type, or a null pointer inside, leaves
  // the ease unset.
  if (const auto* ease = std::any_cast<const tween::easing::Ease*>(&tweenData); ease && *ease) vars->ease(*ease);
  auto self = sharedFromThis<TweenExcalibur>();
  vars->onComplete(tween::core::TweenCallback::lambda([self]() {
    self->_flight.reset();
    self->clear();
  }));
  _flight = tween::Tween::to(_gfx, static_cast<float>(_duration), vars);
}

void TweenExcalibur::clear() {
  if (!clearOnComlete || !_gfx) return;
  // _gfx is emptied before the clip is destroyed, so a clear called again from there returns at
  // the check above.
  const auto clip = std::move(_gfx);
  _gfx.reset();
  clip->removeFromParent();
  clip->destroy();
}

void TweenExcalibur::destroy() {
  // Comes before clear, which may give up the clip needed here to find its tweens. With
  // clearOnComlete false, the clip stays where it was stopped.
  if (_gfx) game::Delayed::killTweensOf(_gfx);
  _flight.reset();
  clear();
}

}  // namespace vantrel::graphics::tweens
