#pragma once
#include <memory>
#include <string>

#include "foundation/Value.h"

namespace lumen::textures {
class LumenTexture;
}
namespace vantrel::sound {
class SoundExt;
}

namespace vantrel::loader {

class IAssetWrapper;
class AssetsLibrary;

// The process-wide registry of what the loaders bring in, each under a name:
// asset libraries, raw bundles, single textures, sounds and decoded objects,
// plus a lock count per name through which the game states share bundles.
class AssetManager {
 public:
  AssetManager() = delete;

  // A new library read from the bundle, registered under the name (a name in
  // use is logged and the old library replaced, not destroyed); it may
  // already be ready on return.
  static std::shared_ptr<AssetsLibrary> addAssetsFromAsset(const std::string& name,
                                                           std::shared_ptr<IAssetWrapper> wrapper);
  // The library of that name, or a new empty ready one, with the one sound added.
  static std::shared_ptr<AssetsLibrary> addOneSoundFromAsset(const std::string& name, const std::string& fileName,
                                                             const std::shared_ptr<IAssetWrapper>& wrapper);
  // Libraries by name ("GFX"): none until one is registered.
  static std::shared_ptr<AssetsLibrary> getByName(const std::string& name);
  // Registers a library built elsewhere (tools, tests) as it is.
  static void addLibrary(const std::string& name, std::shared_ptr<AssetsLibrary> library);
  // Destroys the library, which unregisters it.
  static void removeAssetLibrary(const std::string& name);
  // Unregisters without destroying; false when the name is not registered.
  static bool removeLibrary(const std::string& name);
  static bool isAllReady();
  static void destroyAllLibaries();
  // Disposes every texture and raw bundle, empties every registry and
  // destroys every library: the game's restart.
  static void reset();

  // Raw bundles (the level packs). A name already in use is logged and the
  // new bundle replaces the old one.
  static void addAssets(const std::string& name, std::shared_ptr<IAssetWrapper> lib);
  // Null when no bundle is registered under the name.
  static std::shared_ptr<IAssetWrapper> getAssetByName(const std::string& name);
  // Forgets the bundle; holders of it keep their own reference.
  static void removeAssets(const std::string& name);

  // Single textures by asset id ("misc/level_backgrounds/back_1"): one
  // registered under the id, else <texture folder>/<id>.png. Null (logged)
  // when neither has it or the id climbs out of the folder.
  static std::shared_ptr<lumen::textures::LumenTexture> getTexture(const std::string& assetId);
  // A taken name throws "registration already exists for name: " + name and
  // keeps the first; a caller with outside data asks hasTexture first.
  static void addTexture(const std::string& assetId, std::shared_ptr<lumen::textures::LumenTexture> texture);
  static bool hasTexture(const std::string& assetId);
  // Disposes the texture and drops its lock entry.
  static void removeTexture(const std::string& assetId);
  // Empty: no folder.
  static void setTextureFolder(const std::string& folder);

  // Sounds by id; a later registration replaces the earlier, removing does
  // not unload.
  static void addSound(const std::string& name, std::shared_ptr<sound::SoundExt> sound);
  static std::shared_ptr<sound::SoundExt> getSound(const std::string& name);
  static void removeSound(const std::string& name);

  // Decoded objects (parsed JSON, texts); none when absent.
  static void addObject(const std::string& name, const foundation::Value& value);
  static foundation::Value getObject(const std::string& name);

  static void lockAsset(const std::string& name);
  // True when the name is released: the last lock went, or there was none.
  static bool unlockAsset(const std::string& name);
  static bool hasLocks(const std::string& name);
  static int lockCount(const std::string& name);

  static void debugTraceStatus();
};

}  // namespace vantrel::loader
