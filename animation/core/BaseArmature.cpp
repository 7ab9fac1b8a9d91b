/*
 * Queues the events of an armature's animation and frames and sends them later in order, holding
 * disposal back while listeners run. arriveAtFrame turns a frame's label into a queued event and
 * its action into a newly started animation; dispatchQueuedEvents empties the queue and then
 * carries out a disposal asked for meanwhile. enableAnimationCache, getBone and getSlot are empty
 * defaults for subclasses to replace.
 */
#include "animation/core/BaseArmature.h"

#include "animation/cache/BaseAnimationCacheManager.h"
#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/events/FrameEvent.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/Frame.h"
#include "animation/objects/RigData.h"
#include "display/display/DisplayObject.h"
#include "display/events/Event.h"

namespace rig::core {

BaseArmature::BaseArmature(std::shared_ptr<lumen::display::DisplayObject> display) : _display(std::move(display)) {}

BaseArmature::~BaseArmature() = default;

// The request is noted before the lock is tested, so one made by a listener is not lost; a null
// _animation marks an armature already disposed, and a repeat call stops there.
void BaseArmature::dispose() {
  _delayDispose = true;
  if (_animation == nullptr || _lockDispose) return;
  userData = foundation::Value();
  _animation->dispose();
  _armatureData.reset();
  _animation.reset();
  _eventList.clear();
  _eventList.shrink_to_fit();
}

void BaseArmature::advanceTime(float /*passedTime*/) {}

std::shared_ptr<cache::BaseAnimationCacheManager> BaseArmature::enableAnimationCache(
    int /*frameRate*/, const std::vector<std::string>* /*animationList*/, bool /*loop*/) {
  return nullptr;
}

std::shared_ptr<cache::BaseAnimationCacheManager> BaseArmature::appendAnimationCache(
    std::shared_ptr<cache::BaseAnimationCacheManager> manager, BaseArmature* sourceArmature,
    const std::vector<std::string>* animations) {
  if (manager == nullptr) return manager;
  // The source records; this armature plays the result.
  manager->cacheGeneratorArmature = sourceArmature;
  // Without a list nothing is recorded here, yet cached playback is still switched on below.
  if (animations != nullptr) {
    for (const std::string& animationName : *animations) {
      manager->initAnimationCache(animationName);
      manager->generateAnimationCache(animationName, false);
    }
  }
  manager->cacheGeneratorArmature = nullptr;
  setEnableCache(true);
  return manager;
}

void BaseArmature::arriveAtFrame(objects::Frame* frame, BaseAnimationState* animationState) {
  if (frame == nullptr) return;
  // The label is queued before the action runs, so its event stands ahead of any that the new
  // animation queues.
  if (!frame->event.empty() && hasEventListener(events::FrameEvent::ANIMATION_FRAME_EVENT)) {
    auto event = std::make_shared<events::FrameEvent>(events::FrameEvent::ANIMATION_FRAME_EVENT);
    event->animationState = animationState;
    event->frameLabel = frame->event;
    addEvent(std::move(event));
  }
  if (!frame->action.empty() && _animation != nullptr) _animation->gotoAndPlay(frame->action);
}

void BaseArmature::resetAnimation() {
  if (_animation != nullptr) _animation->stop();
}

fast::FastBone* BaseArmature::getBone(const std::string& /*name*/) const { return nullptr; }

fast::FastSlot* BaseArmature::getSlot(const std::string& /*name*/) const { return nullptr; }

void BaseArmature::addEvent(std::shared_ptr<lumen::events::Event> event) {
  if (_enableEventDispatch && event != nullptr) _eventList.push_back(std::move(event));
}

void BaseArmature::setSkin(const std::string& skinName) {
  _skinName = skinName;
  if (_armatureData != nullptr) _armatureData->setSkinData(skinName);
}

void BaseArmature::dispatchQueuedEvents() {
  if (!_eventList.empty()) {
    // A listener may dispose this armature; keep it alive to the loop's end.
    auto self = weak_from_this().lock();
    // A listener can start a dispatch inside this one; restoring the former value instead of false
    // keeps the lock on until the outer loop ends.
    const bool outer = _lockDispose;
    _lockDispose = true;
    dispatchEventList();
    _lockDispose = outer;
  }
  // Inside a nested dispatch the lock is still on, so dispose just returns and the outer call
  // finishes the work.
  if (_delayDispose) dispose();
}

void BaseArmature::dispatchEventList() {
  // Off the queue first: a listener that restarts the animation runs a step
  // of its own, which sends what is still queued.
  while (!_eventList.empty()) {
    auto event = std::move(_eventList.front());
    _eventList.erase(_eventList.begin());
    dispatchEvent(event.get());
  }
}

}  // namespace rig::core
