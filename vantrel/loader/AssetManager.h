#pragma once
#include <memory>
#include <string>

namespace vantrel::loader {

class IAssetWrapper;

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
};

}  // namespace vantrel::loader
