#pragma once
#include "vantrel/lumen/LumenNamespace.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/geom/Point.h"
#include "vantrel/Ticker.h"
#include "vantrel/state/GameState.h"
#include "vantrel/ui/map/AvatarsLayer.h"

namespace foundation::events {
class Event;
}
namespace lumen::display {
class Sprite;
}
namespace lumen::events {
class Event;
}
namespace lumen::display {
class DisplayObject;
}
namespace foundation {
class Value;
}
namespace vantrel::domain {
class LevelResultDO;
class LocationData;
class M3Repository;
class UserLevel;
class UserLocation;
}  // namespace vantrel::domain
namespace vantrel::loader {
class CoreLoaderBase;
class CoreLoader;
}  // namespace vantrel::loader
namespace vantrel::location {
class LevelsManager;
class LocationDownloader;
}  // namespace vantrel::location
namespace vantrel::location::factory {
class LocationFactory;
}
namespace vantrel::lumen::location {
class ILocation;
class LocationContainer;
class LocationRoadPoint;
}  // namespace vantrel::lumen::location
namespace vantrel::social {
class SocialUser;
}
namespace vantrel::state {
class MapStateDialogsHelper;
}
namespace vantrel::windows::dialogManager::blocker {
class BlockerLayerInvisible;
}
namespace vantrel::ui::map {
class RewardHighlighter;
}

namespace vantrel::state {

// The world map between levels: one location group as a location view in
// a scrolling location container, with layers above it for avatars,
// bubbles and hints. Locks the group's bundles for its visit and releases
// them when the next state takes over.
class MapState : public GameState {
 public:
  using LocationGroup = std::vector<std::shared_ptr<domain::LocationData>>;
  static constexpr const char* MAP_STATE_STOP = "mapStateStop";
  static constexpr const char* UNLIMITED_EXPIRED_DIALOG = "UnlimitedLifeExpiredDialog";
  static constexpr const char* BAD_RESULT = "ACHTUNG!!! levelResult has bad params!";

  MapState();
  ~MapState() override;

  std::string stateName() const override;
  ::lumen::display::DisplayObjectContainer* container() const override { return _lumenContainer; }
  void initilizeLoad() override;
  void createLoadTasks(UltimateStateLoader& loader) override;
  bool needLoad() override;
  std::shared_ptr<loader::CoreResourceLoader> load() override;
  void lockStateAssets() override;
  void unlockStateAssets() override;
  void initialize() override;
  void start() override;
  void show() override;
  void resize() override;
  void showUI() override;
  void hideUI() override;
  void stop() override;
  bool onEscapeButtonClicked() override;

  virtual void initLocationsData();
  virtual void initLocation();
  virtual void initUI();
  virtual std::shared_ptr<lumen::location::LocationContainer> createLocationContainer();
  virtual std::shared_ptr<::lumen::display::Sprite> createMainCharacterLayer() { return nullptr; }
  virtual void startShowLocation();
  // The presentation after a level ends here: the wait screen goes and
  // clicks open. A title adds its dialogs.
  virtual void showAvatar();
  virtual void showDialogs();
  // Friends' frames from the friends' top list, one per level point.
  virtual void updateAvatars();
  virtual void updateFriendsTop(foundation::events::Event& event);
  virtual void updateAvatarsPositions();
  // Places or removes the player's frame.
  virtual void updateAvatar();
  virtual void updateAvatarPosition(std::int32_t level);
  virtual void scrollAndShowStars(const std::shared_ptr<domain::LocationData>& location, bool animate);
  virtual void onMouseClickLumen(::lumen::events::Event* event);
  virtual void onUpdateAvatarsAfterSync(foundation::events::Event& event);
  virtual void onGameTopComplete(foundation::events::Event& event);
  virtual void showUnlimitedExpiredHandler(foundation::events::Event& event);
  virtual void updateTime(float seconds);
  virtual void removeStartDialogDelay();
  virtual void scheduleComingSoon();

  // Taps: by the name of the display object tapped.
  virtual void processLocationClick(::lumen::display::DisplayObject* target);
  virtual void openLevel(::lumen::display::DisplayObject* target, std::int32_t level);
  virtual void openRewardEventDialog(::lumen::display::DisplayObject* target, std::int32_t level);
  virtual void openGameStartDialog(const foundation::Value& params);
  virtual void playClickSound();
  virtual void showStroryOnClick(std::int32_t locationId);
  virtual void showScenarioDialog(std::int32_t level, const std::vector<foundation::Value>& items,
                                  std::shared_ptr<foundation::Object> item);
  virtual void startSelectedLevel();
  virtual ::lumen::display::DisplayObject* getBonusStateView(std::int32_t locationId) const;

  // The playback after a level, one step calling the next.
  using Callback = std::function<void()>;
  virtual void showProgress(Callback callback);
  virtual void showLevelOpen(const std::shared_ptr<domain::UserLevel>& level);
  virtual void playUnlockLevelSound() {}
  virtual void showLevelUpdate(const std::shared_ptr<domain::UserLevel>& level, Callback callback);
  virtual void showLevelUpdateLocation(const std::shared_ptr<domain::UserLevel>& level, Callback callback);
  virtual void onStarsAnimationCompleted();
  virtual void preHideRewardClipBeforeAnimatedShow();
  virtual void onCompleteLevelPointUpdate(const std::shared_ptr<domain::UserLevel>& level, Callback callback);
  virtual std::string getNewRewardItemName(const std::shared_ptr<domain::UserLevel>& level) const;
  virtual void playShowStarsSound(int stars, int completedCount);
  virtual void showRewardClip(const std::string& id, bool addAnimation = true, Callback callback = nullptr);
  virtual void onCompleteProgress();
  virtual void avatarMovementComplete(const foundation::Value& levels);
  virtual void onCompleteAvatar();
  virtual void checkNeedOpenChest();
  virtual void checkNeedPlayFireworks();
  virtual bool checkCompleteLocation(std::int32_t level) const;
  virtual void fireworkPlay(Callback callback, bool bonusLocation);
  virtual void locationCompleteDialogCallback();
  virtual void locationCompleteDialogCloseCallback() {}
  virtual void completeFirstLocationCallback() {}
  virtual void goToParentLocation();
  virtual void showEarnStars(const std::shared_ptr<domain::LocationData>& location);
  virtual std::int32_t storyLineLocation() const;

  // Queries of the other map parts.
  std::shared_ptr<domain::LocationData> location() const;
  std::shared_ptr<domain::UserLocation> userLocation() const;
  std::shared_ptr<domain::LocationData> focusedLocation() const;
  bool isBonus() const;
  std::string userId() const;
  std::shared_ptr<domain::UserLevel> findLevel(std::int32_t level) const;
  std::int32_t getCurrentLevel() const;
  std::optional<foundation::geom::Point> getHolderPoint(std::int32_t level, bool forAvatarHolder) const;

  void scrollMap(float x, float y, bool animate, std::optional<float> duration = std::nullopt);
  void scrollMapToLevel(std::int32_t level);
  void centeredMap(bool animate);
  void setMapPosition();
  void zoomLocation(float zoom, bool animate);
  void lockClicks();
  void unlockCliks();
  bool clicksLocked() const { return _blocker != nullptr; }

  const LocationGroup& locationsData() const { return _locationsData; }
  lumen::location::ILocation* locationView() const { return _location.get(); }
  lumen::location::LocationContainer* locationContainer() const { return _locationContainer.get(); }
  ::lumen::display::Sprite* avatarsLayer() const { return _avatarsLayer.get(); }
  ui::map::AvatarsLayer* avatars() const { return _avatarsLayer.get(); }
  ::lumen::display::Sprite* mapMenu() const { return _menu.get(); }
  std::int32_t currentAvatarLevel() const { return _currentAvatarLevel; }
  const std::vector<std::shared_ptr<social::SocialUser>>& currentlyShownPlayersAvatars() const {
    return _currentlyShownPlayersAvatars;
  }
  ::lumen::display::Sprite* hintLayer() const { return _hintLayer.get(); }
  ui::map::RewardHighlighter* rewardHighlighter() const { return _rewardHighlighter.get(); }
  bool timerRunning() const { return _tick != nullptr; }
  bool comingSoonScheduled() const { return _comingSoonScheduled; }

  // Injected.
  std::shared_ptr<location::factory::LocationFactory> _locationFactory;
  std::shared_ptr<location::LevelsManager> _levelsManager;
  std::shared_ptr<location::LocationDownloader> _locationDownloader;
  std::shared_ptr<MapStateDialogsHelper> _mapStateDialogsHelper;

 protected:
  bool tutorialRuns() const;
  loader::CoreLoader* coreLoader() const;

  ::lumen::display::DisplayObjectContainer* _lumenContainer = nullptr;
  std::shared_ptr<lumen::location::LocationContainer> _locationContainer;
  std::shared_ptr<lumen::location::ILocation> _location;
  LocationGroup _locationsData;
  std::optional<LocationGroup> _locationsDataToUnlock;
  domain::M3Repository* _repository = nullptr;
  domain::LevelResultDO* _levelResult = nullptr;
  std::shared_ptr<::lumen::display::Sprite> _menu;
  // Maps a `ui::menu::MapMenuLumen` menu in the application's injector, or takes it out.
  void mapMenuInInjector(bool on);
  std::shared_ptr<ui::map::AvatarsLayer> _avatarsLayer;
  std::shared_ptr<::lumen::display::Sprite> _bubbleContainer;
  std::shared_ptr<::lumen::display::Sprite> _hintLayer;
  std::shared_ptr<::lumen::display::Sprite> _mainCharacterLayer;
  std::shared_ptr<windows::dialogManager::blocker::BlockerLayerInvisible> _blocker;
  std::shared_ptr<domain::LocationData> _starsHintLocation;
  // The level point whose unlock waits for its delayed animation.
  lumen::location::LocationRoadPoint* _openedPoint = nullptr;
  // The label the avatar reached, pulsing at the end of its walk.
  std::weak_ptr<::lumen::display::DisplayObject> _pulsedLabel;
  Ticker::Callback _tick;
  foundation::events::EventDispatcher* _socialEvents = nullptr;
  std::int32_t _currentAvatarLevel = 0;
  std::vector<std::shared_ptr<social::SocialUser>> _currentlyShownPlayersAvatars;
  bool _comingSoonScheduled = false;
  std::shared_ptr<domain::UserLevel> _userLevel;
  Callback _callback;
  bool _listeningRepository = false;
  bool _listeningTop = false;
  // Which reward picture each level point of the view shows.
  std::shared_ptr<ui::map::RewardHighlighter> _rewardHighlighter;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::state
