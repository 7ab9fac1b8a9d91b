#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/IEventDispatcher.h"
#include "vantrel/tutorial/steps/TutorialMapSteps.h"
#include "vantrel/windows/dialogManager/DialogQueueNode.h"

namespace vantrel::windows::dialogManager {
class DialogManager;
class IDialogWindow;
}  // namespace vantrel::windows::dialogManager
namespace lumen::display {
class DisplayObject;
}

namespace vantrel::tutorial::steps {

// A map tutorial that starts when one of its dialogs opens, acts on that
// dialog and ends when the dialog closes or the player does what it asks.
class TutorialMapDialogSteps : public TutorialMapSteps {
 public:
  // Sent by the title's level-start dialog when the player picks a start booster.
  static constexpr const char* START_BOOSTER_SELECTED = "startBoosterSelected";

  using TutorialMapSteps::TutorialMapSteps;
  ~TutorialMapDialogSteps() override;

  // Taken from the injector, else from the application, when not set.
  void dialogManager(windows::dialogManager::DialogManager* value) { _dialogManager = value; }
  windows::dialogManager::DialogManager* dialogManager() const { return dialogs(); }

  // --- overridden ---
  void subscribe() override;
  void prepare() override;
  void clean() override;
  ActionPtr getAction(const std::shared_ptr<domain::tutorial::TutorialActionsData>& data) override;

  // --- in slot order ---
  virtual ActionPtr actionStartBooster(const std::shared_ptr<domain::tutorial::TutorialActionsData>& data);
  virtual ActionPtr actionStartBoosterReminder(const std::shared_ptr<domain::tutorial::TutorialActionsData>& data);
  virtual ActionPtr actionStartBoosterBuy(const std::shared_ptr<domain::tutorial::TutorialActionsData>& data);
  virtual ActionPtr actionBonusLocationOpen(const std::shared_ptr<domain::tutorial::TutorialActionsData>& data);
  virtual ActionPtr actionCookbook(const std::shared_ptr<domain::tutorial::TutorialActionsData>& data);
  virtual ActionPtr actionLeaderboardStart(const std::shared_ptr<domain::tutorial::TutorialActionsData>& data);
  virtual ActionPtr actionLeaderboardReward(const std::shared_ptr<domain::tutorial::TutorialActionsData>& data);
  virtual ActionPtr actionLeaderboardInfo(const std::shared_ptr<domain::tutorial::TutorialActionsData>& data);
  virtual void openDialogHandler(foundation::events::Event& event);
  virtual void closeDialogHandler(foundation::events::Event& event);
  virtual void handlerStartTutorial(const windows::dialogManager::DialogQueueNodePtr& /*node*/) {}
  virtual void startTutorialCallback();
  // No tutorial runs and the node is one of this tutorial's dialogs.
  virtual bool checkAvailable(const windows::dialogManager::DialogQueueNodePtr& node) const;
  virtual bool checkWindow() const { return getWindow() != nullptr; }
  // The first of this tutorial's dialogs, in its list order, that is open.
  virtual windows::dialogManager::IDialogWindow* getWindow() const;
  virtual void addHandlers();
  virtual void removeHandlers();
  virtual void startBoosterSelectedHandler(foundation::events::Event& event);
  virtual std::vector<std::string> getDialogs() const { return {}; }
  virtual lumen::display::DisplayObject* getDialogTarget(
      const std::shared_ptr<domain::tutorial::TutorialActionsData>& /*data*/) {
    return nullptr;
  }
  virtual void removeDialogs();

  windows::dialogManager::IDialogWindow* window() const { return _window; }

 protected:
  windows::dialogManager::DialogManager* dialogs() const;

  mutable windows::dialogManager::DialogManager* _dialogManager = nullptr;
  windows::dialogManager::IDialogWindow* _window = nullptr;
  foundation::events::EventListener _onOpen{this, &TutorialMapDialogSteps::openDialogHandler};
  foundation::events::EventListener _onClose{this, &TutorialMapDialogSteps::closeDialogHandler};
  foundation::events::EventListener _onSelected{this, &TutorialMapDialogSteps::startBoosterSelectedHandler};
};

}  // namespace vantrel::tutorial::steps
