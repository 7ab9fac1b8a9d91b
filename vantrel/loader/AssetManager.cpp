#include "vantrel/loader/AssetManager.h"

#include <map>

#include "foundation/Cc.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/IAssetWrapper.h"

namespace vantrel::loader {

namespace {
std::map<std::string, std::shared_ptr<IAssetWrapper>>& assets() {
  static std::map<std::string, std::shared_ptr<IAssetWrapper>> map;
  return map;
}
}  // namespace

void AssetManager::addAssets(const std::string& name, std::shared_ptr<IAssetWrapper> lib) {
  auto& map = assets();
  if (map.count(name)) Cc::logch("AssetManager", "addAssets error, the name " + name + " is already used");
  map[name] = std::move(lib);
}

std::shared_ptr<IAssetWrapper> AssetManager::getAssetByName(const std::string& name) {
  auto& map = assets();
  auto it = map.find(name);
  return it == map.end() ? nullptr : it->second;
}

void AssetManager::removeAssets(const std::string& name) { assets().erase(name); }

namespace {
std::map<std::string, std::shared_ptr<AssetsLibrary>>& libraries() {
  static std::map<std::string, std::shared_ptr<AssetsLibrary>> map;
  return map;
}
}  // namespace

std::shared_ptr<AssetsLibrary> AssetManager::getByName(const std::string& name) {
  auto it = libraries().find(name);
  return it == libraries().end() ? nullptr : it->second;
}

void AssetManager::addLibrary(const std::string& name, std::shared_ptr<AssetsLibrary> library) {
  libraries()[name] = std::move(library);
}

void AssetManager::removeLibrary(const std::string& name) { libraries().erase(name); }

}  // namespace vantrel::loader
