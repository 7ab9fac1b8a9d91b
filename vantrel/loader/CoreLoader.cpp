#include "vantrel/loader/CoreLoader.h"

#include "display/errors/AbstractMethodError.h"
#include "display/textures/LumenTexture.h"
#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AvatarCacheLoader.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/JsonResourceDecoder.h"
#include "vantrel/loader/resourceDecoders/LanguageDecoder.h"
#include "vantrel/loader/resourceDecoders/NativeTextureDecoder.h"
#include "vantrel/loader/resourceDecoders/SoundDecoder.h"
#include "vantrel/loader/resourceDecoders/StringResourceDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/location/LevelsManager.h"
#include "vantrel/location/LocationPartData.h"
#include "vantrel/location/factory/LocationFactory.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/sound/Sounds.h"
#include "vantrel/ui/BitmapFontsManager.h"

namespace vantrel::loader {

using foundation::events::Event;
using foundation::events::setListening;
using namespace resourceDecoders;

CoreLoader::WarmUpList CoreLoader::warmUpList;

namespace {

template <class List>
std::vector<std::string> idsOf(const List& list) {
  return std::vector<std::string>(std::begin(list), std::end(list));
}

}  // namespace

CoreLoader::CoreLoader() {
  // The base constructor ran only its own registration.
  CoreLoader::initLibrariesUrls();
  _instance = this;
  warmUpList[SOUNDS_COMMON_DATA] = idsOf(sound::Sounds::COMMON_MOST_USED);
  warmUpList[SOUNDS_FIELD_CORE] = idsOf(sound::Sounds::FIELD_MOST_USED);
}

CoreLoader::~CoreLoader() = default;

CoreLoader* CoreLoader::getInstance() { return dynamic_cast<CoreLoader*>(CoreLoaderBase::getInstance()); }

void CoreLoader::initLibrariesUrls() {
  CoreLoaderBase::initLibrariesUrls();
  addLibraryUrl(COMMON_LUMEN_GFX, COMMON_LUMEN_GFX_URL);
  addLibraryUrl(GFX, GFX_URL);
}

void CoreLoader::initialise() {
  _languageDecoder = std::make_shared<LanguageDecoder>(_eventDispatcher.get());
  _fontsDecoder = std::make_shared<FontsDecoder>();
  _graphicsFactoryDecoder = std::make_shared<GraphicsFactoryDecoder>();
  _uiTemplateDecoder = std::make_shared<UITemplateDecoder>();
  _soundDecoder = std::make_shared<SoundDecoder>(warmUpList, ApplicationConfig::isMobile());
  _jsonDecoder = std::make_shared<JsonResourceDecoder>();
  _textureDecoder = std::make_shared<NativeTextureDecoder>();
  domain::SingletonManager::getInstance()->addSingleton(sharedFromThis<CoreLoader>());
}

void CoreLoader::loadCommonData() {
  CoreLoaderBase::loadCommonData();
  _loader->addLib(getLibraryUrl(COMMON_LUMEN_GFX), COMMON_LUMEN_GFX, _graphicsFactoryDecoder);
  _loader->addLib(SOUNDS_ROOT + SOUNDS_COMMON_DATA, SOUNDS_COMMON_DATA, _soundDecoder);
  setListening(_loader.get(), Event::COMPLETE, true, static_cast<CoreLoaderBase*>(this),
               &CoreLoaderBase::onCommonReady);
}

void CoreLoader::onLanguageReady(Event& event) {
  CoreLoaderBase::onLanguageReady(event);
  social::SocialApi::getInstance()->coreLoaderCompleted();
}

void CoreLoader::loadMapSound() {
  _loader->addLib(SOUNDS_ROOT + SOUNDS_MAP_CORE, SOUNDS_MAP_CORE, _soundDecoder);
  setListening(_loader.get(), Event::COMPLETE, true, this, &CoreLoader::onMapSoundReady);
}

bool CoreLoader::loadLocationLevels(std::int32_t locationId) {
  if (!needLoadLocationLevels(locationId)) return false;
  const std::string lib = _levelsManager->getLibForLocation(locationId);
  _loader->addLib(lib, lib, _levelsManager, "NETWORK_CHECK_VERSION");
  return true;
}

bool CoreLoader::needLoadLocationLevels(std::int32_t locationId) {
  // Without the levels manager nothing could decode the bundle.
  if (!_levelsManager) return false;
  return !_levelsManager->hasLevelsForLocation(_levelsManager->getLibForLocation(locationId));
}

void CoreLoader::unloadMapSound() {
  _mapSoundReady = false;
  if (_soundDecoder) _soundDecoder->clearSoundLib(SOUNDS_MAP_CORE);
}

void CoreLoader::onMapSoundReady(Event& event) {
  setListening(_loader.get(), Event::COMPLETE, false, this, &CoreLoader::onMapSoundReady);
  _mapSoundReady = true;
  dispatchEvent(event.clone());
}

void CoreLoader::loadMapDetails(const std::shared_ptr<location::LocationPartData>& part) {
  if (!part) return;
  const auto& decoder = part->type == location::LocationPartData::ZIP ? _graphicsFactoryDecoder : _jsonDecoder;
  _loader->addLib(part->path, part->id, decoder);
  setListening(_loader.get(), Event::COMPLETE, true, this, &CoreLoader::onMapDetailsReady);
}

void CoreLoader::onMapDetailsReady(Event&) {
  setListening(_loader.get(), Event::COMPLETE, false, this, &CoreLoader::onMapDetailsReady);
}

void CoreLoader::loadFieldSound() {
  _loader->addLib(SOUNDS_ROOT + SOUNDS_FIELD_CORE, SOUNDS_FIELD_CORE, _soundDecoder);
  setListening(_loader.get(), Event::COMPLETE, true, this, &CoreLoader::onFieldReady);
}

void CoreLoader::onPreviewMechanicReady(Event&) {
  setListening(_loader.get(), Event::COMPLETE, false, this, &CoreLoader::onPreviewMechanicReady);
  _previewMechanicReady = true;
}

void CoreLoader::onFieldReady(Event& event) {
  setListening(_loader.get(), Event::COMPLETE, false, this, &CoreLoader::onFieldReady);
  _levelCoreReady = true;
  _levelSoundReady = true;
  dispatchEvent(event.clone());
}

void CoreLoader::unloadFieldSound() {
  _levelSoundReady = false;
  if (_soundDecoder) _soundDecoder->clearSoundLib(SOUNDS_FIELD_CORE);
}

void CoreLoader::loadTreeCore() { addCompleteListenerToLoader(); }

CoreResourceLoader* CoreLoader::loadFieldGfxCore() {
  CoreResourceLoader* loader = CoreResourceLoader::getLoader(FIELD_GFX_CORE_LOADER);
  if (!loader) {
    _fieldGfxLoader = std::make_shared<CoreResourceLoader>(FIELD_GFX_CORE_LOADER);
    loader = _fieldGfxLoader.get();
  }
  Cc::logch("GFX", std::string("---- CoreLoader::addLib => ") + GFX + " -- START load.");
  loader->addLib(getLibraryUrl(GFX), GFX, std::make_shared<GraphicsFactoryDecoder>());
  loader->addLib(PARTICLE_CONFIG_HORIZONTAL, PARTICLE_CONFIG_HORIZONTAL, std::make_shared<StringResourceDecoder>());
  loader->addLib(PARTICLE_CONFIG_VERTICAL, PARTICLE_CONFIG_VERTICAL, std::make_shared<StringResourceDecoder>());
  loader->start();
  return loader;
}

void CoreLoader::loadFieldBackground(int index) {
  const std::string id = PATH_BACK_LEVEL + std::to_string(index);
  _loader->addLib(id + ".jpg", id, _textureDecoder);
}

void CoreLoader::loadBossAnimations(const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (!AssetManager::getByName(name)) _loader->addLib(BOSS_ANIMATIONS + name, name, _graphicsFactoryDecoder);
}

void CoreLoader::loadFriendsPhoto() {
  AvatarCacheLoader* avatars = AvatarCacheLoader::getInstance();
  const int wanted = MAX_FRIENDS_PHOTOS - static_cast<int>(avatars->countInCache());
  if (wanted < 1) return;
  const auto urls = social::SocialApi::getInstance()->getFriendsUrls(wanted);
  if (!urls || urls->empty()) return;
  for (const std::string& url : *urls) avatars->loadImage(url, nullptr, false);
}

std::shared_ptr<lumen::textures::LumenTexture> CoreLoader::processFriendPhoto(
    const std::shared_ptr<lumen::textures::LumenTexture>&) {
  throw lumen::errors::AbstractMethodError();
}

INJECT_CLASS(
    CoreLoader, "com.tramlo.vantrel.loader.CoreLoader", "com.tramlo.vantrel.loader.CoreLoaderBase",
    R"({"vars":[{"name":"_locationFactory","metadata":[{"name":"I","value":[]}],)"
    R"("type":"com.tramlo.vantrel.location.factory.LocationFactory"},)"
    R"({"name":"_fontManager","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.ui.BitmapFontsManager"},)"
    R"({"name":"_levelsManager","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.location.LevelsManager"},)"
    R"({"name":"_eventDispatcher","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"}],)"
    R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_locationFactory", &CoreLoader::_locationFactory)
    .field("_fontManager", &CoreLoader::_fontManager)
    .field("_levelsManager", &CoreLoader::_levelsManager)
    .field("_eventDispatcher", &CoreLoader::_eventDispatcher)
    .method("initialise", &CoreLoader::initialise);

}  // namespace vantrel::loader
