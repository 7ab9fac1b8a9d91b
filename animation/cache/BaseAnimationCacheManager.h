#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rig::objects {
class ArmatureData;
}
namespace rig::core {
class BaseArmature;
class ICacheableArmature;
}  // namespace rig::core

namespace rig::cache {

class BaseAnimationCache;

// Records an armature's animations once, at a fixed frame rate, for every
// armature of that kind to replay. Owns its caches; always held by a
// shared_ptr (users share it).
class BaseAnimationCacheManager : public std::enable_shared_from_this<BaseAnimationCacheManager> {
 public:
  using MeshManagerMaker = std::shared_ptr<BaseAnimationCacheManager> (*)(
      std::shared_ptr<objects::ArmatureData> armatureData, float frameRate);

  BaseAnimationCacheManager() = default;
  BaseAnimationCacheManager(const BaseAnimationCacheManager&) = delete;
  BaseAnimationCacheManager& operator=(const BaseAnimationCacheManager&) = delete;
  virtual ~BaseAnimationCacheManager() = default;

  // Display type 2 gets the mesh-snapshot manager, any other the frame-cache
  // one. A frame rate of 0 or less takes the first animation's. The armature
  // data must hold an animation.
  static std::shared_ptr<BaseAnimationCacheManager> initWithArmatureData(
      std::shared_ptr<objects::ArmatureData> armatureData, float frameRate, int displayType);
  // The mesh-snapshot manager registers its maker here at start-up.
  static void setMeshManagerMaker(MeshManagerMaker maker);

  virtual void initAllAnimationCache() {}
  virtual void initAnimationCache(const std::string& /*animationName*/) {}
  virtual void bindCacheUserArmatures(const std::vector<core::BaseArmature*>& armatures);
  // The armature's controller plays from this manager's caches.
  virtual void bindCacheUserArmature(core::BaseArmature* armature);
  virtual void setCacheGeneratorArmature(core::ICacheableArmature* armature) { cacheGeneratorArmature = armature; }
  // Every cache, in name order.
  virtual void generateAllAnimationCache(bool loop);
  virtual void generateAnimationCache(const std::string& /*animationName*/, bool /*loop*/) {}
  // Stops the generator's controller.
  virtual void resetCacheGeneratorArmature();
  // Null when the animation has no cache here.
  virtual std::shared_ptr<BaseAnimationCache> getAnimationCache(const std::string& animationName) const;

  // Set only while recording.
  core::ICacheableArmature* cacheGeneratorArmature = nullptr;
  std::shared_ptr<objects::ArmatureData> armatureData;
  float frameRate = 0;
  std::map<std::string, std::shared_ptr<BaseAnimationCache>> animationCacheDic;

 protected:
  // Frames to record for a play of realTotalTime seconds: ceil(time × rate);
  // 0 for a time that is 0, negative or not finite.
  int totalFramesFor(float realTotalTime) const;

 private:
  static MeshManagerMaker _meshManagerMaker;
};

}  // namespace rig::cache
