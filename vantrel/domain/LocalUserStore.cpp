/*
 * Forwards the calls of the net layer's store interface to the current data processor and its user
 * and sync processors. It keeps no state, so a replaced processor is picked up by the next call.
 */
#include "vantrel/domain/LocalUserStore.h"

#include "vantrel/domain/LocalSyncProcessor.h"
#include "vantrel/domain/M3LocalSyncProcessor.h"
#include "vantrel/domain/M3LocalUserDataProcessor.h"
#include "vantrel/domain/M3LocalUserProcessor.h"
#include "vantrel/domain/UserLocalTimestamp.h"

namespace vantrel::domain {

namespace {
// Looked up on each call and not tested for null, so the processor must be made before any method
// that uses it.
M3LocalUserDataProcessor* store() { return M3LocalUserDataProcessor::getInstance(); }
}  // namespace

void LocalUserStore::flush() { store()->flush(); }

void LocalUserStore::updateFromResponse(const foundation::Value& reply) { store()->updateFromResponse(reply); }

void LocalUserStore::loadFromResponse(const foundation::Value& reply, bool save) {
  store()->loadFromResponse(reply, save);
}

foundation::Value LocalUserStore::loadFromLocalData() { return store()->loadFromLocalData(); }

foundation::Value LocalUserStore::loadFromLocalDataForSync() { return store()->loadFromLocalDataForSync(); }

void LocalUserStore::clearLocalUser() { store()->clearLocalUser(); }

void LocalUserStore::updateParam(const std::string& key, const foundation::Value& value) {
  store()->user()->updateParam(key, value);
}

void LocalUserStore::checkReservedLives(bool take) { store()->m3User()->checkReservedLives(take); }

// Works on the template passed in and needs no store, so it can run before a user is loaded.
void LocalUserStore::stampTemplate(foundation::Value& userTemplate) {
  UserLocalTimestamp::updateLivesRestored(userTemplate);
  UserLocalTimestamp::updateAllLocationsAdded(userTemplate);
  UserLocalTimestamp::updateAllLevelsAdded(userTemplate, -1);
}

void LocalUserStore::setLocalChanged(bool changed) { store()->sync()->setLocalChanged(changed); }

bool LocalUserStore::needSync() { return store()->sync()->needSync(); }

void LocalUserStore::makeSynced() { store()->sync()->makeSynced(); }

// Here the result code of the merge is dropped; a diff that was skipped shows up only as a warning
// in the log.
void LocalUserStore::applyDiff(const foundation::Value& diff) { store()->sync()->applyDiff(diff); }

void LocalUserStore::makeUploadedSynced(const foundation::Value& uploaded) {
  // Without an M3 sync processor the uploaded records keep their marks.
  if (M3LocalSyncProcessor* sync = store()->m3Sync()) sync->makeUploadedSynced(uploaded);
}

}  // namespace vantrel::domain
