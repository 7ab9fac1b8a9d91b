/*
 * Hands the type to the base event and keeps the data here, so that clone() can rebuild an event
 * from both.
 */
#include "vantrel/analytics/AnalyticsEvent.h"

namespace vantrel::analytics {

AnalyticsEvent::AnalyticsEvent(std::string type, foundation::Value data)
    : Event(std::move(type)), _data(std::move(data)) {}

AnalyticsEvent::~AnalyticsEvent() = default;

std::shared_ptr<foundation::events::Event> AnalyticsEvent::clone() const {
  return std::make_shared<AnalyticsEvent>(_type, _data);
}

}  // namespace vantrel::analytics
