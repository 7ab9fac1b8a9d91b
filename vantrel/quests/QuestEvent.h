#pragma once
#include <string>

#include "foundation/Value.h"
#include "foundation/events/Event.h"

namespace vantrel::quests {

// A quest event on the repository, with an optional payload.
class QuestEvent : public foundation::events::Event {
 public:
  static constexpr const char* PROGRESS_FIELD = "progressField";

  explicit QuestEvent(std::string type, foundation::Value data = foundation::Value());
  ~QuestEvent() override;

  const foundation::Value& data() const { return _data; }
  std::shared_ptr<foundation::events::Event> clone() const override;

 private:
  foundation::Value _data;
};

}  // namespace vantrel::quests
