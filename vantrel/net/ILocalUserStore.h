#pragma once
#include <memory>
#include <string>

#include "foundation/Value.h"

namespace vantrel::net {

// What the connector and its calls need of the local copy of the player's
// data (the local user data processor, its user and sync processors and
// the local time stamps). The application sets the store it runs on; with
// none set the calls have no local data to answer from.
class ILocalUserStore {
 public:
  virtual ~ILocalUserStore() = default;

  // LocalUserDataProcessor
  virtual void flush() = 0;
  virtual void updateFromResponse(const foundation::Value& reply) = 0;
  virtual void loadFromResponse(const foundation::Value& reply, bool save) = 0;
  // {"response": record} or none.
  virtual foundation::Value loadFromLocalData() = 0;
  virtual foundation::Value loadFromLocalDataForSync() = 0;
  virtual void clearLocalUser() = 0;
  // LocalUserProcessor / M3LocalUserProcessor
  virtual void updateParam(const std::string& key, const foundation::Value& value) = 0;
  virtual void checkReservedLives(bool take) = 0;
  // UserLocalTimestamp: lives restored, locations and levels added, now.
  virtual void stampTemplate(foundation::Value& userTemplate) = 0;
  // LocalSyncProcessor: the persisted needs-sync flag and the diff merge.
  virtual void setLocalChanged(bool changed) = 0;
  virtual bool needSync() = 0;
  virtual void makeSynced() = 0;
  virtual void applyDiff(const foundation::Value& diff) = 0;
  // The server confirmed an upload of these records ({"levels": [...],
  // "locations": [...]}): those unchanged since lose their upload mark.
  virtual void makeUploadedSynced(const foundation::Value&) {}

  static ILocalUserStore* current() { return holder().get(); }
  static void set(std::shared_ptr<ILocalUserStore> store) { holder() = std::move(store); }

 private:
  static std::shared_ptr<ILocalUserStore>& holder() {
    static std::shared_ptr<ILocalUserStore> store;
    return store;
  }
};

}  // namespace vantrel::net
