#pragma once
#include <cstdint>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain {

class M3LocalUserDataProcessor;

// The local level records: tries, results and opened levels, marked for
// the next sync.
class LocalUserLevelsProcessor : public foundation::Object {
 public:
  explicit LocalUserLevelsProcessor(M3LocalUserDataProcessor* dataProcessor) : _dataProcessor(dataProcessor) {}

  virtual void setLevels(const foundation::Value& levels);
  virtual void setLevelsIfEmpty(const foundation::Value& levels);
  virtual void updateFromResponse(const foundation::Value& updatedData);
  virtual void updateLevelFromResponse(const foundation::Value& updatedLevel);
  virtual std::int32_t getStarsFromTo(std::int32_t from, std::int32_t to) const;
  virtual void incrementLevelTries(std::int32_t lv);
  virtual foundation::Value updateLevelParams(std::int32_t lv, bool completed, std::int32_t scores, std::int32_t star);
  virtual foundation::Value openNextLevel(std::int32_t curLv);
  virtual foundation::Value createLevel(std::int32_t lv);
  virtual foundation::Value findLevel(std::int32_t lv) const;
  virtual void makeAllLevelsSynced();

  const foundation::Value& levels() const { return _levels; }

 private:
  void markChanged();
  // The list to change, made when the store holds none yet.
  foundation::ValueArray& list();

  foundation::Value _levels;
  M3LocalUserDataProcessor* _dataProcessor;
};

}  // namespace vantrel::domain
