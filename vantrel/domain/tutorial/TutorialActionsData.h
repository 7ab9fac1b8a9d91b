/*
 * Describes one action of a tutorial step: its type as text, the board points it concerns and
 * separate records for its message, arrow, help, panel slot and skip button. parse fills it from a
 * TutorialReader, after which other code reads the public fields directly. Two questions need
 * several fields together and so have methods: whether the action ends by its message, and where
 * the hand plays.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::tutorial {
// This type lives in vantrel::tutorial, not vantrel::domain::tutorial. Inside the namespace below,
// a bare tutorial:: would find the domain one, so the type is written out in full.
class TutorialCellData;
}

namespace vantrel::domain::tutorial {

// Declared by name only, which suffices for shared pointers; include a record's own header before
// making one or reading its fields.
class SkipSettingsData;
class TutorialActionArrowData;
class TutorialActionCommonData;
class TutorialActionDialogData;
class TutorialActionHelpData;
class TutorialActionRequirementData;
class TutorialReader;

// One action of a tutorial step.
class TutorialActionsData : public foundation::Object {
 public:
  static constexpr const char* COMBINATION = "actionCombination";
  static constexpr const char* CLICK = "actionClick";
  static constexpr const char* SWIPE = "actionSwipe";
  static constexpr const char* ACTION_SHOW_DIALOG = "actionShowDialog";
  static constexpr const char* BOOSTER_WAND_SELECT = "actionBoosterWandSelect";
  static constexpr const char* BOOSTER_WAND_APPLY = "actionBoosterWandApply";
  static constexpr const char* BOOSTER_SWAP_SELECT = "actionBoosterSwapSelect";
  static constexpr const char* BOOSTER_SWAP_CLICK = "actionBoosterSwapClick";
  static constexpr const char* BOOSTER_SWAP_APPLY = "actionBoosterSwapApply";
  // The paw has a select type but no apply type, while the swap booster has a click type besides
  // both, so do not assume a select and apply pair for every booster.
  static constexpr const char* BOOSTER_PAW_SELECT = "actionBoosterPawSelect";
  static constexpr const char* BOOSTER_SWORD_SELECT = "actionBoosterSwordSelect";
  static constexpr const char* BOOSTER_SWORD_APPLY = "actionBoosterSwordApply";
  static constexpr const char* BOOSTER_LOLLIPOP_SELECT = "actionBoosterLollipopSelect";
  static constexpr const char* BOOSTER_LOLLIPOP_APPLY = "actionBoosterLollipopApply";
  static constexpr const char* ACTION_REQUIREMENT = "actionShowRequirement";
  static constexpr const char* ACTION_BOSS_REQUIREMENT = "actionBossRequirement";
  static constexpr const char* ACTION_BOSS_PROGRESS = "actionBossProgress";
  static constexpr const char* ACTION_START_BOOSTER = "actionStartBooster";
  static constexpr const char* ACTION_START_BOOSTER_REMINDER = "actionStartBoosterReminder";
  static constexpr const char* ACTION_START_BOOSTER_BUY = "actionStartBoosterBuy";
  static constexpr const char* ACTION_BONUS_LOCATION_OPEN = "actionBonusLocationOpen";
  static constexpr const char* ACTION_COOKBOOK = "actionCookbook";
  static constexpr const char* ACTION_LEADERBOARD_START = "actionLeaderboardStart";
  static constexpr const char* ACTION_LEADERBOARD_REWARD = "actionLeaderboardReward";
  static constexpr const char* ACTION_LEADERBOARD_INFO = "actionLeaderboardInfo";

  TutorialActionsData();
  ~TutorialActionsData() override;
  void parse(TutorialReader& reader);

  // False for a goal or boss panel action whose message has no "closeDialog"
  // button: such an action forbids every move, so only that button ends it.
  bool endsByItsMessage() const;
  // The last of the points that names a hand: where the hand plays, and which animation.
  std::shared_ptr<vantrel::tutorial::TutorialCellData> handPoint() const;

  int actionId = 0;
  // Comparing this with one of the constants compares the text, and an unset type equals none of
  // them.
  std::optional<std::string> actionType;
  std::shared_ptr<TutorialActionDialogData> dialogData;
  std::optional<std::string> analyticsKey;
  bool completeHand = false;
  // The order matters: if the first and third of four points name a hand, handPoint returns the
  // third.
  std::vector<std::shared_ptr<vantrel::tutorial::TutorialCellData>> tutorialPoints;
  std::optional<std::string> booster;
  std::shared_ptr<TutorialActionHelpData> helpData;
  std::shared_ptr<TutorialActionRequirementData> requirement;
  std::shared_ptr<TutorialActionArrowData> arrowData;
  std::shared_ptr<TutorialActionCommonData> common;
  // Like the other record pointers, this can be null, so test it before use. Holders of the same
  // pointer share one record and see each other's changes.
  std::shared_ptr<SkipSettingsData> skipSettings;
};

}  // namespace vantrel::domain::tutorial
