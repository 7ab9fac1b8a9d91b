#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/loader/CoreLoaderBase.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace lumen::textures {
class LumenTexture;
}
namespace vantrel::location {
class LevelsManager;
class LocationPartData;
}  // namespace vantrel::location
namespace vantrel::location::factory {
class LocationFactory;
}
namespace vantrel::ui {
class BitmapFontsManager;
}

namespace vantrel::loader {

// The match-3 catalogue: common and effects graphics, the sound packs of
// the map and the board, level bundles, map parts, board backgrounds, boss
// animations and friends' photos. A title derives its own.
class CoreLoader : public CoreLoaderBase {
 public:
  static constexpr const char* PATH_BACK_LEVEL = "misc/level_backgrounds/back_";
  static constexpr const char* LOCALIZATION = "locale/";
  static constexpr const char* ACTIONS_IMAGES_URL = "misc/actionsResources/Actions/";
  static constexpr const char* EVENTS_IMAGES_URL = "misc/actionsResources/Events/";
  static constexpr const char* PROMO_IMAGES_URL = "misc/crossPromo/";
  static constexpr const char* PARTICLE_CONFIG_HORIZONTAL = "misc/particles/particle_horizontal.pex";
  static constexpr const char* PARTICLE_CONFIG_VERTICAL = "misc/particles/particle_vertical.pex";
  static constexpr const char* GFX = "GFX";
  static constexpr const char* GFX_URL = "libs/Gfx{gpu_format}.zip";
  static constexpr const char* COMMON_LUMEN_GFX = "COMMON";
  static constexpr const char* COMMON_LUMEN_GFX_URL = "lumenLibs/common{gpu_format}.zip";
  static constexpr const char* BOSS_ANIMATIONS = "lumenLibs/bossFight/";
  static constexpr const char* SOUNDS_COMMON_DATA = "common_data_sounds.zip";
  static constexpr const char* SOUNDS_MAP_CORE = "map_core_sounds.zip";
  static constexpr const char* SOUNDS_FIELD_CORE = "field_core_sounds.zip";
  static constexpr const char* FIELD_GFX_CORE_LOADER = "FIELD_GFX_CORE_LOADER";
  // Friends' photos kept in the avatar cache for the board.
  static constexpr int MAX_FRIENDS_PHOTOS = 10;

  using WarmUpList = std::map<std::string, std::vector<std::string>>;
  // Sounds of a pack decoded as soon as the pack arrives.
  static WarmUpList warmUpList;

  CoreLoader();
  ~CoreLoader() override;

  // The catalogue when it is a match-3 one, else null.
  static CoreLoader* getInstance();

  void initLibrariesUrls() override;
  void loadCommonData() override;
  void onLanguageReady(foundation::events::Event& event) override;

  // After injection: makes the decoders and registers with the singleton
  // registry.
  virtual void initialise();
  virtual void loadMapSound();
  virtual bool loadLocationLevels(std::int32_t locationId);
  virtual bool needLoadLocationLevels(std::int32_t locationId);
  virtual void unloadMapSound();
  virtual void loadGameDependents() {}
  virtual void onMapSoundReady(foundation::events::Event& event);
  virtual void loadMapDetails(const std::shared_ptr<location::LocationPartData>& part);
  virtual void onMapDetailsReady(foundation::events::Event& event);
  virtual void loadFieldCore() {}
  // A title queues its main-menu graphics here.
  virtual void loadMainMenuCore() {}
  virtual void loadFieldSound();
  virtual void onPreviewMechanicReady(foundation::events::Event& event);
  virtual void onFieldReady(foundation::events::Event& event);
  virtual void unloadFieldSound();
  virtual void loadTreeCore();
  virtual void unloadTreeCore() {}
  // The effects graphics and particle files on their own loader, started
  // here; the caller listens to it.
  virtual CoreResourceLoader* loadFieldGfxCore();
  virtual void loadFieldBackground(int index);
  virtual void unloadFieldBackground(int) {}
  // Queues each boss animation library not registered yet.
  virtual void loadBossAnimations(const std::vector<std::string>& names);
  // Tops the avatar cache up to ten friends' photos; nothing waits for them.
  virtual void loadFriendsPhoto();
  // A title supplies it; throws here.
  virtual std::shared_ptr<lumen::textures::LumenTexture> processFriendPhoto(
      const std::shared_ptr<lumen::textures::LumenTexture>& texture);

  bool mapCoreReady() const { return _mapCoreReady; }
  bool treeStateReady() const { return _treeStateReady; }
  bool mapSoundReady() const { return _mapSoundReady; }
  bool levelCoreReady() const { return _levelCoreReady; }
  bool levelSoundReady() const { return _levelSoundReady; }
  bool previewMechanicReady() const { return _previewMechanicReady; }

 protected:
  // Injected.
  std::shared_ptr<location::factory::LocationFactory> _locationFactory;
  std::shared_ptr<ui::BitmapFontsManager> _fontManager;
  std::shared_ptr<location::LevelsManager> _levelsManager;
  std::shared_ptr<foundation::events::IEventDispatcher> _eventDispatcher;
  bool _mapCoreReady = true;
  bool _mapSoundReady = false;
  bool _levelCoreReady = true;
  bool _levelSoundReady = false;
  bool _previewMechanicReady = false;
  bool _treeStateReady = false;
  // The effects loader, while this catalogue made it.
  std::shared_ptr<CoreResourceLoader> _fieldGfxLoader;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::loader
