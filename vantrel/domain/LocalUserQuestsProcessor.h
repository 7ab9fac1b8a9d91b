#pragma once
#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain {

class M3LocalUserDataProcessor;

// The local quest list; quests are switched off in this game, so nothing
// gives it one.
class LocalUserQuestsProcessor : public foundation::Object {
 public:
  explicit LocalUserQuestsProcessor(M3LocalUserDataProcessor* dataProcessor) : _dataProcessor(dataProcessor) {}
  virtual void setQuests(const foundation::Value& quests) { _quests = quests; }
  const foundation::Value& quests() const { return _quests; }

 private:
  foundation::Value _quests;
  [[maybe_unused]] M3LocalUserDataProcessor* _dataProcessor;
};

}  // namespace vantrel::domain
