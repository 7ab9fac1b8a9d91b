#pragma once
#include <memory>
#include <string>

namespace lumen::textures {
class LumenTexture;
}

namespace vantrel::loader {

class IAssetWrapper;
class AssetsLibrary;

// The process-wide registry of loaded bundles by name. So far only the raw
// bundles the levels are read from.
class AssetManager {
 public:
  AssetManager() = delete;

  // A name already in use is logged and the new bundle replaces the old one.
  static void addAssets(const std::string& name, std::shared_ptr<IAssetWrapper> lib);
  // Null when no bundle is registered under the name.
  static std::shared_ptr<IAssetWrapper> getAssetByName(const std::string& name);
  // Forgets the bundle; holders of it keep their own reference.
  static void removeAssets(const std::string& name);

  // Graphics libraries by name ("GFX"): none until one is registered.
  static std::shared_ptr<AssetsLibrary> getByName(const std::string& name);
  static void addLibrary(const std::string& name, std::shared_ptr<AssetsLibrary> library);
  static void removeLibrary(const std::string& name);

  // Loose textures by asset id ("misc/level_backgrounds/back_1"): one
  // registered under the id, else <texture folder>/<id>.png. Null (logged)
  // when neither has it or the id climbs out of the folder.
  static std::shared_ptr<lumen::textures::LumenTexture> getTexture(const std::string& assetId);
  static void addTexture(const std::string& assetId, std::shared_ptr<lumen::textures::LumenTexture> texture);
  static void removeTexture(const std::string& assetId);
  // Empty: no folder.
  static void setTextureFolder(const std::string& folder);
};

}  // namespace vantrel::loader
