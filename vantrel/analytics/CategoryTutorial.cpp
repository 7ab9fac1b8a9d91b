/*
 * Turns tutorial progress into event names and hands them to the trackers. Level and map steps
 * each build a design event, a "tutorial" category event and, for level steps only if
 * isProductEvent allows it, a "Tutorial" product event. Level start and skip also go to
 * FirebaseEventSender.
 */
#include "vantrel/analytics/CategoryTutorial.h"

#include "vantrel/analytics/Analytics.h"
#include "vantrel/analytics/AmplitudeTracker.h"
#include "vantrel/analytics/FirebaseEventSender.h"
#include "vantrel/analytics/M3Analytics.h"

namespace vantrel::analytics {

namespace {
constexpr const char* CATEGORY = "tutorial";
}

// Pads the digits and puts the sign back afterwards: 5 gives "05", -3 gives "-03", and 123 stays
// as it is.
std::string CategoryTutorial::twoDigits(int value) {
  std::string text = std::to_string(value < 0 ? -value : value);
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

bool CategoryTutorial::isProductEvent(const std::string& description) {
  return description != "LevelStart" && description != "LevelEnd" && description != "LevelComplete";
}

void CategoryTutorial::sendEvent(int level, int step, const std::string& description, std::optional<double> value,
                                 const std::optional<std::string>& type) {
  // This only sets the flag; later steps leave it set.
  if (step == 0) tutorialStarted = true;
  const std::string levelText = "Level" + twoDigits(level);
  Analytics::trackDesign("Tutorial:" + levelText + "_" + twoDigits(step) + "_" + description, value.value_or(1),
                         M3Analytics::areaLevel(level));
  Analytics::track(CATEGORY, levelText + ":Step" + twoDigits(step) + " " + description);
  // The product name takes the step without padding and prefers the given type: level 3, step 4,
  // "Click" without a type gives "Level03_step_4_Click".
  if (isProductEvent(description))
    Analytics::track("Tutorial", type.value_or(levelText) + "_step_" + std::to_string(step) + "_" + description);
}

void CategoryTutorial::sendMapEvent(const std::string& tutorialType, int step, const std::string& description,
                                    std::optional<double> value) {
  // A map step belongs to no level, so no level area is passed.
  Analytics::trackDesign("Tutorial:Map" + tutorialType + "_" + twoDigits(step) + "_" + description, value.value_or(1),
                         std::string());
  Analytics::track(CATEGORY, "Map" + tutorialType + ":Step" + twoDigits(step) + " " + description);
  Analytics::track("Tutorial", tutorialType + "_step_" + std::to_string(step) + "_" + description);
}

void CategoryTutorial::startLevelEvent(int level) {
  Analytics::track(CATEGORY, "Level" + twoDigits(level) + ":Start");
  FirebaseEventSender::tutorialBegin(level);
}

void CategoryTutorial::finishLevelEvent(int level) { Analytics::track(CATEGORY, "Level" + twoDigits(level) + ":Finish"); }

void CategoryTutorial::skip(int level, int step) {
  // "LevelSkip" passes isProductEvent, so a skip is also a product event; at step 0 it sets
  // tutorialStarted too.
  sendEvent(level, step, "LevelSkip");
  FirebaseEventSender::tutorialSkip(level);
}

void CategoryTutorial::sendMailboxEvent() {
  AmplitudeTracker::trackAmplitude("Tutorial", foundation::Value::map({{"TutorialType", foundation::Value("MailBoxLoc1_Open")}}));
}

}  // namespace vantrel::analytics
