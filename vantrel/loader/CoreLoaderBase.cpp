/*
 * Queues the libraries shared by games of the engine on one main resource loader and lends itself
 * to the sound manager for music files. Construction picks the sound folder and format, creates
 * the loader and fills the table of library addresses; the load methods then look atlas addresses
 * up there and pair libraries with decoders. Completion comes back through one-shot listeners that
 * take themselves off the loader when they run. Apart from the version manifest, queued work waits
 * until a caller starts the loader.
 */
#include "vantrel/loader/CoreLoaderBase.h"

#include "display/core/Lumen.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/events/ErrorEvent.h"
#include "foundation/events/Event.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/loader/CoreLoader.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/loader/nativeLoaders/ResourceLoadParams.h"
#include "vantrel/loader/resourceDecoders/ResourceDecoderBase.h"
#include "vantrel/loader/resourceDecoders/SoundDecoder.h"
#include "vantrel/loader/resourceDecoders/VersionDecoder.h"
#include "vantrel/resources/T.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/sound/SoundManager.h"

namespace vantrel::loader {

using foundation::events::Event;
using foundation::events::setListening;

CoreLoaderBase* CoreLoaderBase::_instance = nullptr;
std::string CoreLoaderBase::SOUNDS_ROOT = "sound/";
std::string CoreLoaderBase::SOUNDS_FORMAT = "mp3";

CoreLoaderBase::CoreLoaderBase() {
  // The path helpers are static and read these two strings, so until the first construction they
  // answer with the mp3 defaults.
  const bool ogg = services::NativeAppHelper::isSupportOgg();
  SOUNDS_ROOT = ogg ? "soundOgg/" : "sound/";
  SOUNDS_FORMAT = ogg ? "ogg" : "mp3";
  resourceDecoders::SoundDecoder::setSoundsFormat(SOUNDS_FORMAT);
  sound::SoundManager::setSoundLoader(this);
  _loader = std::make_shared<CoreResourceLoader>(CORE_LOADER);
  // The listener holds a raw pointer to this object and the loader is shared, so the destructor
  // has to take it off again.
  _loader->addEventListener(foundation::events::ErrorEvent::ERROR,
                            foundation::events::EventListener(this, &CoreLoaderBase::onLoadError));
  // The qualified call reaches this class's version only; an override further down cannot run
  // while the base is being constructed.
  CoreLoaderBase::initLibrariesUrls();
}

CoreLoaderBase::~CoreLoaderBase() {
  if (_loader)
    _loader->removeEventListener(foundation::events::ErrorEvent::ERROR,
                                 foundation::events::EventListener(this, &CoreLoaderBase::onLoadError));
  forget();
}

// Reaches loaders registered by other owners as well as the main one. Afterwards _loader is still
// non-null, but it is emptied and out of the registry.
void CoreLoaderBase::destroy() {
  CoreResourceLoader::killAllLoaders();
  forget();
}

// Each slot is cleared only while it still points here, so a late destructor cannot knock out a
// successor that has already taken over. That also makes the second call, from the destructor
// after destroy(), harmless.
void CoreLoaderBase::forget() {
  if (_instance == this) _instance = nullptr;
  if (sound::SoundManager::soundLoader() == this) sound::SoundManager::setSoundLoader(nullptr);
}

void CoreLoaderBase::initLibrariesUrls() {
  addLibraryUrl(UI_ATLAS, UI_ATLAS_URL_TEMPLATE);
  addLibraryUrl(DIALOGS_ATLAS, DIALOGS_ATLAS_URL_TEMPLATE);
}

std::string CoreLoaderBase::getFullPath(const std::string& path) {
  return ApplicationConfig::getInstance()->getFullPath(processUrlTemplate(path), false);
}

// Formats are probed in the order 0, 2, 1 and the first supported one wins. With no current Lumen
// the suffix is "_dxt" as well.
std::string CoreLoaderBase::processUrlTemplate(const std::string& urlTemplate) {
  std::string suffix;
  if (!ApplicationConfig::isMobile()) {
    const lumen::core::Lumen* lumen = lumen::core::Lumen::current;
    if (lumen && lumen->isATFGPUFormatSupported(0))
      suffix = "_dxt";
    else if (lumen && lumen->isATFGPUFormatSupported(2))
      suffix = "_etc";
    else if (lumen && lumen->isATFGPUFormatSupported(1))
      suffix = "_pvr";
    else
      suffix = "_dxt";
  }
  std::string out;
  const std::string key = GPU_FORMAT;
  std::size_t from = 0;
  // Copies the text between markers and resumes behind each one, so an inserted suffix is not
  // scanned again. In "lumenLibs/uiAtlas{gpu_format}.zip" the marker is found at 17, from becomes
  // 29, and "_etc" gives "lumenLibs/uiAtlas_etc.zip".
  for (std::size_t at = urlTemplate.find(key); at != std::string::npos; at = urlTemplate.find(key, from)) {
    out.append(urlTemplate, from, at - from).append(suffix);
    from = at + key.size();
  }
  return out.append(urlTemplate, from, std::string::npos);
}

void CoreLoaderBase::addCompleteListenerToLoader() {
  setListening(_loader.get(), Event::COMPLETE, true, this, &CoreLoaderBase::onCompleteListener);
}

void CoreLoaderBase::onCompleteListener(Event& event) {
  // Taken off before the event is passed on, so a handler that calls addCompleteListenerToLoader()
  // during the dispatch keeps its new registration.
  setListening(_loader.get(), Event::COMPLETE, false, this, &CoreLoaderBase::onCompleteListener);
  dispatchEvent(event.clone());
}

// With no built-in copy the loader turns FORCE_EMBED into AUTO, so the file may still come from
// the cache or the network; if that fails too, ignoreErrors drops it with a warning.
void CoreLoaderBase::addMusicSound(const std::string& id) {
  auto params = std::make_shared<nativeLoaders::ResourceLoadParams>();
  params->libId = id;
  params->flag = "FORCE_EMBED";
  params->ignoreErrors = true;
  params->addDecoder(_soundDecoder);
  _loader->addLibWithParams(getRelativeMusicPath(id), params);
}

void CoreLoaderBase::unloadMusic(const std::string& id) {
  if (_soundDecoder) _soundDecoder->clearSoundLib(id);
}

void CoreLoaderBase::useSound(const std::string& id) {
  if (_soundDecoder) _soundDecoder->useSound(id);
}

// The atlases are fetched from their registered address but decoded under their plain name, so
// users of the name need not know the texture suffix.
void CoreLoaderBase::loadCommonData() {
  _loader->addLib(FONTS, FONTS, _fontsDecoder);
  _loader->addLib(getLibraryUrl(UI_ATLAS), UI_ATLAS, _graphicsFactoryDecoder);
  _loader->addLib(getLibraryUrl(DIALOGS_ATLAS), DIALOGS_ATLAS, _graphicsFactoryDecoder);
  _loader->addLib(DIALOGS, DIALOGS, _uiTemplateDecoder);
  _loader->addLib(UI, UI, _uiTemplateDecoder);
  // COMPLETE speaks for the whole loader, so anything else queued on it also delays
  // onCommonReady().
  setListening(_loader.get(), Event::COMPLETE, true, this, &CoreLoaderBase::onCommonReady);
}

void CoreLoaderBase::onCommonReady(Event&) {
  setListening(_loader.get(), Event::COMPLETE, false, this, &CoreLoaderBase::onCommonReady);
  _commonCoreReady = true;
}

// Offline, the loader turns FORCE_NETWORK into AUTO, which lets a stored manifest be used.
void CoreLoaderBase::loadVersions() {
  _loader->addLib(VERSIONS_PATH, VERSIONS_PATH, std::make_shared<resourceDecoders::VersionDecoder>(), "FORCE_NETWORK");
  _loader->start();
}

bool CoreLoaderBase::isNeedLoadLanguage() {
  const auto& current = resources::T::currentLang();
  return !current || *current != ApplicationConfig::getInstance()->serverLang();
}

// The language code doubles as the library id given to the decoder. A built-in or cached archive
// is used if its version matches the manifest, otherwise the archive is downloaded.
void CoreLoaderBase::loadLanguage() {
  const std::string code = ApplicationConfig::getInstance()->serverLang();
  _loader->addLib(std::string(CoreLoader::LOCALIZATION) + code + ".zip", code, _languageDecoder,
                  "NETWORK_CHECK_VERSION");
  setListening(_loader.get(), Event::COMPLETE, true, this, &CoreLoaderBase::onLanguageReady);
}

void CoreLoaderBase::onLanguageReady(Event&) {
  setListening(_loader.get(), Event::COMPLETE, false, this, &CoreLoaderBase::onLanguageReady);
}

// Only a TextEvent supplies a message; for any other event the Error text is empty and the log
// line holds the details.
void CoreLoaderBase::onLoadError(Event& event) {
  std::string message;
  if (auto* text = dynamic_cast<foundation::events::TextEvent*>(&event)) message = text->text;
  Cc::errorch("CoreLoader", event.toString());
  throw foundation::errors::Error(message);
}

void CoreLoaderBase::addEventListenerOnLoaderOnComplete(const foundation::events::EventListener& listener) {
  _loader->addEventListener(Event::COMPLETE, listener);
}

void CoreLoaderBase::removeEventListenerOnLoaderOnComplete(const foundation::events::EventListener& listener) {
  _loader->removeEventListener(Event::COMPLETE, listener);
}

// The template is expanded at registration, so look-ups return a ready address. Registering a name
// again replaces its address.
void CoreLoaderBase::addLibraryUrl(const std::string& lib, const std::string& urlTemplate) {
  _libToUrl[lib] = processUrlTemplate(urlTemplate);
}

std::string CoreLoaderBase::getLibraryUrl(const std::string& lib) const {
  auto it = _libToUrl.find(lib);
  return it == _libToUrl.end() ? lib : it->second;
}

// With id "theme" this gives "sound/theme.mp3", or "soundOgg/theme.ogg" when Ogg is in use.
std::string CoreLoaderBase::getRelativeMusicPath(const std::string& id) {
  return SOUNDS_ROOT + id + "." + SOUNDS_FORMAT;
}

std::string CoreLoaderBase::getRelativeJinglePath(const std::string& id) {
  return SOUNDS_ROOT + "jingles/" + id + "." + SOUNDS_FORMAT;
}

std::string CoreLoaderBase::getRelativeEffectPath(const std::string& id) {
  return SOUNDS_ROOT + "effects/" + id + "." + SOUNDS_FORMAT;
}

INJECT_CLASS(CoreLoaderBase, "com.tramlo.vantrel.loader.CoreLoaderBase", nullptr, nullptr).ctor<>();

}  // namespace vantrel::loader
