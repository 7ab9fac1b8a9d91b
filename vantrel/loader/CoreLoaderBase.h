#pragma once
#include <map>
#include <memory>
#include <string>

#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/domain/ISingleton.h"
#include "vantrel/sound/ISoundLoader.h"

namespace vantrel::loader {

class CoreResourceLoader;

namespace resourceDecoders {
class ResourceDecoderBase;
class SoundDecoder;
}  // namespace resourceDecoders

// The libraries every game of the engine loads (version manifest, language,
// fonts, UI atlases and templates, music) and the owner of the main loader
// "CORE_LOADER". It queues; the callers start the loader (the version
// manifest excepted). While it lives it is the sound manager's loader.
class CoreLoaderBase : public foundation::events::EventDispatcher,
                       public domain::ISingleton,
                       public sound::ISoundLoader {
 public:
  static constexpr const char* CORE_LOADER = "CORE_LOADER";

  // "sound/" and "mp3"; "soundOgg/" and "ogg" on a device that plays Ogg.
  // Set by the constructor.
  static std::string SOUNDS_ROOT;
  static std::string SOUNDS_FORMAT;

  static constexpr const char* DIALOGS = "lumenLibs/allDialogLumen.zip";
  static constexpr const char* DIALOGS_ATLAS = "DIALOG_ATLAS";
  static constexpr const char* DIALOGS_ATLAS_URL_TEMPLATE = "lumenLibs/dialogAtlas{gpu_format}.zip";
  static constexpr const char* UI = "lumenLibs/gameFieldUI.zip";
  static constexpr const char* UI_ATLAS = "UI_ATLAS";
  static constexpr const char* UI_ATLAS_URL_TEMPLATE = "lumenLibs/uiAtlas{gpu_format}.zip";
  static constexpr const char* VERSIONS_PATH = "static_files.json";
  static constexpr const char* FONTS = "lumenLibs/fonts.zip";
  static constexpr const char* GPU_FORMAT = "{gpu_format}";

  CoreLoaderBase();
  ~CoreLoaderBase() override;

  // Stops and removes every resource loader.
  void destroy() override;

  // Registers the addresses of the named libraries. Registration only
  // stores, so every constructor down the chain runs it again and the most
  // derived override has the last word.
  virtual void initLibrariesUrls();
  // Absolute, versioned address of a resource path (template expanded).
  virtual std::string getFullPath(const std::string& path);
  // "{gpu_format}" becomes "" on mobile builds, else the suffix of the
  // compressed texture format the device takes ("_dxt" when it names none).
  virtual std::string processUrlTemplate(const std::string& urlTemplate);
  virtual void addCompleteListenerToLoader();
  virtual void onCompleteListener(foundation::events::Event& event);
  // One music or jingle file, from the built-in copy only; a missing one is
  // skipped.
  void addMusicSound(const std::string& id) override;
  void unloadMusic(const std::string& id) override;
  void useSound(const std::string& id) override;
  virtual void loadCommonData();
  virtual void onCommonReady(foundation::events::Event& event);
  // Queues the version manifest and starts the main loader.
  virtual void loadVersions();
  virtual bool isNeedLoadLanguage();
  virtual void loadLanguage();
  virtual void onLanguageReady(foundation::events::Event& event);
  // The main loader never dispatches "error": a library's failure is dealt
  // with by the loader itself. Throws when such an event comes anyway.
  virtual void onLoadError(foundation::events::Event& event);
  void addEventListenerOnLoaderOnComplete(const foundation::events::EventListener& listener) override;
  void removeEventListenerOnLoaderOnComplete(const foundation::events::EventListener& listener) override;
  virtual CoreResourceLoader* loader() const { return _loader.get(); }
  virtual bool commonCoreReady() const { return _commonCoreReady; }

  // The catalogue, or null; never creates one.
  static CoreLoaderBase* getInstance() { return _instance; }

  void addLibraryUrl(const std::string& lib, const std::string& urlTemplate);
  // The registered address, or the id itself.
  std::string getLibraryUrl(const std::string& lib) const;

  static std::string getRelativeMusicPath(const std::string& id);
  static std::string getRelativeJinglePath(const std::string& id);
  static std::string getRelativeEffectPath(const std::string& id);

 protected:
  static CoreLoaderBase* _instance;

  std::shared_ptr<CoreResourceLoader> _loader;
  std::shared_ptr<resourceDecoders::ResourceDecoderBase> _languageDecoder;
  std::shared_ptr<resourceDecoders::ResourceDecoderBase> _fontsDecoder;
  std::shared_ptr<resourceDecoders::ResourceDecoderBase> _graphicsFactoryDecoder;
  std::shared_ptr<resourceDecoders::ResourceDecoderBase> _uiTemplateDecoder;
  std::shared_ptr<resourceDecoders::SoundDecoder> _soundDecoder;
  std::shared_ptr<resourceDecoders::ResourceDecoderBase> _jsonDecoder;
  std::shared_ptr<resourceDecoders::ResourceDecoderBase> _textureDecoder;
  bool _commonCoreReady = false;
  std::map<std::string, std::string> _libToUrl;

 private:
  // Stops being the catalogue and the sound manager's loader.
  void forget();

  INJECT_DECLARE();
};

}  // namespace vantrel::loader
