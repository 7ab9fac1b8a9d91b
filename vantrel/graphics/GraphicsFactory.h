#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Callback.h"

namespace lumen::textures {
class LumenTexture;
class TextureAtlas;
}  // namespace lumen::textures
namespace foundation::geom {
class Rectangle;
}
namespace rig::core {
class BaseArmature;
}
namespace rig::fast {
class FastArmature;
}
namespace rig::mesh {
class CachedMeshArmature;
}
namespace rig::cache {
class BaseAnimationCacheManager;
}
namespace vantrel::loader {
class AssetsLibrary;
class ExtLumenFactory;
}  // namespace vantrel::loader
namespace vantrel::graphics::pools {
class PoolConfigItem;
}

namespace vantrel::graphics {

// The board's access to the graphics bundle: pooled armatures built from
// their pool entries with shared animation caches, and the bundle's atlas.
// Static state only; main thread only.
class GraphicsFactory {
 public:
  using Callback = foundation::Callback<void()>;
  using FailureCallback = foundation::Callback<void(const std::string&)>;
  using ArmaturePtr = std::shared_ptr<rig::core::BaseArmature>;
  using FastArmaturePtr = std::shared_ptr<rig::fast::FastArmature>;
  using ManagerPtr = std::shared_ptr<rig::cache::BaseAnimationCacheManager>;
  using Names = std::vector<std::string>;

  static constexpr const char* ARMATURE_ID = "Explosions";
  // The library is asked again every RETRY_SECONDS.
  static constexpr float RETRY_SECONDS = 0.1f;
  // After this many retries (10 s) the wait gives up.
  static constexpr int MAX_RETRIES = 100;

  GraphicsFactory() = delete;

  // Waits for the library's armature factory, then sets up and calls back.
  // A null library is looked up as "GFX" at every try. When the factory has
  // not come after MAX_RETRIES tries, the wait is logged as an error and
  // onFailure (when given) runs with the message; the callback never runs.
  static void init(std::shared_ptr<loader::AssetsLibrary> library, Callback callback = Callback(),
                   FailureCallback onFailure = FailureCallback());
  // 30 below 513 MB of device memory (0: unknown), 45 on the mobile canvas
  // build, else 60.
  static int initFps();
  static int fps() { return _fps; }

  // None when the bundle lacks the armature or an animation it names.
  static ArmaturePtr createArmatureByConfig(const std::string& id, const pools::PoolConfigItem& entry);
  static FastArmaturePtr createFastArmature(int displayType, const std::string& armatureID);
  static FastArmaturePtr createPartitialFastArmature(const Names& animations, int displayType,
                                                     const std::string& armatureID);
  static FastArmaturePtr createFastArmatureWithCache(const std::string& cacheKey, const Names& animations,
                                                     int displayType, const std::string& armatureID);
  static std::shared_ptr<rig::mesh::CachedMeshArmature> createCachedMeshArmature(const std::string& armatureID,
                                                                                const pools::PoolConfigItem& entry);
  static ManagerPtr bindOrCreateCache(const std::string& armatureID, const pools::PoolConfigItem& entry,
                                      rig::core::BaseArmature* armature);
  static void bindArmatureData(const pools::PoolConfigItem& entry, rig::core::BaseArmature* armature);

  static std::shared_ptr<lumen::textures::LumenTexture> getTextureByName(const std::string& name);
  static const foundation::geom::Rectangle* getRegionByName(const std::string& name);
  static lumen::textures::TextureAtlas* getTextureAtlas() { return _textureAtlas.get(); }
  static loader::ExtLumenFactory* factory() { return _factory.get(); }
  static const std::map<std::string, ManagerPtr>& animationCaches() { return _animationCaches; }
  // Forgets the factory, caches and atlas (tests, restart).
  static void reset();

 private:
  static void tryInit(std::shared_ptr<loader::AssetsLibrary> library, Callback callback, FailureCallback onFailure,
                      int tries);
  static std::string nameOf(const pools::PoolConfigItem& entry);

  static std::shared_ptr<loader::ExtLumenFactory> _factory;
  static std::map<std::string, ManagerPtr> _animationCaches;
  static std::shared_ptr<lumen::textures::TextureAtlas> _textureAtlas;
  static Names _animations;
  static int _fps;
  // Bumped by reset and init, so that a wait of an earlier init stops.
  static int _generation;
};

}  // namespace vantrel::graphics
