#pragma once
#include <memory>
#include <string>

#include "display/display/Sprite.h"

namespace rig::core {
class BaseArmature;
}

namespace vantrel::graphics::pools {

// A pooled armature in a sprite named after its pool id. Disposing it gives
// it back to its pool, detached and reset; it is never destroyed while the
// game runs.
class ArmaturePoolObject : public lumen::display::Sprite {
 public:
  ArmaturePoolObject(std::string key, std::shared_ptr<rig::core::BaseArmature> armature,
                     std::string defaultAnimation);
  ~ArmaturePoolObject() override;

  void dispose() override;
  // Shows and starts the animation (loop: for ever, else the data's own
  // count) and joins the current juggler; the length of one loop in seconds.
  virtual float play(const std::string& animationName, bool loop);
  // Detached, out of the juggler, transform and alpha reset.
  virtual void clean();
  virtual void returnToPool();

  const std::shared_ptr<rig::core::BaseArmature>& armature() const { return _armature; }
  bool inJuggler() const { return _inJuggler; }

  std::string key;
  std::string defaultAnimation;

 private:
  std::shared_ptr<rig::core::BaseArmature> _armature;
  bool _inJuggler = false;
};

}  // namespace vantrel::graphics::pools
