#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "vantrel/app/Repository.h"

namespace vantrel::graphics {
class StoneFriendManager;
}
namespace vantrel::sound {
class SoundManager;
}
namespace vantrel::ui {
class IRewardsIconHelper;
}

namespace vantrel::domain {

class BoostersAvailability;
class LevelResultDO;
class LocationData;
class M3GameConfig;
class M3User;
class SpeakData;
class StarBonusData;

// The match-3 game's global repository: the player's record, the game
// configuration, the level chosen or played, the last level's result,
// booster locks, the speech room's choice and a few run-long counters.
class M3Repository : public app::Repository {
 public:
  // Made (and registered for a restart) on first use.
  static M3Repository* getInstance();

  ~M3Repository() override;

  void init() override;
  void setGameConfig(const foundation::Value& data) override;
  bool isSoftUpdateWindowAllowedToShowNow() override;
  bool openSoftUpdate(const std::string& type) override;
  std::string getAboutData() override;
  std::shared_ptr<User> createUser(const foundation::Value& data) override;
  void onSocialNetworkLogout() override;

  virtual void setBoostersAvailability(const foundation::Value& data);
  virtual void setStarBonus(const foundation::Value& data);
  virtual std::vector<std::string> getLockBoosters() const;
  virtual bool availableBooster(const std::string& id) const;
  virtual std::optional<std::string> getNextUnLockBooster() const;
  virtual std::optional<std::string> unlockBoosterOnCurrentLevel(std::int32_t level) const;
  virtual std::shared_ptr<SpeakData> getSpeakData(std::int32_t level, std::int32_t locationId,
                                                  std::int32_t groupAB) const;

  bool showMarkForCell() const { return _showMarkForCell; }
  void showMarkForCell(bool v) { _showMarkForCell = v; }
  // Never null: an empty configuration (and user) until the server's arrive.
  M3GameConfig* gameConfig() const;
  M3User* user() const;
  const std::shared_ptr<LocationData>& location() const { return _location; }
  void location(std::shared_ptr<LocationData> v) { _location = std::move(v); }
  const std::string& selectedLevel() const { return _selectedLevel; }
  void selectedLevel(std::string v) { _selectedLevel = std::move(v); }
  std::int32_t currentLevel() const { return _currentLevel; }
  void currentLevel(std::int32_t v) { _currentLevel = v; }
  LevelResultDO& levelResult() const { return *_levelResult; }
  const std::vector<std::shared_ptr<StarBonusData>>& starBonuses() const { return _starBonuses; }
  BoostersAvailability* boostersAvailable() const { return _boostersAvailability.get(); }
  // Never null.
  graphics::StoneFriendManager* stoneFriendManager() const { return _stoneFriendManager.get(); }
  // Null puts a manager without pictures back.
  void stoneFriendManager(std::shared_ptr<graphics::StoneFriendManager> value);
  // Never null.
  sound::SoundManager* soundManager() const { return _soundManager.get(); }
  // Null puts a silent manager back.
  void soundManager(std::shared_ptr<sound::SoundManager> value);
  // The title's reward icons; none until a title sets them.
  ui::IRewardsIconHelper* rewardIconHelper() const { return _rewardIconHelper.get(); }
  void rewardIconHelper(std::shared_ptr<ui::IRewardsIconHelper> value) { _rewardIconHelper = std::move(value); }
  std::int32_t prefailOpeningCount() const { return _prefailOpeningCount; }
  void prefailOpeningCount(std::int32_t v) { _prefailOpeningCount = v; }
  std::int32_t buyLivesOpeningCount() const { return _buyLivesOpeningCount; }
  void buyLivesOpeningCount(std::int32_t v) { _buyLivesOpeningCount = v; }
  std::int32_t buyLivesByVideo() const { return _buyLivesByVideo; }
  void buyLivesByVideo(std::int32_t v) { _buyLivesByVideo = v; }

  // Start boosters chosen for the coming level: name -> true when chosen.
  foundation::Value selectedStartBoosters = foundation::Value::map();
  // Level starts in this session.
  int sesionAttempt = 0;
  bool testMode = false;
  // Stars of the level being played; nothing writes it yet (the level
  // check reads it).
  int currentLevelStar = 0;

 private:
  M3Repository();

  std::string _selectedLevel;
  std::int32_t _currentLevel = 0;
  std::shared_ptr<BoostersAvailability> _boostersAvailability;
  std::shared_ptr<LevelResultDO> _levelResult;
  std::vector<std::shared_ptr<StarBonusData>> _starBonuses;
  std::shared_ptr<LocationData> _location;
  std::shared_ptr<graphics::StoneFriendManager> _stoneFriendManager;
  std::shared_ptr<sound::SoundManager> _soundManager;
  std::shared_ptr<ui::IRewardsIconHelper> _rewardIconHelper;
  bool _showMarkForCell = false;
  std::int32_t _prefailOpeningCount = 0;
  std::int32_t _buyLivesOpeningCount = 0;
  std::int32_t _buyLivesByVideo = 0;
};

}  // namespace vantrel::domain
