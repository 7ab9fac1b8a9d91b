/*
 * Pairs an event name with a data value, so one class serves every analytics event and listeners
 * tell them apart by the name.
 */
#pragma once
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "foundation/events/Event.h"

namespace vantrel::analytics {

// An analytics event by name on the application's dispatcher; the analytics
// extension's commands answer it.
class AnalyticsEvent : public foundation::events::Event {
 public:
  // Mapped and matched as text: a changed value must stay equal to whatever sender and mapping
  // use.
  static constexpr const char* FAIL_LEVEL = "failLevel";
  static constexpr const char* CLOSE_LEVEL = "closeLevel";
  static constexpr const char* START_LEVEL = "startLevel";
  static constexpr const char* SCENARIO_LOADED = "scenarioLoaded";
  static constexpr const char* BOOSTER_USE = "boosterUse";
  static constexpr const char* MAP_FPS = "mapFps";
  static constexpr const char* COMBINATIONS_TO_ANALITICS = "combinationsToAnalitics";

  explicit AnalyticsEvent(std::string type, foundation::Value data = foundation::Value());
  ~AnalyticsEvent() override;

  const foundation::Value& data() const { return _data; }

  // Makes an AnalyticsEvent again, so a copy still carries its data.
  std::shared_ptr<foundation::events::Event> clone() const override;

 private:
  foundation::Value _data;
};

}  // namespace vantrel::analytics
