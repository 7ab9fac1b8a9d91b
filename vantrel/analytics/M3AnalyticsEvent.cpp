/*
 * Carries an event type and its payload; clone builds a new event from just these two.
 */
#include "vantrel/analytics/M3AnalyticsEvent.h"

namespace vantrel::analytics {

M3AnalyticsEvent::M3AnalyticsEvent(std::string type, foundation::Value data)
    : Event(std::move(type)), _data(std::move(data)) {}

M3AnalyticsEvent::~M3AnalyticsEvent() = default;

std::shared_ptr<foundation::events::Event> M3AnalyticsEvent::clone() const {
  return std::make_shared<M3AnalyticsEvent>(_type, _data);
}

}  // namespace vantrel::analytics
