/*
 * Holds one scripted step as plain fields plus the ordered actions that parse fills in. The type
 * is stored as read, without being checked against the TYPE_ constants, so code comparing it must
 * allow for absent and unknown texts.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::domain::tutorial {

// A forward declaration is enough for the shared pointers below; code that looks inside an action
// needs the full type.
class TutorialActionsData;
class TutorialReader;

// The step an entry of the tutorial configuration scripts.
class TutorialStepData : public foundation::Object {
 public:
  static constexpr const char* TYPE_LEVEL = "level";
  static constexpr const char* TYPE_START_BOOSTER = "startBooster";
  static constexpr const char* TYPE_START_BOOSTER_REMINDER = "startBoosterReminder";
  static constexpr const char* TYPE_START_BOOSTER_BUY = "startBoosterBuy";
  static constexpr const char* TYPE_BONUS_LOCATION_OPEN = "bonusLocationOpen";
  static constexpr const char* TYPE_COOKBOOK = "cookbook";
  static constexpr const char* TYPE_LEADERBOARD = "leaderboard";

  TutorialStepData();
  ~TutorialStepData() override;
  // No reader leaves the defaults.
  void parse(TutorialReader* reader);

  std::optional<std::string> tutorialType;
  int level = 0;
  bool startImmediately = false;
  bool skip = false;
  int replay = 0;
  // Holds only accepted actions, so positions can differ from the configuration's.
  std::vector<std::shared_ptr<TutorialActionsData>> actions;
};

}  // namespace vantrel::domain::tutorial
