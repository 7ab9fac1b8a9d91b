#pragma once
#include <memory>
#include <string>
#include <vector>

#include "animation/core/IArmature.h"
#include "display/events/EventDispatcher.h"
#include "foundation/Value.h"

namespace lumen::events {
class Event;
}
namespace rig::objects {
class Frame;
class RigData;
}  // namespace rig::objects
namespace rig::fast {
class FastBone;
}
namespace rig::factory {
class BaseFactory;
}
namespace rig::textures {
class ITextureAtlas;
}
namespace rig::cache {
class BaseAnimationCacheManager;
}

namespace rig::core {

class BaseAnimationState;

// The common base of every armature: data, display, controller, the queue of
// events waiting for the end of the pose, and the cache flags.
class BaseArmature : public lumen::events::EventDispatcher, public ICacheableArmature {
 public:
  explicit BaseArmature(std::shared_ptr<lumen::display::DisplayObject> display);
  ~BaseArmature() override;

  // Waits while queued events are being dispatched; advanceTime finishes it.
  void dispose() override;
  void advanceTime(float passedTime) override;
  virtual std::shared_ptr<cache::BaseAnimationCacheManager> enableAnimationCache(
      int frameRate, const std::vector<std::string>* animationList, bool loop);
  virtual std::shared_ptr<cache::BaseAnimationCacheManager> appendAnimationCache(
      std::shared_ptr<cache::BaseAnimationCacheManager> manager, BaseArmature* sourceArmature,
      const std::vector<std::string>* animations);
  virtual void arriveAtFrame(objects::Frame* frame, BaseAnimationState* animationState);
  void resetAnimation() override;
  BaseAnimation* getAnimation() const override { return _animation.get(); }
  objects::ArmatureData* armatureData() const override { return _armatureData.get(); }
  BaseAnimation* animation() const override { return _animation.get(); }
  lumen::display::DisplayObject* display() const override { return _display.get(); }
  bool enableEventDispatch() const override { return _enableEventDispatch; }
  bool enableCache() const override { return _enableCache; }
  void setEnableCache(bool value) override { _enableCache = value; }
  void setEnableEventDispatch(bool value) override { _enableEventDispatch = value; }
  virtual fast::FastBone* getBone(const std::string& name) const;
  virtual fast::FastSlot* getSlot(const std::string& name) const;
  const SlotDic* getSlotDic() const override { return nullptr; }
  // Queued only while event dispatch is on.
  virtual void addEvent(std::shared_ptr<lumen::events::Event> event);
  void cacheGeneratorMode(bool /*value*/) override {}
  virtual void buildSlotsForAnimations(const std::vector<std::string>* /*animationNames*/, bool /*isInit*/) {}
  virtual void setSkin(const std::string& skinName);

  const std::shared_ptr<lumen::display::DisplayObject>& displayObject() const { return _display; }
  const std::shared_ptr<objects::ArmatureData>& armatureDataPtr() const { return _armatureData; }
  void setArmatureData(std::shared_ptr<objects::ArmatureData> value) { _armatureData = std::move(value); }
  const std::shared_ptr<objects::RigData>& rigData() const { return _rigData; }
  void setRigData(std::shared_ptr<objects::RigData> value) { _rigData = std::move(value); }
  const std::string& skinName() const { return _skinName; }
  bool isDisposed() const { return _animation == nullptr; }
  // Slots ask for a draw-order pass.
  void setSlotsZOrderChanged() { _slotsZOrderChanged = true; }
  bool slotsZOrderChanged() const { return _slotsZOrderChanged; }
  std::size_t queuedEventCount() const { return _eventList.size(); }

  std::string name;
  foundation::Value userData;
  factory::BaseFactory* factory = nullptr;
  std::shared_ptr<textures::ITextureAtlas> atlas;
  bool useCache = true;

 protected:
  // Sends the queued events in order with disposal held back, then runs a
  // disposal requested meanwhile. Keeps the queue's storage.
  void dispatchQueuedEvents();
  // The loop alone: each event taken off the queue, then sent, until none is
  // left (events listeners add meanwhile included).
  void dispatchEventList();

  bool _enableCache = false;
  std::string _skinName;
  std::shared_ptr<BaseAnimation> _animation;
  std::shared_ptr<lumen::display::DisplayObject> _display;
  bool _enableEventDispatch = true;
  std::shared_ptr<objects::RigData> _rigData;
  std::shared_ptr<objects::ArmatureData> _armatureData;
  bool _slotsZOrderChanged = false;
  std::vector<std::shared_ptr<lumen::events::Event>> _eventList;
  bool _delayDispose = false;
  bool _lockDispose = false;
};

}  // namespace rig::core
