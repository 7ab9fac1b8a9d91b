#pragma once
#include <functional>
#include <string>

namespace vantrel::analytics {

// The game's door to the analytics services. So far design events only:
// they are logged and handed to the installed tracker, if any.
class Analytics {
 public:
  using DesignTracker = std::function<void(const std::string& event, double value, const std::string& area)>;

  static void trackDesign(const std::string& event, double value, const std::string& area);
  // None removes the tracker.
  static void setDesignTracker(DesignTracker tracker);

 private:
  static DesignTracker& designTracker();
};

}  // namespace vantrel::analytics
