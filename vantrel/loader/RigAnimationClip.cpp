/*
 * Plays one armature as a display object. initialize builds it and attaches its display;
 * gotoAndPlayFade starts an animation and joins the current juggler, which drives advanceTime,
 * where the armature is stepped and a finished animation's callback fires. Containers that
 * getBoneSlot makes for slotless bones are remembered weakly and posed again at each start.
 * destroy leaves the juggler and gives up the armature; dispose and the destructor both go through
 * it.
 */
#include "vantrel/loader/RigAnimationClip.h"

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/factory/BaseFactory.h"
#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "animation/objects/AnimationData.h"
#include "animation/objects/SlotData.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/TransformFrame.h"
#include "animation/objects/TransformTimeline.h"
#include "animation/utils/TransformUtil.h"
#include "display/animation/Juggler.h"
#include "foundation/errors/Error.h"

namespace vantrel::loader {

RigAnimationClip::RigAnimationClip() { touchGroup = true; }

// Inside a destructor the virtual call reaches this class's destroy, not a subclass's override. It
// may follow an earlier dispose, which is fine because destroy checks what is left to release.
RigAnimationClip::~RigAnimationClip() { destroy(); }

bool RigAnimationClip::initialize(std::shared_ptr<rig::factory::BaseFactory> factory, const std::string& skeletonName,
                                  const foundation::Value& /*additionalArguments*/,
                                  const std::vector<std::string>* animationsList, bool isMesh) {
  name(skeletonName);
  _factory = std::move(factory);
  // A failed initialize has already changed the name and the factory, but the armature shown so
  // far stays in place.
  if (!_factory) return false;
  const int displayType = isMesh ? 1 : 0;
  auto armature = animationsList ? _factory->buildPartialFastArmature(skeletonName, displayType, *animationsList, false)
                                 : _factory->buildFastArmature(skeletonName, displayType);
  if (!armature) return false;
  // A second initialize replaces the armature shown so far.
  if (_armature) {
    // The old display leaves the child list before its armature is disposed, so the clip does not
    // keep drawing it.
    if (_armature->displayObject()) removeChild(_armature->displayObject().get());
    _armature->dispose();
  }
  _armature = std::move(armature);
  if (_armature->displayObject()) addChild(_armature->displayObject());
  return true;
}

std::string RigAnimationClip::getCurrentState() const {
  if (!_armature || !_armature->animation()) return std::string();
  return _armature->animation()->lastAnimationName();
}

void RigAnimationClip::gotoAndPlay(const std::string& name, int playTimes, CompleteCallback onComplete) {
  gotoAndPlayFade(name, -1, -1, playTimes, std::move(onComplete));
}

void RigAnimationClip::gotoAndPlayFade(const std::string& name, float fadeInTime, float duration, int playTimes,
                                       CompleteCallback onComplete) {
  if (!_armature || !_armature->animation())
    throw foundation::errors::Error("RigAnimationClip " + this->name() + " has no armature to play " + name);
  rig::core::BaseAnimation& animation = *_armature->animation();
  std::string animationToPlay = name;
  // An empty name picks the first animation in the list. Only animationToPlay changes:
  // _lastAnimationPlayed records the name as it was asked for, so it stays empty in that case.
  if (animationToPlay.empty() && !animation.animationDataList().empty() && animation.animationDataList().front())
    animationToPlay = animation.animationDataList().front()->name;
  // This replaces a callback still waiting from an earlier animation, which is then dropped
  // without being run.
  _onCompleteCallback = std::move(onComplete);
  _lastAnimationPlayed = name;
  animation.gotoAndPlay(animationToPlay, fadeInTime, duration, playTimes);
  // Must follow gotoAndPlay, since placeOnBones looks up the pose by the animation's last name.
  placeOnBones();
  // Later starts do not add the clip twice. With no current juggler the flag stays false, and the
  // next start tries again.
  if (!_isInJuggler) {
    if (lumen::animation::Juggler* juggler = lumen::animation::Juggler::current()) {
      juggler->add(this);
      _juggler = juggler;
      _isInJuggler = true;
    }
  }
}

void RigAnimationClip::advanceTime(float seconds) {
  if (!_armature) return;
  _armature->advanceTime(seconds);
  // The armature may be gone when an event listener destroyed the clip.
  if (_onCompleteCallback && _armature && _armature->animation() && _armature->animation()->isComplete()) {
    // Cleared first: the callback may start the next animation with its own.
    CompleteCallback callback = std::move(_onCompleteCallback);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly;
    // otherwise the callback could run again on the next step.
    _onCompleteCallback = nullptr;
    // Runs last and from a local, so it can start another animation or destroy the armature
    // without disturbing this step.
    callback();
  }
}

void RigAnimationClip::playIntroAndLoop() {
  if (!_armature || !_armature->animation()) return;
  const std::string loop = animationName();
  const rig::core::BaseAnimation& animation = *_armature->animation();
  // For the animation name "run" both "run" and "run_start" must exist; if either is missing,
  // nothing is started. The intro then plays once and its callback starts "run".
  if (!animation.hasAnimation(loop) || !animation.hasAnimation(loop + ANIMATION_INTRO_POSTFIX)) return;
  // The lambda holds a bare this. It is stored in the clip itself and cleared by destroy, so it
  // does not outlive the clip.
  gotoAndPlay(loop + ANIMATION_INTRO_POSTFIX, 1, [this] { _onIntroCompleted(); });
}

void RigAnimationClip::_onIntroCompleted() {
  // Taken off the stage during its intro: the loop does not start.
  if (stage() == nullptr) return;
  gotoAndPlay(animationName(), OWN_PLAY_TIMES, nullptr);
}

void RigAnimationClip::destroy() {
  // _juggler is not owned, so it is compared with the current juggler and used only when the two
  // match.
  if (_isInJuggler) {
    // The clock may have gone with its display list.
    if (_juggler != nullptr && lumen::animation::Juggler::current() == _juggler) _juggler->remove(this);
    _juggler = nullptr;
    _isInJuggler = false;
  }
  _onCompleteCallback = nullptr;
  if (_armature) {
    // The member is emptied before dispose runs, so a listener that calls back into the clip finds
    // no armature, and a nested destroy has nothing to do.
    auto armature = std::move(_armature);
    _armature = nullptr;
    armature->dispose();
  }
}

void RigAnimationClip::dispose() {
  // The armature goes first, while the sprite that holds its display is still intact.
  destroy();
  Sprite::dispose();
}

void RigAnimationClip::setClickable(bool value) { touchable = value; }

// Tries three sources in order: a container made earlier for this bone, the display of the bone's
// last slot, and a newly generated slot if the bone has none. A slot display that is not a
// container is replaced by an empty sprite. The returned pointer is borrowed; the display tree
// keeps the object alive.
lumen::display::DisplayObjectContainer* RigAnimationClip::getBoneSlot(const std::string& boneName) {
  if (!_armature) return nullptr;
  for (const BonePlace& place : _bonePlaces)
    if (place.bone == boneName)
      if (auto container = place.container.lock()) return container.get();
  rig::fast::FastBone* bone = _armature->getBone(boneName);
  if (bone == nullptr) return nullptr;
  rig::fast::FastSlot* slot = bone->getSlots().empty() ? nullptr : bone->getSlots().back();
  if (slot != nullptr) {
    if (auto* container = dynamic_cast<lumen::display::DisplayObjectContainer*>(slot->display())) return container;
    auto sprite = std::make_shared<lumen::display::Sprite>();
    sprite->treeSortingEnabled(false);
    slot->updateMatrix = true;
    // Held here so that the old display survives setDisplay and can still be detached and disposed
    // below.
    std::shared_ptr<foundation::Object> previous = slot->currentDisplay();
    slot->setDisplay(sprite);
    if (auto* old = dynamic_cast<lumen::display::DisplayObject*>(previous.get()); old != nullptr && old != sprite.get()) {
      old->removeFromParent();
      old->dispose();
    }
    // Read back from the slot, so the caller gets what the slot really shows after the change.
    return dynamic_cast<lumen::display::DisplayObjectContainer*>(slot->display());
  }
  if (!_factory) return nullptr;
  auto sprite = std::make_shared<lumen::display::Sprite>();
  sprite->treeSortingEnabled(false);
  std::shared_ptr<rig::fast::FastSlot> created = _factory->generateFastSlot();
  if (!created) return nullptr;
  created->updateMatrix = true;
  rig::objects::SlotData data;
  data.name = boneName + "_created";
  created->initWithSlotData(data);
  created->setDisplayList({nullptr});
  created->setDisplay(sprite);
  // Through the armature, so that the slot is stepped with the others and
  // its display joins the armature's container.
  _armature->addSlot(created, _armature->slotPlaces(), boneName);
  // Two nested sprites: the outer one is the slot's display, the inner one takes the matrix from
  // placeOnBones and is what the caller fills.
  auto place = std::make_shared<lumen::display::Sprite>();
  sprite->addChild(place);
  // Stored as a weak pointer, so this list does not keep a removed container alive. Once it is
  // gone, getBoneSlot falls through to the slot lookup.
  _bonePlaces.push_back({boneName, place});
  // Poses the new container at once instead of at the next animation start.
  placeOnBones();
  return place.get();
}

void RigAnimationClip::placeOnBones() {
  if (_bonePlaces.empty() || !_armature || !_armature->armatureData()) return;
  const rig::objects::AnimationData* animation = nullptr;
  if (const rig::core::BaseAnimation* playing = _armature->animation())
    animation = _armature->armatureData()->getAnimationData(playing->lastAnimationName());
  for (const BonePlace& place : _bonePlaces) {
    auto container = place.container.lock();
    if (!container) continue;
    // The bone's pose in its first frame: a slotless bone is not tweened.
    const rig::objects::TransformTimeline* timeline = animation ? animation->getTimeline(place.bone) : nullptr;
    // A bone without a pose in this animation keeps the matrix it already had.
    if (!timeline || timeline->frameList().empty() || !timeline->frame(0)->transform) continue;
    foundation::geom::Matrix m;
    rig::utils::TransformUtil::transformToMatrix(*timeline->frame(0)->transform, m);
    container->transformationMatrix(m);
  }
}

rig::fast::FastArmature* RigAnimationClip::getChildArmature(const std::string& boneName) const {
  rig::fast::FastBone* bone = _armature ? _armature->getBone(boneName) : nullptr;
  rig::fast::FastSlot* slot = bone != nullptr && !bone->getSlots().empty() ? bone->getSlots().front() : nullptr;
  if (slot == nullptr || slot->displayList().empty())
    throw foundation::errors::Error("RigAnimationClip " + name() + ": bone " + boneName + " shows no child armature");
  // Looks at the first entry of the display list, not at the display the slot currently shows. The
  // pointer stays owned by that list.
  auto* child = dynamic_cast<rig::fast::FastArmature*>(slot->displayList().front().get());
  if (child == nullptr)
    throw foundation::errors::Error("RigAnimationClip " + name() + ": bone " + boneName + " shows no child armature");
  return child;
}

float RigAnimationClip::totalTime() const {
  const rig::core::BaseAnimationState* state =
      _armature && _armature->animation() ? _armature->animation()->lastAnimationState() : nullptr;
  return state != nullptr ? state->realTotalTime() : 0.0f;
}

float RigAnimationClip::currentTime() const {
  const rig::core::BaseAnimationState* state =
      _armature && _armature->animation() ? _armature->animation()->lastAnimationState() : nullptr;
  return state != nullptr ? state->currentTime() : 0.0f;
}

int RigAnimationClip::behaviorsCount() const {
  if (!_armature || !_armature->animation()) return 0;
  return static_cast<int>(_armature->animation()->animationDataList().size());
}

// The flag, not the text, decides: a name set explicitly to empty is returned as empty, while an
// unset one falls back to the skeleton name given to initialize.
std::string RigAnimationClip::animationName() const { return _hasAnimationName ? _animationName : name(); }

}  // namespace vantrel::loader
