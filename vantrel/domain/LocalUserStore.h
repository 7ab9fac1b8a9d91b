/*
 * Lets the connector load, save and sync the local user through an interface, without knowing the
 * processors behind it. Replies go in through the load and update methods, and pending work is
 * told by needSync.
 */
#pragma once
#include "vantrel/net/ILocalUserStore.h"

namespace vantrel::domain {

// The connector's view of the local user data processor and its user, sync
// and time-stamp helpers.
class LocalUserStore : public net::ILocalUserStore {
 public:
  void flush() override;
  void updateFromResponse(const foundation::Value& reply) override;
  void loadFromResponse(const foundation::Value& reply, bool save) override;
  foundation::Value loadFromLocalData() override;
  foundation::Value loadFromLocalDataForSync() override;
  void clearLocalUser() override;
  void updateParam(const std::string& key, const foundation::Value& value) override;
  void checkReservedLives(bool take) override;
  void stampTemplate(foundation::Value& userTemplate) override;
  // The flag is written to the preferences when it changes, so it outlives a restart.
  void setLocalChanged(bool changed) override;
  bool needSync() override;
  void makeSynced() override;
  void applyDiff(const foundation::Value& diff) override;
  void makeUploadedSynced(const foundation::Value& uploaded) override;
};

}  // namespace vantrel::domain
