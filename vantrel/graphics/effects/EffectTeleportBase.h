#pragma once
#include <memory>
#include <string>

#include "display/display/Sprite.h"

namespace vantrel::graphics::pools {
class ArmaturePoolObject;
}

namespace vantrel::graphics::effects {

// One part of a teleport end: a looping pooled armature, made without
// arguments. It knows the cell it stands for, so that its layer can find it
// again after a platform move. Without the art (a headless board) it shows
// nothing.
class EffectTeleportBase : public lumen::display::Sprite {
 public:
  ~EffectTeleportBase() override;

  void dispose() override;
  const std::shared_ptr<pools::ArmaturePoolObject>& holder() const { return _holder; }

  int posX = 0;
  int posY = 0;

 protected:
  explicit EffectTeleportBase(const std::string& poolId);

 private:
  std::shared_ptr<pools::ArmaturePoolObject> _holder;
};

// The entrance, under the stones and above them.
class EffectTeleportInBack : public EffectTeleportBase {
 public:
  static constexpr const char* POOL_ID = "teleportInBack";
  EffectTeleportInBack() : EffectTeleportBase(POOL_ID) {}
};

class EffectTeleportInFront : public EffectTeleportBase {
 public:
  static constexpr const char* POOL_ID = "teleportInFront";
  EffectTeleportInFront() : EffectTeleportBase(POOL_ID) {}
};

// The exit, under the stones and above them.
class EffectTeleportOutBack : public EffectTeleportBase {
 public:
  static constexpr const char* POOL_ID = "teleportOutBack";
  EffectTeleportOutBack() : EffectTeleportBase(POOL_ID) {}
};

class EffectTeleportOutFront : public EffectTeleportBase {
 public:
  static constexpr const char* POOL_ID = "teleportOutFront";
  EffectTeleportOutFront() : EffectTeleportBase(POOL_ID) {}
};

}  // namespace vantrel::graphics::effects
