/*
 * Places a single clip over a point given in some display object's own coordinates and converts
 * that point into the container that draws it. setState creates the clip once and stores target,
 * offset and rotation, and updatePosition reapplies them whenever the target has moved. A slide
 * tweens the same clip and leaves a record, which updateScale replays and slideComplete or stop
 * clears. The target is held weakly, so placing the hand does nothing once that object is gone.
 */
#include "vantrel/tutorial/HelpersHand.h"

#include <cmath>

#include "display/display/DisplayObjectContainer.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/TweenVars.h"
#include "vantrel/game/Direction.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace vantrel::tutorial {

using foundation::geom::Point;
using lumen::display::DisplayObject;

HelpersHand::~HelpersHand() {
  // The completion callback captures this, so the tween must end before the hand does.
  if (_armatureObj) tween::RepeatTween::killTweensOf(tween::TweenTarget(_armatureObj));
}

std::string HelpersHand::getAnimationByDirection(const game::Direction* direction) {
  using game::Direction;
  if (direction == Direction::TOP) return SWIPE_UP;
  if (direction == Direction::BOTTOM) return SWIPE_DOWN;
  if (direction == Direction::RIGHT) return SWIPE_RIGHT;
  if (direction == Direction::LEFT) return SWIPE_LEFT;
  return {};
}

DisplayObject* HelpersHand::targetObject() const {
  auto object = _target.lock();
  return dynamic_cast<DisplayObject*>(object.get());
}

Point HelpersHand::inParent(DisplayObject& target, const Point& point) const {
  if (!_parent || &target == _parent) return point;
  // Goes through global coordinates, so target and container may sit in different branches of the
  // display tree.
  return _parent->globalToLocal(target.localToGlobal(point));
}

void HelpersHand::target(lumen::display::DisplayObjectContainer* container) {
  if (container == _parent) return;
  _parent = container;
  // A clip without a parent stays detached; the next setState with an animation adds it to the new
  // container.
  if (!_armatureObj || !_armatureObj->parent() || !_parent) return;
  _parent->addChild(_armatureObj);
  updatePosition();
}

void HelpersHand::setState(const std::string& animation, foundation::Object* target, const Point& point,
                           float rotation) {
  // Tested before any field changes, so a null or non-display target keeps the earlier state
  // whole.
  if (!dynamic_cast<DisplayObject*>(target)) return;
  _direction = animation;
  _target = target->weak_from_this();
  _rotation = rotation;
  _shown = !animation.empty();
  if (!_armatureObj) {
    if (auto library = loader::AssetManager::getByName(LIBRARY)) _armatureObj = library->createRigAnimationClip(CLIP);
    // State is already stored here, so shown() can be true with no clip; a later call tries the
    // library again.
    if (!_armatureObj) return;
    _armatureObj->touchable = false;
    _armatureObj->scaleX(_scale);
    _armatureObj->scaleY(_scale);
  }
  if (animation.empty()) return;
  _armatureObj->gotoAndPlay(animation);
  if (_parent) _parent->addChild(_armatureObj);
  setPosition(point.x, point.y);
}

void HelpersHand::setPosition(float x, float y, foundation::Object* target) {
  if (target) _target = target->weak_from_this();
  // Truncates toward zero: 12.7 becomes 12 and -3.6 becomes -3.
  _x = static_cast<int>(std::trunc(x));
  _y = static_cast<int>(std::trunc(y));
  updatePosition();
}

void HelpersHand::updatePosition() {
  DisplayObject* target = targetObject();
  if (!_armatureObj || !target) return;
  const Point at = inParent(*target, Point(static_cast<float>(_x), static_cast<float>(_y)));
  _armatureObj->x(at.x);
  _armatureObj->y(at.y);
  _armatureObj->rotation(_rotation);
}

void HelpersHand::updateScale(float scale) {
  _scale = scale;
  if (_armatureObj) {
    _armatureObj->scaleX(scale);
    _armatureObj->scaleY(scale);
  }
  if (!_slideSave || !targetObject()) return;
  // Copied first: slideTo records the slide anew.
  const SlideToParams slide = *_slideSave;
  auto target = slide.target.lock();
  if (!target) return;
  // The full duration runs again, not the time left; delay holds the duration given to slideTo.
  slideTo(static_cast<float>(slide.delay), target.get(),
          Point(static_cast<float>(slide.x), static_cast<float>(slide.y)));
}

void HelpersHand::slideTo(float duration, foundation::Object* target, const Point& point) {
  _target = target ? target->weak_from_this() : std::weak_ptr<foundation::Object>();
  auto* display = dynamic_cast<DisplayObject*>(target);
  if (!display || !_armatureObj) return;
  const int x = static_cast<int>(std::trunc(point.x));
  const int y = static_cast<int>(std::trunc(point.y));
  // An older slide must go first, or two tweens would drive x and y together.
  tween::RepeatTween::killTweensOf(tween::TweenTarget(_armatureObj));
  const Point at = inParent(*display, Point(static_cast<float>(x), static_cast<float>(y)));
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("x", at.x).prop("y", at.y);
  // The destructor kills the clip's tweens, so this never outlives the hand.
  vars->onComplete(tween::core::TweenCallback::lambda([this] { slideComplete(); }));
  tween::RepeatTween::to(tween::TweenTarget(_armatureObj), duration, vars);
  _slideSave.emplace(duration, _target, x, y);
}

// With the record gone, a later rescale only resizes the clip.
void HelpersHand::slideComplete() { _slideSave.reset(); }

void HelpersHand::stop() {
  _shown = false;
  if (_armatureObj) {
    tween::RepeatTween::killTweensOf(tween::TweenTarget(_armatureObj));
    _armatureObj->removeFromParent(false);
  }
  _slideSave.reset();
  _target.reset();
}

void HelpersHand::destroy() {
  stop();
  // stop needs the clip to kill its tweens and detach it, so the pointer is dropped last.
  _armatureObj = nullptr;
}

}  // namespace vantrel::tutorial
