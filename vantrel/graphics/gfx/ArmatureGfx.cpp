/*
 * Shows a stone through an armature borrowed from ArmaturePool and hands it back in a neutral
 * state. setGfx records what is wanted, beginCreate later swaps the armature if needed, and the
 * juggler drives the clip through advanceTime. One completion callback at a time can wait on the
 * current armature, and it is dropped when that armature leaves. The multilevel class rests on a
 * still frame, plays an explosion and returns to a still frame while levels remain.
 */
#include "vantrel/graphics/gfx/ArmatureGfx.h"

#include <cmath>

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "animation/events/AnimationEvent.h"
#include "display/animation/Juggler.h"
#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "foundation/geom/Matrix.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::gfx {

namespace {
const foundation::geom::Matrix& emptyMatrix() {
  static const foundation::geom::Matrix identity;
  return identity;
}
constexpr float MIRROR_SCALE = 0.75f;
constexpr float MIRROR_OFFSET = 10;
// In radians: 0.11666… of pi is 21 degrees.
constexpr float MIRROR_ROTATION = static_cast<float>(M_PI * 0.11666666666666667);
}  // namespace

ArmatureGfx::ArmatureGfx() {
  // The juggler is remembered so that removal goes to the one that was joined, even if the current
  // juggler has changed since.
  _juggler = lumen::animation::Juggler::current();
  if (_juggler) _juggler->add(this);
}

ArmatureGfx::~ArmatureGfx() {
  if (_juggler) _juggler->remove(this);
}

void ArmatureGfx::setGfx(const std::string& pId, bool play, AnimationName animationName) {
  // The comparison must come before the members are overwritten. A change of play alone does not
  // ask for a new armature.
  _updateGfx = pId != _id || animationName != _animation;
  _id = pId;
  _play = play;
  _animation = std::move(animationName);
}

void ArmatureGfx::beginCreate() {
  if (!_updateGfx) return;
  updateArmatureObj(_id, _play, _animation);
  _updateGfx = false;
}

void ArmatureGfx::updateArmatureObj(const std::string& id, bool play, const AnimationName& animationName) {
  // The old object is detached from the members and returned before a new one is fetched, so the
  // pool may hand the same object out again. Code run through completeDropped meanwhile finds no
  // current armature.
  ObjectPtr old = std::move(_armatureObj);
  _display.reset();
  destroyArmature(old);
  _armatureObj = createArmature(id, animationName, play);
  if (!_armatureObj) return;
  _display = _armatureObj;
  // createArmature adds the object as the last child; index 0 puts it beneath the others, such as
  // the mirror copy.
  setChildIndex(_display.get(), 0);
  updateGfxVisible();
}

void ArmatureGfx::advanceTime(float time) {
  if (_armatureObj && _armatureObj->armature()) _armatureObj->armature()->advanceTime(time);
}

ArmatureGfx::ObjectPtr ArmatureGfx::createArmature(const std::string& gfxName, const AnimationName& animationName,
                                                   bool playing) {
  ObjectPtr object = pools::ArmaturePool::getFromPool(gfxName);
  if (!object || !object->armature()) {
    Cc::errorch("ArmatureGfx", "No armature for " + gfxName);
    return nullptr;
  }
  const auto& armature = object->armature();
  // A pooled object may still carry its display from earlier use, so it is attached just when the
  // parent differs.
  if (armature->displayObject() && armature->displayObject()->parent() != object.get())
    object->addChild(armature->displayObject());
  auto* animation = armature->animation();
  animation->gotoAndPlay(animationName ? *animationName : object->defaultAnimation, 0);
  if (!playing) {
    // The clip moves on by 1 ms before it is stopped, so a still visual gets one update and rests
    // near the clip's start.
    armature->advanceTime(0.001f);
    animation->stop();
  }
  addChild(object);
  return object;
}

void ArmatureGfx::updateGfxVisible() {
  if (_display) _display->visible(_gfxVisible);
}

void ArmatureGfx::dropComplete(pools::ArmaturePoolObject* armatureObj) {
  // An object other than the one being listened to is ignored, so a waiting callback on the
  // current armature survives.
  if (!_completeOn || _completeOn != armatureObj) return;
  if (armatureObj->armature())
    armatureObj->armature()->removeEventListener(rig::events::AnimationEvent::COMPLETE,
                                                 lumen::events::EventListener(this, &ArmatureGfx::onArmatureComplete));
  _completeOn = nullptr;
  _completeCallback = nullptr;
}

void ArmatureGfx::destroyArmature(const ObjectPtr& armatureObj) {
  if (!armatureObj) return;
  // The listener must go before the object is pooled, or its next user's clip would fire this
  // visual's callback. The callback itself is not run; completeDropped is called in its place.
  if (_completeOn == armatureObj.get()) {
    dropComplete(armatureObj.get());
    completeDropped();
  }
  armatureObj->removeFromParent(false);
  // Visibility, position, scale, alpha, filter and matrix are reset before the return, so the next
  // user does not inherit them.
  armatureObj->visible(true);
  armatureObj->x(0);
  armatureObj->y(0);
  armatureObj->scaleX(1);
  armatureObj->scaleY(1);
  armatureObj->alpha(1);
  armatureObj->filter(nullptr);
  armatureObj->transformationMatrix(emptyMatrix());
  armatureObj->returnToPool();
}

void ArmatureGfx::onceComplete(foundation::Callback<void()> callback) {
  // Without an armature the callback is neither stored nor called. Otherwise it replaces an
  // earlier one, which is discarded without being run.
  if (!_armatureObj || !_armatureObj->armature()) return;
  if (_completeOn) dropComplete(_completeOn);
  _completeOn = _armatureObj.get();
  _completeCallback = std::move(callback);
  _armatureObj->armature()->addEventListener(rig::events::AnimationEvent::COMPLETE,
                                             lumen::events::EventListener(this, &ArmatureGfx::onArmatureComplete));
}

void ArmatureGfx::onArmatureComplete(lumen::events::Event* /*event*/) {
  if (!_completeOn) return;
  // dropComplete clears the member, so the callback is copied first. Dropping before calling lets
  // the callback register a new one through onceComplete.
  auto callback = _completeCallback;
  dropComplete(_completeOn);
  if (callback) callback();
}

void ArmatureGfx::copyArmatuteState(ArmatureGfx& gfx) {
  if (!gfx._armatureObj || !gfx._armatureObj->armature() || !_armatureObj || !_armatureObj->armature()) return;
  auto* copyState = gfx._armatureObj->armature()->animation()->lastAnimationState();
  auto* ownState = _armatureObj->armature()->animation()->lastAnimationState();
  // The time flows from this visual to the argument, so gfx is the one that changes.
  if (copyState && ownState) copyState->setCurrentTime(ownState->currentTime());
}

void ArmatureGfx::gotoAndPlay(const std::string& animationName) {
  if (!_armatureObj || !_armatureObj->armature()) return;
  _armatureObj->armature()->animation()->gotoAndPlay(animationName, 0);
}

std::string ArmatureGfx::currentAnimation() const {
  if (!_armatureObj || !_armatureObj->armature()) return {};
  auto* state = _armatureObj->armature()->animation()->lastAnimationState();
  return state ? state->name() : std::string();
}

float ArmatureGfx::explodeDuration() const {
  if (!hasExplodeAnimation() || !_armatureObj || !_armatureObj->armature()) return 0;
  auto* state = _armatureObj->armature()->animation()->lastAnimationState();
  // Reads the clip started last, so the explosion must already be playing when this is asked.
  return state ? state->realTotalTime() - EXPLODE_LEAD : 0;
}

void ArmatureGfx::destroy() {
  // Leaving the juggler first stops further ticks, and the null pointer keeps the destructor from
  // removing again. A second destroy finds nothing left to release.
  if (_juggler) {
    _juggler->remove(this);
    _juggler = nullptr;
  }
  ObjectPtr main = std::move(_armatureObj);
  _display.reset();
  destroyArmature(main);
  destroyMirror();
}

void ArmatureGfx::updateMirrored(bool value, bool immediately) {
  if (value == _mirrored && !immediately) return;
  // immediately forces a rebuild: with value true an existing copy is thrown away and cloned
  // afresh, while a plain repeat of the same value has returned above.
  if (!value || immediately) destroyMirror();
  if (value && !_mirror) {
    _mirror = clone();
    if (_mirror) {
      _mirror->scaleX(MIRROR_SCALE);
      _mirror->scaleY(MIRROR_SCALE);
      _mirror->x(MIRROR_OFFSET);
      _mirror->y(MIRROR_OFFSET);
      _mirror->rotation(MIRROR_ROTATION);
      addChild(_mirror);
    }
  }
  _mirrored = value;
}

void ArmatureGfx::destroyMirror() {
  if (_mirror) {
    // The local pointer keeps the copy alive through its removal and disposal, with the member
    // already empty.
    auto copy = std::move(_mirror);
    removeChild(copy.get());
    copy->dispose();
  }
  _mirrored = false;
}

void ArmatureGfx::setGfxVisible(bool visible) {
  // The wish is stored so that an armature created later gets it too; the pool return makes
  // objects visible again.
  _gfxVisible = visible;
  updateGfxVisible();
}

void ArmatureGfx::dispose() {
  destroy();
  BaseStoneGfx::dispose();
}

ArmatureMultilevelGfx::ArmatureMultilevelGfx()
    : _destroyCallbackAction(this, &ArmatureMultilevelGfx::destroyCallback) {}

ArmatureMultilevelGfx::~ArmatureMultilevelGfx() {
  // A pending call would reach a freed visual.
  vantrel::game::Delayed::killCallsTo(_destroyCallbackAction);
}

void ArmatureMultilevelGfx::beginCreate() {
  ArmatureGfx::beginCreate();
  // This runs even when the base kept its armature, so a changed graphicsName still shows.
  updateCurrentFrame();
}

void ArmatureMultilevelGfx::updateCurrentFrame() { gotoAndStop(graphicsName(), 0); }

void ArmatureMultilevelGfx::gotoAndStop(const std::string& animationName, float time) {
  if (!_armatureObj || !_armatureObj->armature()) return;
  _armatureObj->armature()->animation()->gotoAndStop(animationName, time);
}

void ArmatureMultilevelGfx::explode() {
  // The clip must start before explodeDuration is asked, as that measures the last animation
  // state. Without an explosion clip the delay is 0.
  gotoAndPlay(explodeName());
  vantrel::game::Delayed::call0(explodeDuration(), _destroyCallbackAction);
}

void ArmatureMultilevelGfx::destroyCallback() {
  // At level 0 the visual is left as the explosion ended it; with levels remaining it goes back to
  // its still frame.
  if (_level > 0 && _armatureObj) updateCurrentFrame();
}

}  // namespace vantrel::graphics::gfx
