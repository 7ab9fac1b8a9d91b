/*
 * Keeps libraries, raw bundles, textures, sounds and objects in maps by name, all in one static
 * registry that every method works on. Lock counts are held apart from the assets and tied to them
 * by name alone; unlockAsset joins the two by releasing what the name stands for when the last
 * lock goes. Libraries take themselves out of the registry while being destroyed, so the code that
 * destroys them holds its own reference or walks a copy.
 */
#include "vantrel/loader/AssetManager.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "host/engine/Texture.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/sound/SoundExt.h"

namespace vantrel::loader {

namespace {

using TexturePtr = std::shared_ptr<lumen::textures::LumenTexture>;

// The six registries. Ordered maps: the status listing and reset walk them.
struct Registry {
  // Values may be null, since addLibrary stores what it is given; code that walks the map checks
  // for it.
  std::map<std::string, std::shared_ptr<AssetsLibrary>> assetLibraries;
  std::map<std::string, std::shared_ptr<IAssetWrapper>> assets;
  std::map<std::string, TexturePtr> textures;
  std::map<std::string, std::shared_ptr<sound::SoundExt>> sounds;
  std::map<std::string, foundation::Value> objects;
  // An entry exists only while its count is above zero: lockAsset creates it at 1 and unlockAsset
  // erases it at 0.
  std::map<std::string, int> locks;
  // Not touched by reset, so the folder stays in force across a restart.
  std::string textureFolder;
};

// Built on first use, so it can be called during the start-up of other static objects too.
Registry& registry() {
  static Registry r;
  return r;
}

// Accepts ids that stay below the folder they are appended to: "misc/back_1" splits into two plain
// parts and passes, while "/a", "a/../b", "a//b" and "a/" are refused.
bool plainAssetId(const std::string& id) {
  if (id.empty() || id.front() == '/' || id.find('\\') != std::string::npos) return false;
  std::size_t start = 0;
  // The equal sign matters for a trailing slash: for "a/" the second round starts at 2, the size,
  // and finds the empty part. After a last part without a slash, start is size + 1 and the loop
  // ends.
  while (start <= id.size()) {
    const std::size_t end = std::min(id.find('/', start), id.size());
    const std::string part = id.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::shared_ptr<AssetsLibrary> AssetManager::addAssetsFromAsset(const std::string& name,
                                                                std::shared_ptr<IAssetWrapper> wrapper) {
  Cc::logch("AssetManager", "addAssetsFromAsset " + name);
  auto library = std::make_shared<AssetsLibrary>(name);
  auto& libraries = registry().assetLibraries;
  if (libraries.count(name))
    Cc::errorch("AssetManager", "addAssetsFromZip error, the name " + name + " is already used");
  // Registered before it is initialised, because the complete event may be dispatched inside
  // initializeWithAsset and a listener may then look the library up by name.
  libraries[name] = library;
  library->initializeWithAsset(std::move(wrapper));
  return library;
}

std::shared_ptr<AssetsLibrary> AssetManager::addOneSoundFromAsset(const std::string& name, const std::string& fileName,
                                                                  const std::shared_ptr<IAssetWrapper>& wrapper) {
  auto library = getByName(name);
  if (!library) {
    library = std::make_shared<AssetsLibrary>(name);
    registry().assetLibraries[name] = library;
    // No bundle is initialised for this library, so without this call it would keep isAllReady at
    // false.
    library->setReadyEvenEmpty();
  }
  Cc::logch("AssetManager", "addOneSoundFromAsset '" + name + "', " + fileName);
  library->addSound(fileName, wrapper);
  return library;
}

std::shared_ptr<AssetsLibrary> AssetManager::getByName(const std::string& name) {
  auto& libraries = registry().assetLibraries;
  auto it = libraries.find(name);
  return it == libraries.end() ? nullptr : it->second;
}

void AssetManager::addLibrary(const std::string& name, std::shared_ptr<AssetsLibrary> library) {
  registry().assetLibraries[name] = std::move(library);
}

void AssetManager::removeAssetLibrary(const std::string& name) {
  // This reference keeps the library alive while destroy takes it out of the registry.
  auto library = getByName(name);
  if (!library) return;
  library->destroy();
  // A library registered under a name other than its own.
  registry().assetLibraries.erase(name);
  Cc::logch("AssetManager", "removeAsset '" + name + "'  [OK]");
}

// Erases and nothing more, so AssetsLibrary::destroy can call it without being entered a second
// time.
bool AssetManager::removeLibrary(const std::string& name) { return registry().assetLibraries.erase(name) > 0; }

// True when nothing is registered; null entries are passed over.
bool AssetManager::isAllReady() {
  for (const auto& [name, library] : registry().assetLibraries)
    if (library && !library->isReady()) return false;
  return true;
}

void AssetManager::destroyAllLibaries() {
  // Destroying unregisters: walk a copy.
  const auto libraries = registry().assetLibraries;
  for (const auto& [name, library] : libraries)
    if (library) library->destroy();
  // Drops what destroy left behind: null entries and libraries registered under a name other than
  // their own.
  registry().assetLibraries.clear();
}

// Textures and bundles are disposed while the maps still hold them, then forgotten. Locks go
// whatever their count, so an unlockAsset that comes later finds no entry.
void AssetManager::reset() {
  auto& r = registry();
  for (auto& [name, texture] : r.textures)
    if (texture) texture->dispose();
  for (auto& [name, wrapper] : r.assets)
    if (wrapper) wrapper->dispose();
  r.textures.clear();
  r.sounds.clear();
  r.objects.clear();
  r.locks.clear();
  r.assets.clear();
  destroyAllLibaries();
}

void AssetManager::addAssets(const std::string& name, std::shared_ptr<IAssetWrapper> lib) {
  auto& map = registry().assets;
  if (map.count(name)) Cc::logch("AssetManager", "addAssets error, the name " + name + " is already used");
  map[name] = std::move(lib);
}

std::shared_ptr<IAssetWrapper> AssetManager::getAssetByName(const std::string& name) {
  auto& map = registry().assets;
  auto it = map.find(name);
  return it == map.end() ? nullptr : it->second;
}

// Does not dispose the bundle and leaves its lock count alone, unlike the release in unlockAsset.
void AssetManager::removeAssets(const std::string& name) { registry().assets.erase(name); }

TexturePtr AssetManager::getTexture(const std::string& assetId) {
  auto& r = registry();
  auto it = r.textures.find(assetId);
  if (it != r.textures.end()) return it->second;
  if (r.textureFolder.empty()) {
    Cc::errorch("AssetManager", "No texture " + assetId);
    return nullptr;
  }
  // Only ids about to become a path are checked; a registered texture was already returned above,
  // whatever its id looks like.
  if (!plainAssetId(assetId)) {
    Cc::errorch("AssetManager", "Refused texture id " + assetId);
    return nullptr;
  }
  std::ifstream in(r.textureFolder + "/" + assetId + ".png", std::ios::binary);
  // A file that cannot be opened gives no bytes, so a missing and an unreadable image end in the
  // same logged null.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto native = bytes.empty() ? nullptr : host::engine::Texture::fromPng(bytes);
  if (!native) {
    Cc::errorch("AssetManager", "No texture " + assetId + " in " + r.textureFolder);
    return nullptr;
  }
  // The result is not registered: the next call reads the file again, hasTexture stays false and
  // unlockAsset will not dispose it.
  return lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
}

void AssetManager::addTexture(const std::string& assetId, TexturePtr texture) {
  auto& textures = registry().textures;
  if (textures.count(assetId)) throw foundation::errors::Error("registration already exists for name: " + assetId);
  textures[assetId] = std::move(texture);
}

bool AssetManager::hasTexture(const std::string& assetId) { return registry().textures.count(assetId) > 0; }

// Works regardless of the lock count, where unlockAsset would wait for the last lock.
void AssetManager::removeTexture(const std::string& assetId) {
  auto& r = registry();
  auto it = r.textures.find(assetId);
  if (it == r.textures.end()) return;
  if (it->second) it->second->dispose();
  r.textures.erase(it);
  r.locks.erase(assetId);
}

void AssetManager::setTextureFolder(const std::string& folder) { registry().textureFolder = folder; }

void AssetManager::addSound(const std::string& name, std::shared_ptr<sound::SoundExt> sound) {
  registry().sounds[name] = std::move(sound);
}

std::shared_ptr<sound::SoundExt> AssetManager::getSound(const std::string& name) {
  auto& sounds = registry().sounds;
  auto it = sounds.find(name);
  return it == sounds.end() ? nullptr : it->second;
}

void AssetManager::removeSound(const std::string& name) { registry().sounds.erase(name); }

void AssetManager::addObject(const std::string& name, const foundation::Value& value) {
  registry().objects[name] = value;
}

// A none result can mean a missing name or a stored none.
foundation::Value AssetManager::getObject(const std::string& name) {
  auto& objects = registry().objects;
  auto it = objects.find(name);
  return it == objects.end() ? foundation::Value() : it->second;
}

// The name need not be registered yet; a new entry starts at 0, so the first lock makes it 1.
void AssetManager::lockAsset(const std::string& name) {
  const int count = ++registry().locks[name];
  Cc::logch("AssetManager", "lockAsset '" + name + "'  [OK],  n => " + std::to_string(count));
}

// After two locks the first unlock leaves 1 and returns false; the second reaches 0, erases the
// entry and releases the asset. A name without a lock entry is released straight away.
bool AssetManager::unlockAsset(const std::string& name) {
  auto& r = registry();
  auto it = r.locks.find(name);
  if (it != r.locks.end()) {
    const int count = --it->second;
    Cc::logch("AssetManager", "unlockAsset '" + name + "'  [OK],  n => " + std::to_string(count));
    if (count > 0) return false;
    r.locks.erase(it);
  } else {
    Cc::logch("AssetManager", "unlockAsset '" + name + "' does not exist!");
  }
  // One asset at most is released: the bundle of that name, else the library, else the texture.
  // Sounds and objects stay.
  if (auto wrapper = r.assets.find(name); wrapper != r.assets.end()) {
    // Taken out of the map before dispose, so that code run by the disposal no longer finds the
    // entry and may change the map.
    auto held = std::move(wrapper->second);
    r.assets.erase(wrapper);
    if (held) held->dispose();
  } else if (r.assetLibraries.count(name)) {
    removeAssetLibrary(name);
  } else if (auto texture = r.textures.find(name); texture != r.textures.end()) {
    auto held = std::move(texture->second);
    r.textures.erase(texture);
    if (held) held->dispose();
    Cc::logch("AssetManager", "unlockAsset '" + name + "'  remove textures [OK]");
  }
  return true;
}

bool AssetManager::hasLocks(const std::string& name) { return lockCount(name) > 0; }

int AssetManager::lockCount(const std::string& name) {
  auto& locks = registry().locks;
  // Looked up with find, as the index operator would leave a zero entry behind for every name
  // asked about.
  auto it = locks.find(name);
  return it == locks.end() ? 0 : it->second;
}

// Locks are shown by name, so a library and a texture of the same name show the same count. Raw
// bundles have no list of their own and appear only through their locks.
void AssetManager::debugTraceStatus() {
  auto& r = registry();
  Cc::log("-------------------- ASSETS :: debugTraceStatus --------------------");
  for (const auto& [name, library] : r.assetLibraries) {
    Cc::log("");
    Cc::log("  <" + name + ">  |  ready=" + (library && library->isReady() ? "true" : "false") +
            "  |  locks=" + std::to_string(lockCount(name)));
    int j = 0;
    if (library)
      for (const auto& file : library->getFileNames()) Cc::log("     file " + std::to_string(++j) + ". <" + file + ">");
  }
  Cc::log("");
  for (const auto& [name, texture] : r.textures)
    Cc::log("  texture '" + name + "'  | locked=" + std::to_string(lockCount(name)));
  Cc::log("");
  for (const auto& [name, sound] : r.sounds)
    Cc::log("  sound   '" + name + "'  | locked=" + std::to_string(lockCount(name)));
  Cc::log("");
  for (const auto& [name, object] : r.objects)
    Cc::log("  object  '" + name + "'  | locked=" + std::to_string(lockCount(name)));
  Cc::log("");
  for (const auto& [name, count] : r.locks) Cc::log("  LOCK <" + name + ">  = " + std::to_string(count));
  Cc::log(std::string(83, '-'));
}

}  // namespace vantrel::loader
