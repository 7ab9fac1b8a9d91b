/*
 * Unpacks a bundle into textures, atlases, sounds, texts and, when its data is there, a skeleton
 * factory, and dispatches complete when all of it has arrived. Every load that may finish later
 * raises _processingFilesCount before it starts; its callback lowers the count and calls
 * checkReady, which ends in onReady. The bundle is released at that point, before listeners hear
 * of it. Callbacks hold a weak copy of _alive, which destroy replaces, so results that come too
 * late are dropped.
 */
#include "vantrel/loader/AssetsLibrary.h"

#include <exception>

#include "animation/textures/LumenTextureAtlas.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/TextureAtlas.h"
#include "display/utils/LumenAssetBuilder.h"
#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/loader/TextureLoadHelper.h"
#include "vantrel/sound/SoundExt.h"
#include "vantrel/ui/AtlasArray.h"

namespace vantrel::loader {

using foundation::events::Event;
using foundation::events::EventListener;
using lumen::textures::LumenTexture;

namespace {
std::vector<std::uint8_t> bytesOf(const IAssetWrapper& wrapper, const std::string& name) {
  const std::string bytes = wrapper.getBytes(name);
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}
}  // namespace

AtlasRegistratorHelper::AtlasRegistratorHelper(AssetsLibrary* manager, std::shared_ptr<IAssetWrapper> wrapper,
                                               std::string atlasFileName, std::weak_ptr<bool> alive)
    : _manager(manager),
      _wrapper(std::move(wrapper)),
      _atlasFileName(std::move(atlasFileName)),
      _alive(std::move(alive)) {}

void AtlasRegistratorHelper::onTextureLoaded(std::shared_ptr<LumenTexture> texture) {
  // The manager is a plain pointer, so this test must come before any use of it; it fails once the
  // library is gone or destroyed.
  if (_alive.expired()) return;
  std::shared_ptr<lumen::textures::TextureAtlas> atlas;
  try {
    atlas = utils::LumenAssetBuilder::buildAtlas(texture, _wrapper->getText(_atlasFileName + ".xml"));
  } catch (const std::exception& e) {
    // The bundle comes from outside: a broken description costs its atlas,
    // not the library.
    Cc::errorch("Assets", "Atlas " + _atlasFileName + " of " + _manager->name() + " refused: " + e.what());
  }
  // Both branches lower the count raised in initAtlas. A null atlas must be reported too, or the
  // library would never become ready.
  if (atlas)
    _manager->internalRegisterAtlas(std::move(atlas));
  else
    _manager->atlasFailed();
}

AssetsLibrary::AssetsLibrary(std::string name) : _name(std::move(name)) {}

// The listener holds a plain pointer to this library, and the factory may live on with other
// owners, so it must be detached here.
AssetsLibrary::~AssetsLibrary() {
  if (_factory)
    _factory->removeEventListener(Event::COMPLETE, EventListener(this, &AssetsLibrary::factoryCompleteHandler));
}

void AssetsLibrary::dispose() { destroy(); }

void AssetsLibrary::initializeWithAsset(std::shared_ptr<IAssetWrapper> wrapper) {
  // Holds checkReady back until the whole list is walked. A texture delivered within loadTexture
  // could bring the count to 0, and onReady would drop the bundle with files still unread.
  _isLoading = true;
  _asset = std::move(wrapper);
  // The library takes the bundle over: onReady or destroy disposes it, so the caller must not
  // count on reading it later.
  _autoDispose = true;
  const std::vector<std::string> list = _asset ? _asset->getFileList() : std::vector<std::string>();
  Cc::logch("Assets", "initializeWithAsset");
  if (_asset) initAtlas();
  bool atlasImage = false;
  bool skeleton = false;
  bool textureData = false;
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n && _asset; ++i) {
    const std::string& name = list[i];
    // Handled by initAtlas. Every name that begins with "atlas" is passed over, so other files
    // need a different start to their name.
    if (name.rfind("atlas", 0) == 0) continue;
    Cc::logch("Assets", "file " + std::to_string(i + 1) + " of " + std::to_string(n) + " :: " + name);
    if (name == "skeleton.amf3") {
      _skeletonData = bytesOf(*_asset, name);
      skeleton = true;
    } else if (name == "skeleton.json") {
      // Kept out of the files; the factory reads the byte form only.
    } else if (name == "texture.amf3") {
      _textureData = bytesOf(*_asset, name);
      textureData = true;
    } else if (name == "texture.json") {
    } else if (name == "texture.atf" || name == "texture.png" || name == "texture.jpg") {
      atlasImage = true;
    } else {
      addFile(name, _asset);
    }
  }
  // A factory needs the image, the skeleton and the texture data; if one is missing, none is made
  // and the library becomes ready without it.
  if (atlasImage && skeleton && textureData) initializeRigFactory();
  _isLoading = false;
  // Ends the work for a bundle with nothing to wait for, and for a null one.
  checkReady();
}

// Images are counted and loaded under their base name, sounds are read at once, and everything
// else is stored as text under its full name.
void AssetsLibrary::addFile(const std::string& fileName, const std::shared_ptr<IAssetWrapper>& wrapper) {
  const std::string ext = getFileExtension(fileName);
  if (ext == "jpg" || ext == "png" || ext == "atf") {
    const std::string base = getFileName(fileName);
    // The name is noted when requested, not on arrival, so a second image is caught while the
    // first is still loading.
    if (!_requestedTextures.insert(base).second) {
      // Two images of one base name ("b.png" and "b.jpg"): the first wins;
      // loading the second would only replace it unseen.
      Cc::errorch("Assets", "Texture " + base + " of " + _name + " is already registered, " + fileName + " skipped");
      return;
    }
    ++_processingFilesCount;
    std::weak_ptr<bool> alive = _alive;
    TextureLoadHelper::loadTexture(*wrapper, base, [this, alive, base](std::shared_ptr<LumenTexture> texture) {
      if (!alive.expired()) textureArrived(base, std::move(texture));
    });
  } else if (ext == "mp3" || ext == "ogg") {
    addSound(fileName, wrapper);
    checkReady();
  } else {
    _files[fileName] = foundation::Value(wrapper->getText(fileName));
  }
}

void AssetsLibrary::textureArrived(const std::string& baseName, std::shared_ptr<LumenTexture> texture) {
  // A null texture is stored as well: the load is over and must be counted off, and getTexture
  // treats the entry as missing.
  _textures[baseName] = std::move(texture);
  --_processingFilesCount;
  checkReady();
}

// Sounds share _files with the texts and keep their extension in the key. A name already there is
// left as it is.
void AssetsLibrary::addSound(const std::string& fileName, const std::shared_ptr<IAssetWrapper>& wrapper) {
  if (_files.count(fileName) || !wrapper) return;
  auto sound = wrapper->getSound(fileName);
  if (!sound) {
    Cc::errorch("Assets", "Sound " + fileName + " of " + _name + " cannot be read from its bundle");
    return;
  }
  _files[fileName] = foundation::Value(std::static_pointer_cast<foundation::Object>(sound));
}

void AssetsLibrary::setReadyEvenEmpty() {
  // Lets checkReady pass without a factory load; if files are still being loaded, complete waits
  // for them.
  _isFactoryReady = true;
  checkReady();
}

std::string AssetsLibrary::getFileExtension(const std::string& fileName) const {
  // Split at the first dot, as in getFileName: "back.jpg" gives "jpg" and "back", while
  // "ui.big.png" gives "big.png" and "ui". The latter matches no image or sound type and is stored
  // as text.
  const auto dot = fileName.find('.');
  return dot == std::string::npos ? std::string() : fileName.substr(dot + 1);
}

std::string AssetsLibrary::getFileName(const std::string& fileName) const {
  return fileName.substr(0, fileName.find('.'));
}

void AssetsLibrary::initializeRigFactory() {
  ++_processingFilesCount;
  std::weak_ptr<bool> alive = _alive;
  TextureLoadHelper::loadTexture(*_asset, "texture", [this, alive](std::shared_ptr<LumenTexture> texture) {
    if (!alive.expired()) completeInitializeRigFactory(std::move(texture));
  });
}

void AssetsLibrary::completeInitializeRigFactory(std::shared_ptr<LumenTexture> texture) {
  _factory = std::make_shared<ExtLumenFactory>();
  // Attached before parsing, since the factory may complete inside gfxParseFiles.
  _factory->addEventListener(Event::COMPLETE, EventListener(this, &AssetsLibrary::factoryCompleteHandler));
  try {
    // The streams are inflated as the factory reads them.
    _factory->gfxParseFiles(std::move(_skeletonData), std::move(_textureData), std::move(texture));
  } catch (const std::exception& e) {
    // Skeleton data from outside that does not read: the library goes on
    // without a factory rather than never becoming ready.
    Cc::errorch("Assets", "Skeleton data of " + _name + " refused: " + e.what());
    if (_factory) {
      _factory->removeEventListener(Event::COMPLETE, EventListener(this, &AssetsLibrary::factoryCompleteHandler));
      _factory->dispose(true);
      _factory.reset();
    }
    // If the factory completed before the failure, factoryCompleteHandler has already lowered the
    // count; lowering it twice could hide a load still under way.
    if (!_isFactoryReady) {
      --_processingFilesCount;
      checkReady();
    }
  }
}

void AssetsLibrary::factoryCompleteHandler(Event&) {
  // Only the first completion counts, as a second would lower the count again.
  if (_isFactoryReady) return;
  if (_factory)
    _factory->removeEventListener(Event::COMPLETE, EventListener(this, &AssetsLibrary::factoryCompleteHandler));
  --_processingFilesCount;
  // Set before checkReady, which refuses as long as there is a factory that is not ready.
  _isFactoryReady = true;
  checkReady();
}

// A bundle with atlas.xml and two images raises the count to 3. Each arrival lowers it and comes
// here, and only the one that reaches 0, with the walk over and no factory pending, goes on to
// onReady.
void AssetsLibrary::checkReady() {
  if (_isReady || _isLoading || (_factory && !_isFactoryReady) || _processingFilesCount >= 1) return;
  onReady();
}

void AssetsLibrary::onReady() {
  // Set first, so listeners see a ready library and a nested checkReady cannot dispatch complete
  // again.
  _isReady = true;
  if (_autoDispose && _asset) {
    _asset->dispose();
    _asset.reset();
  }
  Event complete(Event::COMPLETE);
  dispatchEvent(complete);
}

std::shared_ptr<RigAnimationClip> AssetsLibrary::createRigAnimationClip(const std::string& skeletonName,
                                                                        const InstanceClass& instanceClass,
                                                                        const foundation::Value& additionalArguments,
                                                                        const std::vector<std::string>& animationsList,
                                                                        bool isMesh) {
  // Null comes back in three cases: no factory, a maker that returns nothing, or a clip that fails
  // to initialise.
  if (!_factory) return nullptr;
  auto clip = instanceClass ? instanceClass() : std::make_shared<RigAnimationClip>();
  if (!clip) return nullptr;
  return clip->initialize(_factory, skeletonName, additionalArguments, animationsList.empty() ? nullptr : &animationsList,
                         isMesh)
             ? clip
             : nullptr;
}

std::shared_ptr<lumen::textures::TextureAtlas> AssetsLibrary::getRigTextureAtlas(const std::string& id) const {
  if (!_factory) return nullptr;
  // Also null when the factory's atlas is of another type.
  return std::dynamic_pointer_cast<rig::textures::LumenTextureAtlas>(_factory->getTextureAtlas(id));
}

foundation::Value AssetsLibrary::getFile(const std::string& fileName) const {
  auto it = _files.find(fileName);
  return it == _files.end() ? foundation::Value() : it->second;
}

// Takes the base name, "back" for "back.png". An unknown name or a null entry is logged and
// answered with the shared placeholder texture.
std::shared_ptr<LumenTexture> AssetsLibrary::getTexture(const std::string& fileName) const {
  auto it = _textures.find(fileName);
  if (it != _textures.end() && it->second) return it->second;
  Cc::error("Texture " + fileName + " not found");
  return EmbedManager::getMissingTexture();
}

// Numbered atlases are read up to the first gap: with 1, 2 and 4 present, 4 is not loaded. A plain
// atlas.xml is looked at only when there is no atlas1.xml.
void AssetsLibrary::initAtlas() {
  if (_asset->hasFile("atlas1.xml")) {
    for (int k = 1; _asset && _asset->hasFile("atlas" + std::to_string(k) + ".xml"); ++k) {
      ++_processingFilesCount;
      registerAtlasFromAsset("atlas" + std::to_string(k));
    }
  } else if (_asset->hasFile("atlas.xml")) {
    ++_processingFilesCount;
    registerAtlasFromAsset("atlas");
  }
}

void AssetsLibrary::registerAtlasFromAsset(const std::string& atlasFileName) {
  // The callback owns the helper, which keeps it and its share of the bundle until the texture
  // arrives.
  auto helper = std::make_shared<AtlasRegistratorHelper>(this, _asset, atlasFileName, _alive);
  TextureLoadHelper::loadTexture(*_asset, atlasFileName,
                                 [helper](std::shared_ptr<LumenTexture> texture) { helper->onTextureLoaded(texture); });
}

void AssetsLibrary::internalRegisterAtlas(std::shared_ptr<lumen::textures::TextureAtlas> atlas) {
  // Made with the first atlas, so it stays null for a library without any.
  if (!_atlasArry) _atlasArry = std::make_shared<ui::AtlasArray>();
  _atlasArry->addAtlas(std::move(atlas));
  --_processingFilesCount;
  checkReady();
}

void AssetsLibrary::atlasFailed() {
  --_processingFilesCount;
  checkReady();
}

std::vector<std::string> AssetsLibrary::getFileNames() const {
  std::vector<std::string> names;
  names.reserve(_files.size());
  for (const auto& [name, value] : _files) names.push_back(name);
  return names;
}

void AssetsLibrary::destroy() {
  // Only this library's own entry: a library replaced under its name must not
  // take its successor with it.
  std::shared_ptr<AssetsLibrary> self;
  if (!_name.empty()) {
    auto registered = AssetManager::getByName(_name);
    if (registered.get() == this) {
      // The registry may hold the last reference: stay alive to the end.
      self = std::move(registered);
      AssetManager::removeLibrary(_name);
    }
  }
  // Replacing the token expires the weak copies held by loads under way, even though this object
  // still exists; loads begun afterwards get the new one.
  _alive = std::make_shared<bool>(true);
  if (_factory) {
    // Detached before disposal, so nothing the factory sends while closing reaches a half-emptied
    // library.
    _factory->removeEventListener(Event::COMPLETE, EventListener(this, &AssetsLibrary::factoryCompleteHandler));
    _factory->dispose(true);
    _factory.reset();
  }
  _files.clear();
  for (auto& [name, texture] : _textures)
    if (texture) texture->dispose();
  _textures.clear();
  _requestedTextures.clear();
  if (_atlasArry) {
    _atlasArry->dispose();
    _atlasArry.reset();
  }
  if (_asset) {
    if (_autoDispose) _asset->dispose();
    _asset.reset();
  }
}

// A factory handed in counts as complete already: no listener is attached, and complete is not
// dispatched by this call.
void AssetsLibrary::setFactory(std::shared_ptr<ExtLumenFactory> factory) {
  _factory = std::move(factory);
  _isFactoryReady = true;
}

}  // namespace vantrel::loader
