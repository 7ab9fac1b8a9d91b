#pragma once
#include "vantrel/domain/LocalUserDataProcessor.h"
#include "vantrel/domain/Reward.h"

namespace vantrel::domain {

class LocalUserLevelsProcessor;
class LocalUserLocationsProcessor;
class LocalUserQuestsProcessor;
class M3LocalSyncProcessor;
class M3LocalUserProcessor;

// The match-3 store: the level list saved apart from the user, the level,
// location and quest processors, and rewards granted offline.
class M3LocalUserDataProcessor : public LocalUserDataProcessor {
 public:
  // Made on first use; null when the store is not the match-3 one.
  static M3LocalUserDataProcessor* getInstance();

  void createProcessors() override;
  void flush() override;
  void flushUser() override;
  void loadFromResponse(const foundation::Value& data, bool updateLocalData) override;
  void updateFromResponse(const foundation::Value& data) override;
  foundation::Value loadFromLocalData() override;
  foundation::Value loadFromLocalDataForSync() override;

  virtual void flushLevels();
  virtual void applyRewards(const RewardList& rewards);
  virtual LocalUserQuestsProcessor* quests() const { return _questsProcessor.get(); }
  virtual LocalUserLevelsProcessor* levels() const { return _levelsProcessor.get(); }
  virtual LocalUserLocationsProcessor* locations() const { return _locationsProcessor.get(); }
  virtual M3LocalUserProcessor* m3User() const;
  virtual M3LocalSyncProcessor* m3Sync() const;

  foundation::Value levelsArr;
  bool levelsChanged = false;

 private:
  M3LocalUserDataProcessor() = default;

  std::shared_ptr<LocalUserLevelsProcessor> _levelsProcessor;
  std::shared_ptr<LocalUserLocationsProcessor> _locationsProcessor;
  std::shared_ptr<LocalUserQuestsProcessor> _questsProcessor;
};

}  // namespace vantrel::domain
