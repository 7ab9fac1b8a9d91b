#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "vantrel/domain/LocalUserProcessor.h"

namespace vantrel::domain {

// The match-3 root fields of the local user: lives with a reserved life
// and unlimited lives, boosters, counters, the daily bonus and the levels
// of the first lost lives.
class M3LocalUserProcessor : public LocalUserProcessor {
 public:
  static constexpr std::array<const char*, 16> USER_UPDATE_FIELDS{
      "currency",     "boosters",        "lives",          "quest",        "billingAction",      "dailyBonus",
      "counters",     "analyticsFlags",  "shopProfileType", "profileType", "shopProfileGroup",   "profileGroup",
      "lastLogin",    "levelFirstLifeLost", "levelFirstAllLivesLost", "levelFirstTotalDie"};

  using LocalUserProcessor::LocalUserProcessor;

  void setUser(const foundation::Value& user) override;
  std::vector<std::string> getUserUpdateField() const override;
  bool updateFromResponse(const foundation::Value& updatedData) override;

  virtual void updateDailyBonus(std::int32_t loginSeries, bool loginBonus, std::int32_t lastLogin);
  virtual void updateDailyBonusCurrent(std::int32_t current);
  virtual void setLoseLifeInfo(std::int32_t levelFirstLifeLost, std::int32_t levelFirstAllLivesLost,
                               std::int32_t levelFirstTotalDie);
  virtual void removeLife();
  virtual void checkReservedLives(bool removeFromUser);
  virtual void addLife(std::int32_t count);
  virtual void restoreLifes();
  virtual void addRestoredLives(std::int32_t restoredAmount, double timeMs);
  virtual void setLivesRestored(double timeMs);
  virtual void setUnlimitedLifeExpirationTimer(double timeMs);
  virtual bool hasUnlimitedLives() const;
  virtual void addUnlimitedLives(std::int32_t seconds);
  virtual void useBooster(const std::string& boosterName);
  virtual void addBooster(const std::string& boosterName, std::int32_t count);
  virtual foundation::Value getBoosters() const { return _boosters; }
  virtual foundation::Value getLives() const { return _lives; }
  virtual foundation::Value getCounters() const { return _counters; }
  virtual std::int32_t getLastLogin() const;
  virtual void clearAdminRewards();

 private:
  void takeSubMaps();
  // The sub-map of the user under the key, made when the user has none.
  foundation::Value subMap(const char* key);

  foundation::Value _lives;
  foundation::Value _boosters;
  foundation::Value _counters;
  foundation::Value _tutorial;
};

}  // namespace vantrel::domain
