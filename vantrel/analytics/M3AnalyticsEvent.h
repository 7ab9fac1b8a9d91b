#pragma once
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "foundation/events/Event.h"

namespace vantrel::analytics {

// An analytics event on the level's dispatcher; the analytics commands
// answer it.
class M3AnalyticsEvent : public foundation::events::Event {
 public:
  static constexpr const char* COMBINATIONS_TO_ANALITICS = "combinationsToAnalitics";
  static constexpr const char* FAIL_LEVEL = "failLevel";
  // A booster the server agreed to spend, start boosters included (data: its name).
  static constexpr const char* BOOSTER_USE = "boosterUse";

  explicit M3AnalyticsEvent(std::string type, foundation::Value data = foundation::Value());
  ~M3AnalyticsEvent() override;

  const foundation::Value& data() const { return _data; }

  // The payload is shared, not copied.
  std::shared_ptr<foundation::events::Event> clone() const override;

 private:
  foundation::Value _data;
};

}  // namespace vantrel::analytics
