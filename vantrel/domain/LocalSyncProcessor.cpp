/*
 * Keeps a saved flag that tells whether local changes wait for upload, and merges a diff into the
 * local user map. The constructor restores the flag and copies the names of the root fields that a
 * diff may touch, so the user processor must exist before this object is made. A merge walks the
 * user and the diff side by side, writes into the shared user map and marks the user as changed,
 * so the store's next flush saves it.
 */
#include "vantrel/domain/LocalSyncProcessor.h"

#include "foundation/Cc.h"
#include "vantrel/domain/LocalUserDataProcessor.h"
#include "vantrel/domain/LocalUserProcessor.h"

namespace vantrel::domain {

using foundation::Value;

LocalSyncProcessor::LocalSyncProcessor(LocalUserDataProcessor* dataProcessor) : _dataProcessor(dataProcessor) {
  if (dataProcessor && dataProcessor->user()) _updateRootFieldsNames = dataProcessor->user()->getUserUpdateField();
  for (const std::string& name : _updateRootFieldsNames) _updateRootFieldsNamesDic.set(name, Value());
  _localChanged = _syncCookie.getInt("localChanged") == 1;
}

void LocalSyncProcessor::saveFlag() {
  _syncCookie.setInt("localChanged", _localChanged ? 1 : 0);
  _syncCookie.flush();
}

void LocalSyncProcessor::setLocalChanged(bool value) {
  // An equal value returns before the cookie is written and flushed; makeSynced writes it even
  // when the flag is already down.
  if (value == _localChanged) return;
  _localChanged = value;
  saveFlag();
}

void LocalSyncProcessor::makeSynced() {
  _localChanged = false;
  saveFlag();
}

int LocalSyncProcessor::applyDiff(const Value& diff) {
  if (!diff.isMap()) {
    Cc::warnch("LocalSyncProcessor", "applyDiff :: skipped a diff that is not a map: " + diff.toString());
    return 4;
  }
  const Value user = _dataProcessor && _dataProcessor->user() ? _dataProcessor->user()->getUser() : Value();
  if (!user.isMap()) {
    Cc::warnch("LocalSyncProcessor", "applyDiff :: no local user to apply the diff to");
    return 4;
  }
  applyUserDiffRecoursive(true, user, diff, "");
  // A replaced sub-map must be the one the user processor changes next.
  _dataProcessor->user()->setUser(user);
  _dataProcessor->userChanged = true;
  return 4;
}

void LocalSyncProcessor::applyUserDiffRecoursive(bool isRoot, const Value& userData, const Value& diffData,
                                                 const std::string& propPath) {
  if (!userData.isMap() || !diffData.isMap()) return;
  // At the root the allowed names lead, so other keys of the diff are ignored; deeper down the
  // diff's own keys lead. With currency allowed, {currency: {coins: 50}} over {currency: {coins:
  // 30, a: 2}} sets coins to 50 and leaves a at 2.
  const std::vector<std::string> keys = isRoot ? _updateRootFieldsNames : diffData.asMap().keys();
  for (const std::string& key : keys) {
    if (!diffData.has(key)) continue;
    const Value& u = userData[key];
    const Value& d = diffData[key];
    const std::string path = propPath + "." + key;
    if (u.isMap() && d.isMap()) {
      applyUserDiffRecoursive(false, u, d, path);
      continue;
    }
    // A map given a plain value, or a null given a map, has nothing to
    // descend into: the diff's value stands.
    if (u.isMap() || (d.isMap() && userData.has(key)))
      Cc::warnch("LocalSyncProcessor", "applyDiff :: " + path + " : replaced " + (u.isMap() ? "a map" : "null") +
                                           " by " + (d.isMap() ? "a map" : d.toString()));
    Cc::log("applyDiff :: " + path + " : " + u.toString() + " -> " + d.toString());
    // The copy shares its map with userData, so set changes the user itself although the parameter
    // is const.
    Value target = userData;
    target.set(key, d);
  }
}

}  // namespace vantrel::domain
