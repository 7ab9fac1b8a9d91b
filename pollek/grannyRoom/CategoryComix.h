/*
 * Sends the "Comix" analytics event with the scene's name and its stage. The init, loaded and
 * finish stages go through track, while a skip builds its own event because it also carries how
 * much had been seen.
 */
#pragma once
#include <string>

#include "foundation/Value.h"
#include "vantrel/analytics/AmplitudeTracker.h"

namespace pollek::grannyRoom {

// The comic and room scenes' analytics: one "Comix" event a stage.
struct CategoryComix {
  static void track(const std::string& name, const std::string& stage) {
    vantrel::analytics::AmplitudeTracker::trackAmplitude(
        "Comix", foundation::Value::map({{"Name", foundation::Value(name)}, {"Stage", foundation::Value(stage)}}));
  }
  static void trackComixInit(const std::string& name) { track(name, "init"); }
  static void trackComixLoaded(const std::string& name) { track(name, "loaded"); }
  static void trackComixFinish(const std::string& name) { track(name, "finish"); }
  // Takes progress as a share from 0 to 1. The cast drops the fraction, so 0.456 is sent as 45.
  static void trackComixSkip(const std::string& name, float progress) {
    vantrel::analytics::AmplitudeTracker::trackAmplitude(
        "Comix", foundation::Value::map({{"Name", foundation::Value(name)},
                                         {"Stage", foundation::Value("skip")},
                                         {"ViewPercent", foundation::Value(static_cast<int>(progress * 100))}}));
  }
};

}  // namespace pollek::grannyRoom
