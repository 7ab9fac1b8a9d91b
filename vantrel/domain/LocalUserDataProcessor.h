#pragma once
#include <memory>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "vantrel/domain/ISingleton.h"

namespace foundation::display {
class Stage;
}
namespace foundation::events {
class Event;
}

namespace vantrel::domain {

class LocalShopProcessor;
class LocalSyncProcessor;
class LocalUserProcessor;

// The player's record as the server last sent it, changed by the local
// answers while the game plays offline and kept in the saved replies
// "user.get#data" and "user.get#levels" until a sync sends it.
class LocalUserDataProcessor : public foundation::Object, public ISingleton {
 public:
  static constexpr const char* CHANNEL = "LocalUserDataProcessor";
  static constexpr const char* USER_DATA = "user.get#data";
  static constexpr const char* USER_LEVELS = "user.get#levels";

  // The store, or null before it is made.
  static LocalUserDataProcessor* getInstance() { return _instance.get(); }

  ~LocalUserDataProcessor() override;

  void destroy() override;
  virtual void createProcessors();
  virtual void onApplicationPause(foundation::events::Event& event);
  virtual void clearLocalUser();
  virtual void flush();
  virtual void flushUser();
  virtual void loadFromResponse(const foundation::Value& data, bool updateLocalData);
  virtual void updateFromResponse(const foundation::Value& data);
  virtual foundation::Value loadFromLocalData();
  virtual foundation::Value loadFromLocalDataForSync();
  virtual foundation::Value cloneDictionatyItem(const foundation::Value& record);
  virtual LocalUserProcessor* user() const { return _userProcessor.get(); }
  virtual LocalSyncProcessor* sync() const { return _syncProcessor.get(); }
  virtual LocalShopProcessor* shop() const { return _shopProcessor.get(); }

  foundation::Value userData;
  bool userChanged = false;

 protected:
  LocalUserDataProcessor() = default;
  // Registers for a restart, builds the processors, flushes on pause.
  static void start(const std::shared_ptr<LocalUserDataProcessor>& store);

  static std::shared_ptr<LocalUserDataProcessor> _instance;

  std::shared_ptr<LocalUserProcessor> _userProcessor;
  std::shared_ptr<LocalSyncProcessor> _syncProcessor;
  std::shared_ptr<LocalShopProcessor> _shopProcessor;

 private:
  std::weak_ptr<foundation::display::Stage> _pauseStage;
};

}  // namespace vantrel::domain
