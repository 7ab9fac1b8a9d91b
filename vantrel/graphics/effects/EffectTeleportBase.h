#pragma once
#include <memory>
#include <string>

#include "display/display/Sprite.h"

namespace vantrel::graphics::pools {
class ArmaturePoolObject;
class EffectAnimation;
}  // namespace vantrel::graphics::pools

namespace vantrel::graphics::effects {

// One half of a teleport end, looping without end: the half behind the
// stones holds a pooled armature, the half in front a pooled effect clip.
// It knows the cell it stands for, so that its layer can find it again
// after a platform move. Without the art (a headless board) it shows nothing.
class EffectTeleportBase : public lumen::display::Sprite {
 public:
  EffectTeleportBase();
  ~EffectTeleportBase() override;

  // The front clip goes back to its pool, then the children go.
  void dispose() override;
  // Takes a looping clip of the id from the effect clip pool as the front half.
  virtual void createEffect(const std::string& id);

  const std::shared_ptr<pools::EffectAnimation>& effect() const { return _effect; }

  int posX = 0;
  int posY = 0;

 protected:
  std::shared_ptr<pools::EffectAnimation> _effect;
};

// A back half: the pooled armature of the id, playing its default animation.
class EffectTeleportBackBase : public EffectTeleportBase {
 public:
  void dispose() override;
  const std::shared_ptr<pools::ArmaturePoolObject>& armatureObject() const { return _armatureObject; }

 protected:
  explicit EffectTeleportBackBase(const std::string& poolId);

  std::shared_ptr<pools::ArmaturePoolObject> _armatureObject;
};

// The entrance, behind the stones and in front of them.
class EffectTeleportInBack : public EffectTeleportBackBase {
 public:
  static constexpr const char* POOL_ID = "teleportDownBack";
  EffectTeleportInBack() : EffectTeleportBackBase(POOL_ID) {}
};

class EffectTeleportInFront : public EffectTeleportBase {
 public:
  static constexpr const char* POOL_ID = "teleportDownFront";
  EffectTeleportInFront() { createEffect(POOL_ID); }
};

// The exit, behind the stones and in front of them.
class EffectTeleportOutBack : public EffectTeleportBackBase {
 public:
  static constexpr const char* POOL_ID = "teleportUpBack";
  EffectTeleportOutBack() : EffectTeleportBackBase(POOL_ID) {}
};

class EffectTeleportOutFront : public EffectTeleportBase {
 public:
  static constexpr const char* POOL_ID = "teleportUpFront";
  EffectTeleportOutFront() { createEffect(POOL_ID); }
};

}  // namespace vantrel::graphics::effects
