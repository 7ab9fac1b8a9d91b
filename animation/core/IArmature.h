/*
 * Splits the armature contract in two: the parts and lifetime of an armature that can be advanced
 * in time, and the switches that cached playback adds. Other code can then hold an armature
 * without knowing its concrete class.
 */
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "display/animation/IAnimatable.h"

namespace lumen::display {
class DisplayObject;
}
namespace rig::objects {
class ArmatureData;
}
namespace rig::fast {
class FastSlot;
}

namespace rig::core {

class BaseAnimation;

// Armatures are event dispatchers too; BaseArmature joins both.
class IArmature : public lumen::animation::IAnimatable {
 public:
  // The pointers handed out here are borrowed; BaseArmature keeps the owning references and gives
  // null for the controller once disposed.
  virtual lumen::display::DisplayObject* display() const = 0;
  virtual BaseAnimation* animation() const = 0;
  virtual objects::ArmatureData* armatureData() const = 0;
  virtual BaseAnimation* getAnimation() const = 0;
  virtual void resetAnimation() = 0;
  virtual void dispose() = 0;
};

using SlotDic = std::unordered_map<std::string, fast::FastSlot*>;

class ICacheableArmature : public IArmature {
 public:
  virtual bool enableCache() const = 0;
  virtual void setEnableCache(bool value) = 0;
  virtual bool enableEventDispatch() const = 0;
  virtual void setEnableEventDispatch(bool value) = 0;
  // Null when the armature keeps no slots by name.
  virtual const SlotDic* getSlotDic() const = 0;
  virtual void cacheGeneratorMode(bool value) = 0;
};

}  // namespace rig::core
