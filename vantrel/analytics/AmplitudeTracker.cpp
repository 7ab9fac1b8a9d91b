/*
 * Logs each event, then hands it to one shared sink if that is set; the sink is a function-local
 * static, built at first use.
 */
#include "vantrel/analytics/AmplitudeTracker.h"

#include "foundation/Cc.h"

namespace vantrel::analytics {

AmplitudeTracker::Sink& AmplitudeTracker::sink() {
  static Sink value;
  return value;
}

void AmplitudeTracker::trackAmplitude(const std::string& event, const foundation::Value& params) {
  Cc::logch("Analytics", "amplitude", event, params.toString());
  if (sink()) sink()(event, params);
}

void AmplitudeTracker::setSink(Sink value) { sink() = std::move(value); }

}  // namespace vantrel::analytics
