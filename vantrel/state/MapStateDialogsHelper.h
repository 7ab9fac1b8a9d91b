#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "inject/reflection/InjectDeclare.h"

namespace foundation::events {
class EventDispatcher;
}
namespace lumen::events {
class Touch;
}
namespace vantrel::domain {
class BillingAction;
class LevelResultDO;
class M3Repository;
class M3User;
namespace mails {
class MailManager;
}
}  // namespace vantrel::domain
namespace vantrel::location {
class LevelsManager;
}
namespace vantrel::quests {
class QuestManager;
}
namespace vantrel::sound {
class SoundManager;
}
namespace vantrel::tutorial {
class ITutorialManager;
}
namespace vantrel::windows::dialogManager {
class DialogManager;
}

namespace vantrel::state {

class MapState;

// The dialogs the world map opens each time it has shown its progress, in
// one fixed order: the first map of a run, the map after a level, and any
// other visit. Every pass ends by arming the next level's start dialog.
// One service for the whole run.
class MapStateDialogsHelper : public foundation::Object {
 public:
  using Callback = std::function<void()>;

  static constexpr int WINDOW_LIMIT = 1;
  static constexpr float DELAY_SHOW_START_DIALOG = 3;
  static constexpr const char* CHANNEL = "MapStateDialogsHelper";
  static constexpr const char* MAP_WINDOWS_ADDED = "mapWindowsAdded";
  static constexpr const char* INSTALL_MOB_DATE_KEY = "install_mob_dialog_shown_date";

  MapStateDialogsHelper();
  ~MapStateDialogsHelper() override;

  virtual void showDialogs();
  virtual void showDailyBonus();
  virtual void showPolicyChange();
  virtual void showGameChange();
  virtual void showWelcomeBack();
  virtual void showActionDialog(bool atStart);
  virtual void showNewPayerPromo();
  virtual void showStartDialog();
  virtual void locationCompleteDialogCloseCallback();
  virtual void showRewardFromEvent();
  virtual void showCompleteQuestDialog();
  virtual void checkOpenBonuses();
  virtual void showGiftDialog();
  virtual void checkComingSoon();
  virtual void showAdminRewards();
  virtual void showUnlimitedExpired();
  virtual void checkRateDialog();
  virtual void showEventCallDialog();
  virtual void showMailDialog();
  virtual void showInstallMobDialog();
  virtual void showQuestDialog();
  virtual void showBonusLocOpenDialog() {}
  virtual void openLocationCompleteDialogIfNeed();
  virtual void locationCompleteDialogCallback();
  virtual void openChestPresentDialog(const std::string& targetName);
  virtual void openGameStartDialog(const foundation::Value& params);
  virtual void setLevelRequirements();
  virtual void showScenarioDialog();
  virtual std::string getStartDialogName(bool isBossFight, bool isHardLevel) const;
  virtual void openLocationCompleteDialog(std::int32_t locationId, Callback callback, bool isBonus);
  virtual void addStartDialogDelay(const foundation::Value& params);
  virtual void restartStartDialogDelay(const ::lumen::events::Touch* touch);
  virtual void removeStartDialogDelay();
  virtual void scheduleComingSoon() { _comingSoonScheduled = true; }
  virtual void checkNewRecipeDialog() {}
  virtual int checkLeaderboardReward() { return 0; }
  virtual void checkChestPresentDialog() {}

  bool leaveMapState() const { return _leaveMapState; }
  int windowCount() const { return _windowCount; }
  bool startDialogPending() const { return !_delayOpenParams.isNone(); }
  bool comingSoonScheduled() const { return _comingSoonScheduled; }

  // Injected.
  std::shared_ptr<windows::dialogManager::DialogManager> _dialogManager;
  std::shared_ptr<location::LevelsManager> _levelsManager;
  std::shared_ptr<sound::SoundManager> _soundManager;
  std::shared_ptr<domain::mails::MailManager> _mailManager;
  // Set by whoever owns them; absent ones hold their rules back.
  std::shared_ptr<quests::QuestManager> _questManager;
  foundation::events::EventDispatcher* _ed = nullptr;
  tutorial::ITutorialManager* _tutorial = nullptr;

 protected:
  // What the rules ask of the platform and the network; a title or a test
  // answers differently.
  virtual bool isMobileBuild() const;
  virtual std::string appType() const;
  virtual std::string networkName() const;
  virtual bool billingReady() const;
  virtual bool isAllowedAppRate() const { return false; }
  virtual bool isEligiblePromo() const { return false; }
  virtual bool online() const;
  virtual bool hasMobileVersion() const;
  virtual std::string today() const;
  // The daily bonus due now, none when there is none.
  virtual std::shared_ptr<foundation::Object> checkDailyBonus() const;
  // Mail waits that the player has not seen in this run.
  virtual bool mailDialogDue() const;

  void request(const std::string& name, std::shared_ptr<foundation::Object> params = nullptr, bool top = false);
  bool tutorialRuns() const;
  // The state manager's current state when it is a map.
  MapState* currentMapState() const;
  bool limited() const { return _windowCount >= WINDOW_LIMIT; }
  bool hasResult() const;
  std::optional<std::string> result() const;
  std::shared_ptr<domain::BillingAction> availableManyStateAction() const;
  void runFirstShow();
  void runAfterLevel();

  int _windowCount = 0;
  bool _leaveMapState = false;
  std::string _debugChannelName;
  domain::M3Repository* _repository = nullptr;
  domain::LevelResultDO* _levelResult = nullptr;
  MapState* _mapState = nullptr;
  domain::M3User* _user = nullptr;
  std::int32_t _lastLevel = 0;
  bool _firstShow = true;
  foundation::Value _delayOpenParams;
  std::int32_t _level = 0;
  bool _comingSoonScheduled = false;

 private:
  // The delayed call's target: one member, so that a cancel finds it.
  void onStartDialogDue(foundation::Value params);
  void scheduleStartDialog();

  INJECT_DECLARE();
};

}  // namespace vantrel::state
