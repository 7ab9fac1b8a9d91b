#pragma once
#include <optional>
#include <string>

namespace vantrel::analytics {

// The tutorial's analytics: one design event per reported step, the
// "tutorial" category's event and the product-analytics "Tutorial" event.
class CategoryTutorial {
 public:
  // "Tutorial:Level" + level (two digits) + "_" + step (two digits) + "_" + description.
  static void sendEvent(int level, int step, const std::string& description, std::optional<double> value = std::nullopt,
                        const std::optional<std::string>& type = std::nullopt);
  // "Tutorial:Map" + type + "_" + step (two digits) + "_" + description.
  static void sendMapEvent(const std::string& tutorialType, int step, const std::string& description,
                           std::optional<double> value = std::nullopt);
  static void startLevelEvent(int level);
  static void finishLevelEvent(int level);
  // sendEvent with "LevelSkip", then the skip event.
  static void skip(int level, int step);

  // Set by a step 0 report: the level-complete analytics report the tutorial.
  static inline bool tutorialStarted = false;

  // "LevelStart", "LevelEnd" and "LevelComplete" are not sent as product events.
  static bool isProductEvent(const std::string& description);
  static std::string twoDigits(int value);
  // The product event "Tutorial" of the map's mailbox tutorial.
  static void sendMailboxEvent();
};

}  // namespace vantrel::analytics
