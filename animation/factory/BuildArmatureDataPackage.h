#pragma once
#include <memory>
#include <string>

namespace rig::objects {
class ArmatureData;
class RigData;
}  // namespace rig::objects
namespace rig::textures {
class ITextureAtlas;
}

namespace rig::factory {

// What one lookup by armature name found: the skeleton data holding the
// armature, the armature and its atlas (each empty when not found).
class BuildArmatureDataPackage {
 public:
  std::string rigDataName;
  std::shared_ptr<objects::RigData> rigData;
  std::shared_ptr<objects::ArmatureData> armatureData;
  std::shared_ptr<textures::ITextureAtlas> textureAtlas;
};

}  // namespace rig::factory
