/*
 * Logs design events and errors and passes them to replaceable trackers, while start-up marks are
 * only logged. The trackers and the last error text are function-local statics shared by the whole
 * program, so installing a tracker replaces the one before it.
 */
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

void Analytics::track(const std::string& category, const std::string& action) {
  Cc::logch("Analytics", category + " " + action);
}

Analytics::ErrorTracker& Analytics::errorTracker() {
  static ErrorTracker tracker;
  return tracker;
}

std::string& Analytics::lastErrorText() {
  static std::string text;
  return text;
}

void Analytics::trackError(const std::string& message, const std::string& severity, const std::string& area) {
  // Stored before the tracker is called, so the tracker can already read it through lastError(),
  // and stored even when no tracker is installed.
  lastErrorText() = message;
  Cc::logch("Analytics", "Error event:", message, severity);
  if (ErrorTracker tracker = errorTracker()) tracker(message, severity, area);
}

void Analytics::setErrorTracker(ErrorTracker tracker) { errorTracker() = std::move(tracker); }

// Returns the shared text itself: a reference held by a caller shows the next error's message.
const std::string& Analytics::lastError() { return lastErrorText(); }

void Analytics::setDesignTracker(DesignTracker tracker) { designTracker() = std::move(tracker); }

}  // namespace vantrel::analytics
