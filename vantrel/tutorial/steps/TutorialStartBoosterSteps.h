#pragma once
#include <memory>
#include <string>
#include <vector>

#include "vantrel/tutorial/steps/TutorialMapDialogSteps.h"

namespace vantrel::tutorial::steps {

// The first-time lesson in the level-start dialog: select an owned start
// booster, once per run and only before the first attempt at its level.
class TutorialStartBoosterSteps : public TutorialMapDialogSteps {
 public:
  static const std::vector<std::string>& START_DIALOGS();
  static constexpr const char* LOG = "TutorialStartBoosterConstructor";
  static constexpr float START_DELAY = 1.0f;
  static constexpr float NEXT_DELAY = 0.05f;

  using TutorialMapDialogSteps::TutorialMapDialogSteps;
  ~TutorialStartBoosterSteps() override;

  void clean() override;
  void handlerStartTutorial(const windows::dialogManager::DialogQueueNodePtr& node) override;
  std::vector<std::string> getDialogs() const override { return START_DIALOGS(); }
  lumen::display::DisplayObject* getDialogTarget(
      const std::shared_ptr<domain::tutorial::TutorialActionsData>& data) override;

 protected:
  // The booster of the first action; empty when the entry has none.
  std::string booster() const;
  // The period in level starts; a missing or broken "replay" counts as 1 so
  // that every level start is checked instead of dividing by zero.
  int replay() const;
  int levelOf(const windows::dialogManager::DialogQueueNodePtr& node) const;
  int ownedCount() const;
  void delayedNext();
  void cancelDelayed();
};

// Pulses an owned start booster every "replay" level starts since it was last used.
class TutorialStartBoosterReminderSteps : public TutorialStartBoosterSteps {
 public:
  using TutorialStartBoosterSteps::TutorialStartBoosterSteps;
  void clean() override;
  void handlerStartTutorial(const windows::dialogManager::DialogQueueNodePtr& node) override;
  int showedAttempt() const { return _showedAttempt; }

 private:
  int _showedAttempt = 0;
};

// Opens the booster shop for a start booster the player has none of.
class TutorialStartBoosterBuySteps : public TutorialStartBoosterSteps {
 public:
  using TutorialStartBoosterSteps::TutorialStartBoosterSteps;
  void clean() override;
  void handlerStartTutorial(const windows::dialogManager::DialogQueueNodePtr& node) override;
  int showedAttempt() const { return _showedAttempt; }

 private:
  int _showedAttempt = 0;
};

}  // namespace vantrel::tutorial::steps
