/*
 * Flies a square with a second clip swapped into one of its bones, then parts the two. start()
 * makes the swap, and completeCallback() leads to animation2(), which moves the carried clip into
 * the square's parent and lets it drop while the square flies away. _inSlot tells whether the bone
 * still holds the carried clip, and _drop refers to the drop's tween. clear() can cut in at any
 * stage and undoes whatever is still in place.
 */
#include "vantrel/graphics/tweens/TweenSquareBonus.h"

#include "display/display/DisplayObject.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Power1.h"
#include "foundation/memory/InternedText.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/graphics/tweens/ClipFlight.h"

namespace vantrel::graphics::tweens {

namespace {
// Borrowed pointer, null when the clip or its armature wrapper is missing.
rig::core::BaseArmature* armatureOf(const std::shared_ptr<pools::EffectAnimation>& clip) {
  return clip && clip->armature() ? clip->armature()->armature().get() : nullptr;
}
}  // namespace

TweenSquareBonus::TweenSquareBonus(const std::string& targetName,
                                   std::shared_ptr<lumen::display::DisplayObject> targetToFollow)
    : TweenSquare(std::move(targetToFollow), 0.8f, DURATION_1),
      _targetName(&foundation::memory::internedText(targetName)) {}

TweenSquareBonus::~TweenSquareBonus() = default;

void TweenSquareBonus::start(std::shared_ptr<lumen::display::DisplayObject> target,
                             const foundation::geom::Point& pointFrom, const foundation::geom::Point& pointTo,
                             const std::any& tweenData) {
  foundation::geom::Point to = pointTo;
  // A fixed end is shifted once here; a followed one gets the same shift in updatePointTo().
  if (!_isFollowing) to.offset(DELTA_POINT.x, DELTA_POINT.y);
  TweenSquare::start(std::move(target), pointFrom, to, tweenData);
  // Taken only for a flight that is drawn: a board without graphics has no
  // pool entry for it.
  if (!_gfx) return;
  if (!_targetEffect) _targetEffect = pools::EffectsPool::getFromPool(*_targetName, true);
  if (!_targetEffect) return;
  _slotDisplay = Utils::replaceFastSlotDisplayObject(armatureOf(_gfx), CARRY_BONE, _targetEffect);
  _inSlot = true;
}

void TweenSquareBonus::startDelayed() {
  // The end is read again here, so the flight sets out for the target's present position.
  if (_isFollowing) updatePointTo();
  TweenSquare::startDelayed();
}

void TweenSquareBonus::updatePointTo() {
  // A target at (200, 300) gives (185, 220). With the target gone, the last end point stays.
  if (auto target = followed()) _pointTo.setTo(target->x() + DELTA_POINT.x, target->y() + DELTA_POINT.y);
}

void TweenSquareBonus::completeCallback() {
  clearFollowing();
  animation2();
}

void TweenSquareBonus::releaseSlot() {
  // The flag guards the swap because _slotDisplay may be null if the bone showed nothing before.
  if (!_inSlot) return;
  _inSlot = false;
  Utils::replaceFastSlotDisplayObject(armatureOf(_gfx), CARRY_BONE, _slotDisplay);
  _slotDisplay.reset();
}

void TweenSquareBonus::animation2() {
  if (!_gfx) return;
  if (_targetEffect) {
    // Read while the carried clip is still in the bone, before releaseSlot() changes what the bone
    // shows.
    const foundation::geom::Point pivot = Utils::getFastSlotPosition(armatureOf(_gfx), CARRY_BONE);
    releaseSlot();
    _targetEffect->x(_gfx->x() + pivot.x);
    _targetEffect->y(_gfx->y() + pivot.y);
    if (auto* parent = _gfx->parent()) parent->addChild(_targetEffect);
    auto settings = foundation::memory::makeRecycled<tween::TweenVars>();
    // Takes the shift off again, so the clip lands on the unshifted point: (185, 220) becomes
    // (200, 300).
    settings->prop("x", _pointTo.x - DELTA_POINT.x).prop("y", _pointTo.y - DELTA_POINT.y);
    settings->prop("scaleX", 1).prop("scaleY", 1).ease(tween::easing::Power1::easeIn);
    auto self = sharedFromThis<TweenSquareBonus>();
    settings->onComplete(tween::core::TweenCallback::lambda([self]() {
      // The finished tween is forgotten first, so clearTargetEffect() has none to kill.
      self->_drop.reset();
      self->clearTargetEffect();
    }));
    _drop = tween::Tween::to(_targetEffect, DURATION_2, settings);
  }
  // The square leaves the screen on the side it came from.
  const foundation::geom::Point p1(_gfx->x(), _gfx->y());
  // An end left of the start exits at -60; any other, equal x included, exits 60 past the stage
  // width.
  const float exitX = _pointTo.x < _pointFrom.x ? -60.f : stageWidth() + 60;
  const foundation::geom::Point p2(stageXInParent(exitX), _gfx->y() - 70);
  // Control point 60% along the line and 30 added to y: from (100, 400) to (700, 330) it is (460,
  // 388).
  const foundation::geom::Point control(p1.x + (p2.x - p1.x) * 0.6f, p1.y + (p2.y - p1.y) * 0.6f + 30);
  flyAway(p1, control, p2, DURATION_3, tween::easing::Power1::easeIn);
}

void TweenSquareBonus::clearTargetEffect() {
  flight::kill(_drop);
  releaseSlot();
  flight::endClip(_targetEffect);
}

void TweenSquareBonus::clear() {
  // A flight ended early still gives its carried clip back.
  clearTargetEffect();
  // Comes last, because releaseSlot() reaches the bone through _gfx.
  TweenSquare::clear();
}

}  // namespace vantrel::graphics::tweens
