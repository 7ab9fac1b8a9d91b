#include "vantrel/tutorial/HelpersHand.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/tween/RepeatTween.h"
#include "vantrel/game/Direction.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace vantrel::tutorial {

HelpersHand::~HelpersHand() {
  if (_clip) tween::RepeatTween::killTweensOf(tween::TweenTarget(_clip));
}

std::string HelpersHand::getAnimationByDirection(const game::Direction* direction) {
  using game::Direction;
  if (direction == Direction::TOP) return "swipe_up";
  if (direction == Direction::BOTTOM) return "swipe_down";
  if (direction == Direction::RIGHT) return "swipe_right";
  if (direction == Direction::LEFT) return "swipe_left";
  return {};
}

void HelpersHand::setState(const std::string& animation, foundation::Object* layer,
                           const foundation::geom::Point& point, float rotation) {
  _animation = animation;
  _point = point;
  _object = layer ? layer->weak_from_this() : std::weak_ptr<foundation::Object>();
  _shown = true;
  if (!_clip) {
    if (auto library = loader::AssetManager::getByName(LIBRARY)) _clip = library->createRigAnimationClip(CLIP);
  }
  if (!_clip) return;
  _clip->gotoAndPlay(animation);
  _clip->rotation(rotation);
  if (_target && _clip->parent() != _target) _target->addChild(_clip);
  updatePosition();
}

void HelpersHand::updatePosition() {
  if (!_clip || !_target) return;
  foundation::geom::Point at = _point;
  auto object = _object.lock();
  if (auto* display = dynamic_cast<lumen::display::DisplayObject*>(object.get());
      display && display != _target)
    at = _target->globalToLocal(display->localToGlobal(_point));
  _clip->x(at.x);
  _clip->y(at.y);
}

void HelpersHand::stop() {
  _shown = false;
  _object.reset();
  if (!_clip) return;
  tween::RepeatTween::killTweensOf(tween::TweenTarget(_clip));
  _clip->removeFromParent(false);
}

}  // namespace vantrel::tutorial
