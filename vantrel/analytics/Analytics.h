#pragma once
#include <functional>
#include <string>

namespace vantrel::analytics {

// The game's door to the analytics services. So far design events only:
// they are logged and handed to the installed tracker, if any.
class Analytics {
 public:
  using DesignTracker = std::function<void(const std::string& event, double value, const std::string& area)>;

  using ErrorTracker = std::function<void(const std::string& message, const std::string& severity,
                                          const std::string& area)>;
  static void trackDesign(const std::string& event, double value, const std::string& area);
  // A start-up mark: logged on "Analytics" as category and action.
  static void track(const std::string& category, const std::string& action);
  // Remembers the message as the last error and passes it to the installed tracker.
  static void trackError(const std::string& message, const std::string& severity, const std::string& area);
  static void setErrorTracker(ErrorTracker tracker);
  static const std::string& lastError();
  // None removes the tracker.
  static void setDesignTracker(DesignTracker tracker);

 private:
  static DesignTracker& designTracker();
  static ErrorTracker& errorTracker();
  static std::string& lastErrorText();
};

}  // namespace vantrel::analytics
