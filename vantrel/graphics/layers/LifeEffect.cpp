/*
 * Flies one heart image in a straight line from one display object to another. configure works out
 * both ends and both scales and puts the heart on the layer, so it has to come before animate,
 * which tweens to the stored target and scale. The tween's completion and destroy share _flying,
 * which decides whether a landing still counts.
 */
#include "vantrel/graphics/layers/LifeEffect.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/textures/LumenTexture.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "foundation/geom/Rectangle.h"

namespace vantrel::graphics::layers {

using foundation::geom::Point;
using lumen::display::DisplayObject;

namespace {
// The centre of the object's bounds, in the layer's coordinates.
Point centreIn(DisplayObject& object, DisplayObject& layer) {
  DisplayObject* space = object.parent() ? static_cast<DisplayObject*>(object.parent()) : &object;
  const foundation::geom::Rectangle r = object.getBounds(space);
  const Point local(r.x + r.width / 2, r.y + r.height / 2);
  const Point global = object.parent() ? space->localToGlobal(local) : local;
  return layer.globalToLocal(global);
}
}  // namespace

LifeEffect::LifeEffect(std::shared_ptr<lumen::textures::LumenTexture> texture)
    : _heart(std::make_shared<lumen::display::Image>(std::move(texture))) {
  _heart->alignPivot("center", "center");
}

LifeEffect::~LifeEffect() { destroy(); }

bool LifeEffect::configure(lumen::display::DisplayObjectContainer& layer, DisplayObject* from, DisplayObject* to,
                           float offsetX, float offsetY) {
  if (!from || !to || !_heart) return false;
  const Point start = centreIn(*from, layer);
  _to = centreIn(*to, layer);
  _to.x += offsetX;
  _to.y += offsetY;
  // Dividing by the present scale gives the heart's unscaled height, so an earlier flight does not
  // distort the next. With a heart 40 high, leaving something 80 high starts at scale 2, and
  // reaching something 20 high ends at 0.5.
  const float height = _heart->height() > 0 ? _heart->height() / _heart->scaleY() : 1;
  const float startScale = from->height() > 0 ? from->height() / height : 1;
  _endScale = to->height() > 0 ? to->height() / height : startScale;
  _heart->x(start.x);
  _heart->y(start.y);
  _heart->scaleX(startScale);
  _heart->scaleY(startScale);
  layer.addChild(_heart);
  return true;
}

void LifeEffect::animate(float time, std::function<void()> landed) {
  // A heart on no layer cannot fly, but landed still runs, at once, so a caller waiting for it
  // goes on.
  if (!_heart || !_heart->parent()) {
    if (landed) landed();
    return;
  }
  _flying = true;
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("x", _to.x).prop("y", _to.y).prop("scaleX", _endScale).prop("scaleY", _endScale);
  vars->ease(tween::easing::Linear::easeNone);
  // The tween gets a weak reference and does not keep the effect alive. An effect that no
  // shared_ptr owns would never report its landing.
  std::weak_ptr<foundation::Object> self = weak_from_this();
  vars->onComplete(tween::core::TweenCallback::lambda([self, landed = std::move(landed)] {
    auto alive = self.lock();
    if (!alive) return;
    auto* effect = static_cast<LifeEffect*>(alive.get());
    if (!effect->_flying) return;
    effect->_flying = false;
    if (landed) landed();
  }));
  tween::RepeatTween::to(_heart, time, vars);
}

void LifeEffect::destroy() {
  // Cleared before the tween is killed, so a completion that still came through would not call
  // landed.
  _flying = false;
  if (!_heart) return;
  tween::RepeatTween::killTweensOf(_heart);
  if (_heart->parent()) _heart->removeFromParent(false);
}

}  // namespace vantrel::graphics::layers
