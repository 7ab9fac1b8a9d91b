/*
 * Installs a lambda as the design tracker on construction and clears it on destruction; what
 * arrives in between lands in `designs` in sending order, where the queries read it.
 */
#pragma once
#include <string>
#include <vector>

#include "vantrel/analytics/Analytics.h"

namespace testsupport {

// Records the design events sent while it lives; the tracker is removed again
// at its end.
class RecordingAnalytics {
 public:
  struct Design {
    std::string event;
    double value = 0;
    std::string area;
  };

  // The tracker holds `this`, so the object must stay where it was made; hence no copies.
  RecordingAnalytics() {
    vantrel::analytics::Analytics::setDesignTracker(
        [this](const std::string& event, double value, const std::string& area) {
          designs.push_back({event, value, area});
        });
  }
  // Clears the tracker instead of restoring an earlier one, so two recorders must not overlap.
  ~RecordingAnalytics() { vantrel::analytics::Analytics::setDesignTracker(nullptr); }
  RecordingAnalytics(const RecordingAnalytics&) = delete;
  RecordingAnalytics& operator=(const RecordingAnalytics&) = delete;

  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const Design& design : designs) out.push_back(design.event);
    return out;
  }
  bool has(const std::string& event) const {
    for (const Design& design : designs)
      if (design.event == event) return true;
    return false;
  }

  std::vector<Design> designs;
};

}  // namespace testsupport
