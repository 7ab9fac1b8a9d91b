#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/engine/Component.h"

namespace host::engine {
class Texture;
}
namespace lumen::core {
class Lumen;
}
namespace lumen::display {
class Sprite;
}
namespace rig::factory {
class DisplayFactory;
}
namespace rig::fast {
class FastArmature;
}

namespace rig::mesh {

// A development component for trying one skeleton bundle: on its first
// frame it makes a display list, reads the bundle, builds a partial mesh
// armature of the one animation and plays it on the stage; every frame it
// then advances the armature 500 times by the frame time, as a load test.
// Not part of the game's flow.
class RigAnimationTester : public host::engine::Component {
 public:
  explicit RigAnimationTester(host::engine::SceneObject& owner);
  ~RigAnimationTester() override;

  void update() override;

  // Compressed skeleton and atlas data, the atlas texture (and its alpha
  // texture, or none), set before the first frame.
  std::vector<std::uint8_t> skeleton;
  std::vector<std::uint8_t> atlas;
  std::shared_ptr<host::engine::Texture> texture;
  std::shared_ptr<host::engine::Texture> textureA;
  std::string armatureName;
  std::string animationName;

  static constexpr int ADVANCES_PER_FRAME = 500;

  fast::FastArmature* armature() const { return _armature.get(); }

 private:
  void start();

  bool _started = false;
  std::shared_ptr<lumen::core::Lumen> _lumen;
  std::unique_ptr<factory::DisplayFactory> _factory;
  std::shared_ptr<fast::FastArmature> _armature;
};

}  // namespace rig::mesh
