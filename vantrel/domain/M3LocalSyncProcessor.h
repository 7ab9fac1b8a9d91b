#pragma once
#include "vantrel/domain/LocalSyncProcessor.h"

namespace vantrel::domain {

class M3LocalUserDataProcessor;

// The match-3 diff: level and location records beside the root fields, and
// the clearing of their sync marks.
class M3LocalSyncProcessor : public LocalSyncProcessor {
 public:
  explicit M3LocalSyncProcessor(M3LocalUserDataProcessor* dataProcessor);

  void makeSynced() override;
  int applyDiff(const foundation::Value& diff) override;
  virtual void makeLevelsAndLocationsSynced();
  // After a confirmed upload: the uploaded level and location records that
  // have not changed since lose their mark, and the store is written, so the
  // next upload carries only what is new.
  virtual void makeUploadedSynced(const foundation::Value& uploaded);

 private:
  M3LocalUserDataProcessor* store() const;
};

}  // namespace vantrel::domain
