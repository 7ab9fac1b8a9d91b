#include "vantrel/loader/AssetManager.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "host/engine/Texture.h"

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

// Loose textures (level backgrounds).
namespace {
std::map<std::string, std::shared_ptr<lumen::textures::LumenTexture>>& textures() {
  static std::map<std::string, std::shared_ptr<lumen::textures::LumenTexture>> map;
  return map;
}
std::string& textureFolder() {
  static std::string folder;
  return folder;
}
bool plainAssetId(const std::string& id) {
  if (id.empty() || id.front() == '/' || id.find('\\') != std::string::npos) return false;
  std::size_t start = 0;
  while (start <= id.size()) {
    const std::size_t end = std::min(id.find('/', start), id.size());
    const std::string part = id.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}
}  // namespace

std::shared_ptr<lumen::textures::LumenTexture> AssetManager::getTexture(const std::string& assetId) {
  auto it = textures().find(assetId);
  if (it != textures().end()) return it->second;
  if (textureFolder().empty()) {
    Cc::errorch("AssetManager", "No texture " + assetId);
    return nullptr;
  }
  if (!plainAssetId(assetId)) {
    Cc::errorch("AssetManager", "Refused texture id " + assetId);
    return nullptr;
  }
  std::ifstream in(textureFolder() + "/" + assetId + ".png", std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto native = bytes.empty() ? nullptr : host::engine::Texture::fromPng(bytes);
  if (!native) {
    Cc::errorch("AssetManager", "No texture " + assetId + " in " + textureFolder());
    return nullptr;
  }
  return lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
}

void AssetManager::addTexture(const std::string& assetId, std::shared_ptr<lumen::textures::LumenTexture> texture) {
  textures()[assetId] = std::move(texture);
}

void AssetManager::removeTexture(const std::string& assetId) { textures().erase(assetId); }

void AssetManager::setTextureFolder(const std::string& folder) { textureFolder() = folder; }

}  // namespace vantrel::loader
