#pragma once
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "vantrel/domain/Cookie.h"

namespace vantrel::domain {

class LocalUserDataProcessor;

// Whether local progress waits for upload (kept in the preferences so it
// survives a restart), and the merge of the server's diff into the root
// fields of the local user.
class LocalSyncProcessor : public foundation::Object {
 public:
  explicit LocalSyncProcessor(LocalUserDataProcessor* dataProcessor);

  virtual bool needSync() const { return _localChanged; }
  virtual void setLocalChanged(bool value);
  virtual void makeSynced();
  virtual int applyDiff(const foundation::Value& diff);
  virtual void applyUserDiffRecoursive(bool isRoot, const foundation::Value& userData,
                                       const foundation::Value& diffData, const std::string& propPath);

 protected:
  void saveFlag();

  LocalUserDataProcessor* _dataProcessor;
  bool _localChanged = false;
  Cookie _syncCookie{"sync"};
  std::vector<std::string> _updateRootFieldsNames;
  foundation::Value _updateRootFieldsNamesDic = foundation::Value::map();
};

}  // namespace vantrel::domain
