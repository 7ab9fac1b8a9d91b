/*
 * Builds armatures from pool entries and lets those of one cache key share recorded animation
 * frames. Everything depends on the factory that init obtains, at once or through timed retries;
 * until then the create methods return null. An entry's type and flags choose between a plain, a
 * partial and a cached build. Cached builds look in one static map of managers first and record
 * only on a miss. The state is static, so a new init or a reset affects every user of the class.
 */
#include "vantrel/graphics/GraphicsFactory.h"

#include "animation/cache/BaseAnimationCacheManager.h"
#include "animation/core/BaseAnimation.h"
#include "animation/fast/FastArmature.h"
#include "animation/mesh/CachedMeshArmature.h"
#include "animation/objects/ArmatureData.h"
#include "display/game/Delayed.h"
#include "display/textures/TextureAtlas.h"
#include "foundation/Cc.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"

namespace vantrel::graphics {

std::shared_ptr<loader::ExtLumenFactory> GraphicsFactory::_factory;
// Holds two kinds of key: the fast path files managers under the caller's cache key, the mesh path
// under the armature name. Equal strings from both paths would share one manager.
std::map<std::string, GraphicsFactory::ManagerPtr> GraphicsFactory::_animationCaches;
std::shared_ptr<lumen::textures::TextureAtlas> GraphicsFactory::_textureAtlas;
GraphicsFactory::Names GraphicsFactory::_animations;
int GraphicsFactory::_fps = 60;
int GraphicsFactory::_generation = 0;

int GraphicsFactory::initFps() {
  const int memory = PlatformInfo::getSystemMemorySize();
  // Tested before the canvas check, so a canvas device with 512 MB gets 30, not 45; unknown memory
  // (0) falls through to the next line.
  if (memory != 0 && memory < 513) return 30;
  return ApplicationConfig::isMobileCanvas() ? 45 : 60;
}

void GraphicsFactory::init(std::shared_ptr<loader::AssetsLibrary> library, Callback callback,
                           FailureCallback onFailure) {
  // Makes a retry still pending from an earlier init stale before this one makes its first try.
  ++_generation;
  tryInit(std::move(library), std::move(callback), std::move(onFailure), 0);
}

void GraphicsFactory::tryInit(std::shared_ptr<loader::AssetsLibrary> library, Callback callback,
                              FailureCallback onFailure, int tries) {
  auto current = library ? library : loader::AssetManager::getByName("GFX");
  _factory = current ? current->factoryPtr() : nullptr;
  _fps = initFps();
  if (_factory) {
    // Managers recorded from the former factory go before the callback runs, as the callback may
    // already build armatures.
    _animationCaches.clear();
    _textureAtlas = current->getRigTextureAtlas(ARMATURE_ID);
    if (callback) callback();
    return;
  }
  // The first try has number 0, so the factory is looked for 101 times with 100 waits of 0.1 s
  // between them.
  if (tries >= MAX_RETRIES) {
    const std::string message = "The graphics library \"GFX\" has no armature factory after " +
                                std::to_string(static_cast<int>(MAX_RETRIES * RETRY_SECONDS)) +
                                " s; the board's graphics cannot be loaded";
    Cc::errorch("GraphicsFactory", message);
    if (onFailure) onFailure(message);
    return;
  }
  // Copied into the lambda, so the delayed call compares the number at scheduling time with the
  // one current when it fires; a mismatch ends the chain without either callback.
  const int generation = _generation;
  vantrel::game::Delayed::call0(RETRY_SECONDS, Callback::lambda([library, callback, onFailure, tries, generation]() {
                                  if (generation == _generation) tryInit(library, callback, onFailure, tries + 1);
                                }));
}

std::string GraphicsFactory::nameOf(const pools::PoolConfigItem& entry) {
  return entry.armature.empty() ? std::string(ARMATURE_ID) : entry.armature;
}

// Only the cached fast path uses the id, as its cache key. A cached mesh entry returns before the
// partial flag is looked at, and an armature type other than mesh or fast gives null.
GraphicsFactory::ArmaturePtr GraphicsFactory::createArmatureByConfig(const std::string& id,
                                                                     const pools::PoolConfigItem& entry) {
  if (!_factory) return nullptr;
  const std::string name = nameOf(entry);
  int displayType = 0;
  if (entry.armatureType == pools::PoolConfigItem::ARMATURE_MESH) {
    if (entry.isCachedMesh) return createCachedMeshArmature(name, entry);
    displayType = 1;
  } else if (entry.armatureType == pools::PoolConfigItem::ARMATURE_FAST) {
    if (entry.useCache) return createFastArmatureWithCache(id, entry.animations ? *entry.animations : Names(), 0, name);
  } else {
    return nullptr;
  }
  if (entry.partial) return createPartitialFastArmature(*entry.animations, displayType, name);
  return createFastArmature(displayType, name);
}

GraphicsFactory::FastArmaturePtr GraphicsFactory::createFastArmature(int displayType, const std::string& armatureID) {
  if (!_factory) return nullptr;
  return _factory->buildFastArmature(armatureID, displayType);
}

GraphicsFactory::FastArmaturePtr GraphicsFactory::createPartitialFastArmature(const Names& animations, int displayType,
                                                                              const std::string& armatureID) {
  if (!_factory) return nullptr;
  auto armature = _factory->buildPartialFastArmature(armatureID, displayType, animations, false);
  if (armature && !animations.empty()) armature->animation()->gotoAndStop(animations.front(), 0);
  return armature;
}

// On a hit the stored manager is bound as it stands: names missing from it are not recorded here,
// so one key should go with one animation list. When no manager can be made, the armature is still
// returned, just without a cache.
GraphicsFactory::FastArmaturePtr GraphicsFactory::createFastArmatureWithCache(const std::string& cacheKey,
                                                                              const Names& animations, int displayType,
                                                                              const std::string& armatureID) {
  if (!_factory) return nullptr;
  auto armature = _factory->buildPartialFastArmature(armatureID, displayType, animations, false);
  if (!armature) return nullptr;
  auto found = _animationCaches.find(cacheKey);
  if (found != _animationCaches.end()) {
    found->second->bindCacheUserArmature(armature.get());
    armature->setEnableCache(true);
  } else if (auto manager = armature->enableAnimationCache(_fps, &animations, false)) {
    _animationCaches[cacheKey] = std::move(manager);
  }
  if (!animations.empty()) armature->animation()->gotoAndStop(animations.front(), 0);
  return armature;
}

std::shared_ptr<rig::mesh::CachedMeshArmature> GraphicsFactory::createCachedMeshArmature(
    const std::string& armatureID, const pools::PoolConfigItem& entry) {
  if (!_factory) return nullptr;
  auto armature = _factory->buildCachedMeshArmature(armatureID);
  if (!armature) return nullptr;
  // A mesh armature is handed out only with a manager bound to it.
  if (!bindOrCreateCache(armatureID, entry, armature.get())) return nullptr;
  return armature;
}

// Recording is done by a temporary armature, which is disposed of afterwards while the manager
// stays in the map. The armature argument may be null: the cache is then filled with nothing bound
// to it.
GraphicsFactory::ManagerPtr GraphicsFactory::bindOrCreateCache(const std::string& armatureID,
                                                               const pools::PoolConfigItem& entry,
                                                               rig::core::BaseArmature* armature) {
  if (!_factory) return nullptr;
  const Names wanted = entry.animations ? *entry.animations : Names();
  ManagerPtr manager;
  auto found = _animationCaches.find(armatureID);
  if (found != _animationCaches.end()) {
    manager = found->second;
    // A shared scratch list, valid only until the next call. With "a" and "b" cached and "b" and
    // "c" wanted, it ends up as just "c", so nothing is recorded twice.
    _animations.clear();
    for (const auto& name : wanted)
      if (!manager->animationCacheDic.count(name)) _animations.push_back(name);
    if (!_animations.empty()) {
      if (auto temporary = _factory->buildPartialFastArmature(armatureID, 2, _animations, false)) {
        temporary->appendAnimationCache(manager, temporary.get(), &_animations);
        temporary->dispose();
      }
    }
  } else {
    // A whole entry records every animation of the armature.
    auto temporary = wanted.empty() ? _factory->buildFastArmature(armatureID, 2)
                                    : _factory->buildPartialFastArmature(armatureID, 2, wanted, false);
    // Failures here and below return before the map is written, so a later call with the same name
    // tries again.
    if (!temporary) return nullptr;
    manager = temporary->enableAnimationCache(_fps, wanted.empty() ? nullptr : &wanted, false);
    temporary->dispose();
    if (!manager) return nullptr;
    _animationCaches[armatureID] = manager;
  }
  if (armature) manager->bindCacheUserArmature(armature);
  return manager;
}

// Gives the armature the name and animation lists of the data its manager holds. The cache is made
// or extended first, even when the armature is null and there is nothing to copy to.
void GraphicsFactory::bindArmatureData(const pools::PoolConfigItem& entry, rig::core::BaseArmature* armature) {
  auto manager = bindOrCreateCache(nameOf(entry), entry, armature);
  if (!manager || !manager->armatureData || !armature) return;
  armature->name = manager->armatureData->name;
  armature->animation()->setAnimationDataList(manager->armatureData->animationDataList());
  armature->animation()->setAnimationDataObj(manager->armatureData->animationDataObj());
}

std::shared_ptr<lumen::textures::LumenTexture> GraphicsFactory::getTextureByName(const std::string& name) {
  return _textureAtlas ? _textureAtlas->getTexture(name) : nullptr;
}

const foundation::geom::Rectangle* GraphicsFactory::getRegionByName(const std::string& name) {
  return _textureAtlas ? _textureAtlas->getRegion(name) : nullptr;
}

void GraphicsFactory::reset() {
  // Without this step a waiting retry could fill the state again after it was cleared.
  ++_generation;
  _factory.reset();
  _animationCaches.clear();
  _textureAtlas.reset();
  _animations.clear();
  _fps = 60;
}

}  // namespace vantrel::graphics
