/*
 * Holds the match-3 state of one player on top of User: plain numbers and flags in the object
 * itself, and the larger parts as separately allocated records behind shared pointers. Data enters
 * as foundation::Value through the constructor, parse, updateData and the per-level and
 * per-location methods; the accessors then lend it out without copying. Levels are looked up by
 * key in a map, while locations sit in a vector and keep their list order. The one-line setters
 * only store their value, so saving or announcing a change is up to the caller.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/Value.h"
#include "vantrel/domain/Reward.h"
#include "vantrel/domain/User.h"

namespace vantrel::domain {

// Forward declarations are enough here because the members are shared pointers. Code that follows
// one of those pointers must include the header of the pointed-to type itself.
class DailyBonusData;
class LocationData;
class LeaderboardQuest;
class M3ChurnBonus;
class UserBoosters;
class UserCounters;
class UserInviteInstallQuest;
class UserLevel;
class UserLives;
class UserLocation;
class UserQuest;
class UserRewardEvent;
class UserSocialQuest;
class UserSpecialOffer;
class UserTutorial;

// The match-3 player's record: levels and locations played, lives,
// boosters, counters, tutorial, quests, offers, chests and the daily
// bonus, and the questions the screens ask of them.
class M3User : public User {
 public:
  using LevelMap = std::map<std::int32_t, std::shared_ptr<UserLevel>>;
  using LocationList = std::vector<std::shared_ptr<UserLocation>>;

  // None gives an empty record.
  explicit M3User(const foundation::Value& data = foundation::Value());
  ~M3User() override;

  // These replace virtual methods of User, so a call through a User reference lands here. While
  // the User base is still being constructed a virtual call does not reach this class.
  void parse(const foundation::Value& data) override;
  void updateData(const foundation::Value& data) override;
  void activateWillChurnBonus() override;
  bool canOpenChangeWindow() const override;
  // A video that gives a life: lives are missing, none unlimited, and the
  // run's video lives stay within the configured limit.
  virtual bool canSeeVideoAdvForLife() const;
  std::int32_t findBonusLocationWhichNeedMinStarsForOpen() const;
  // Stars of the location's own levels.
  std::int32_t currentStarsByLocation(const LocationData& location) const;

  // Leaves the optional without a value, so adminRewards() then reports none, which is different
  // from an empty list.
  void clearAdminRewards() { _adminRewards.reset(); }
  // Static, so it reads and changes no player's record; the result is handed back to the caller.
  static RewardList parseRewardArray(const foundation::Value& list);
  void parseLocation(const foundation::Value& list);
  void parseLevels(const foundation::Value& list);

  // The accessors return a reference to the member pointer, not a new owner. Copy the pointer to
  // keep the part alive beyond the record or beyond a change of the member. The part itself is not
  // const, so it can be changed even through a const M3User.
  const std::shared_ptr<UserCounters>& counters() const { return _counters; }
  const std::shared_ptr<UserLives>& lives() const { return _lives; }
  const std::shared_ptr<UserBoosters>& boosters() const { return _boosters; }
  const std::shared_ptr<UserTutorial>& tutorial() const { return _tutorial; }
  const std::shared_ptr<UserSocialQuest>& socialQuest() const { return _socialQuest; }
  const std::shared_ptr<UserInviteInstallQuest>& inviteInstallQuest() const { return _inviteInstallQuest; }
  bool allowFreeCoins() const { return _allowFreeCoins; }
  bool availableFirstPayMoves() const { return _availableFirstPayMoves; }
  const std::shared_ptr<UserSpecialOffer>& specialOffer() const { return _specialOffer; }
  const std::shared_ptr<UserRewardEvent>& chests() const { return _chests; }
  std::int32_t levelFirstLifeLost() const { return _levelFirstLifeLost; }
  std::int32_t levelFirstAllLivesLost() const { return _levelFirstAllLivesLost; }
  std::int32_t levelFirstTotalDie() const { return _levelFirstTotalDie; }
  const std::optional<RewardList>& bonusRewards() const { return _bonusRewards; }
  // Setters share their getter's name and differ only by the argument: levelFirstLifeLost(7)
  // stores 7, levelFirstLifeLost() reads it back. They overwrite without checking for an earlier
  // value.
  void levelFirstLifeLost(std::int32_t v) { _levelFirstLifeLost = v; }
  void levelFirstAllLivesLost(std::int32_t v) { _levelFirstAllLivesLost = v; }
  void levelFirstTotalDie(std::int32_t v) { _levelFirstTotalDie = v; }
  void lastPlayLevel(std::int32_t v) { _lastPlayLevel = v; }
  std::int32_t lastPlayLevel() const { return _lastPlayLevel; }
  // A reference to the live map, ordered by key, so a walk goes from the lowest key to the
  // highest.
  const LevelMap& levels() const { return _levels; }
  // A reference to the live vector: adding a location while walking it may invalidate the
  // iterators in use.
  const LocationList& locations() const { return _locations; }
  const std::shared_ptr<LeaderboardQuest>& leaderboardQuest() const { return _leaderboardQuest; }

  // Returns an owner by value, so the level stays valid for the caller even if the map later drops
  // it.
  std::shared_ptr<UserLevel> findLevel(std::int32_t level) const;
  std::shared_ptr<UserLevel> updateLevel(const foundation::Value& data);
  std::shared_ptr<UserLevel> addLevel(const foundation::Value& data);
  std::shared_ptr<UserLocation> addLocation(const foundation::Value& data);
  std::int32_t findBonusLocationWhichHaveMaxWinLevels() const;
  std::int32_t findFistOpenedBonusLocation() const;
  std::int32_t findLastLevel() const;
  bool isCompleteEndLevelOnLocation(std::int32_t locationId) const;
  bool isCompleteConcreteLevel(std::int32_t level) const;
  std::int32_t findLastLevelOnLocation(std::int32_t locationId) const;
  std::int32_t getCompletedLevelsNum(std::int32_t locationId) const;
  std::int32_t findLastOpenedLocation(bool isBonus = false, bool allowNonExists = false) const;
  std::shared_ptr<UserLocation> findLocation(std::int32_t locationId) const;
  std::int32_t starsCount() const;
  std::int32_t avgScore() const;
  std::int32_t getLevelStar(std::int32_t level) const;
  const std::shared_ptr<UserQuest>& quest() const { return _quest; }
  // Records the first life losses; the values go to the local progress
  // through the returned flag (true when one changed).
  bool setLoseLifeInfo(std::int32_t level);
  bool showStoryline() const { return _showStoryline; }
  void showStoryline(bool v) { _showStoryline = v; }
  const std::optional<RewardList>& adminRewards() const { return _adminRewards; }
  const std::shared_ptr<DailyBonusData>& dailyBonus() const { return _dailyBonus; }
  std::int32_t lastLogin() const { return _lastLogin; }
  void lastLogin(std::int32_t v) { _lastLogin = v; }
  // Never null.
  M3ChurnBonus* m3ChurnBonus() const { return _m3ChurnBonus.get(); }

 private:
  bool completedLevel(std::int32_t level) const;

  std::shared_ptr<UserCounters> _counters;
  std::shared_ptr<UserLives> _lives;
  std::shared_ptr<UserBoosters> _boosters;
  std::shared_ptr<UserTutorial> _tutorial;
  std::shared_ptr<UserSocialQuest> _socialQuest;
  std::shared_ptr<UserInviteInstallQuest> _inviteInstallQuest;
  LevelMap _levels;
  LocationList _locations;
  std::shared_ptr<UserQuest> _quest;
  bool _allowFreeCoins = false;
  bool _availableFirstPayMoves = false;
  std::int32_t _levelFirstLifeLost = 0;
  std::int32_t _levelFirstAllLivesLost = 0;
  std::int32_t _levelFirstTotalDie = 0;
  std::shared_ptr<UserSpecialOffer> _specialOffer;
  // No value and an empty list are two states; test the optional before reading the list.
  std::optional<RewardList> _bonusRewards;
  std::shared_ptr<UserRewardEvent> _chests;
  std::int32_t _lastPlayLevel = 0;
  bool _showStoryline = false;
  std::shared_ptr<LeaderboardQuest> _leaderboardQuest;
  std::optional<RewardList> _adminRewards;
  std::shared_ptr<DailyBonusData> _dailyBonus;
  std::int32_t _lastLogin = 0;
  // Owned here and lent as a raw pointer by m3ChurnBonus(), which is valid only while this member
  // keeps the same object. It must stay set for that accessor to keep its promise.
  std::shared_ptr<M3ChurnBonus> _m3ChurnBonus;
  bool _silentParse = false;
};

}  // namespace vantrel::domain
