#include "vantrel/analytics/Analytics.h"

#include <utility>

#include "foundation/Cc.h"

namespace vantrel::analytics {

Analytics::DesignTracker& Analytics::designTracker() {
  static DesignTracker tracker;
  return tracker;
}

void Analytics::trackDesign(const std::string& event, double value, const std::string& area) {
  Cc::logch("Analytics", "Design event:", event, value, area);
  // A copy: the tracker may replace itself.
  if (DesignTracker tracker = designTracker()) tracker(event, value, area);
}

void Analytics::setDesignTracker(DesignTracker tracker) { designTracker() = std::move(tracker); }

}  // namespace vantrel::analytics
