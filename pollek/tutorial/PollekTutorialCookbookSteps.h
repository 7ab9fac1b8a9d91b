#pragma once
#include <memory>
#include <string>
#include <vector>

#include "vantrel/tutorial/steps/TutorialMapDialogSteps.h"

namespace pollek::tutorial {

// The cook-book lesson: armed by the new-recipe dialog of its own level,
// started once every dialog is closed, ended when the player asks for the
// cook book or the recipe search.
class PollekTutorialCookbookSteps : public vantrel::tutorial::steps::TutorialMapDialogSteps {
 public:
  static const std::vector<std::string>& DIALOGS();
  static constexpr float START_DELAY = 0.1f;

  explicit PollekTutorialCookbookSteps(std::shared_ptr<vantrel::domain::tutorial::TutorialData> tutorialData);
  ~PollekTutorialCookbookSteps() override;

  void subscribe() override;
  void clean() override;
  void openDialogHandler(foundation::events::Event& event) override;
  void closeDialogHandler(foundation::events::Event& event) override;
  void handlerStartTutorial(const vantrel::windows::dialogManager::DialogQueueNodePtr& node) override;
  void startTutorialCallback() override;
  void removeHandlers() override;
  std::vector<std::string> getDialogs() const override { return DIALOGS(); }
  lumen::display::DisplayObject* getDialogTarget(
      const std::shared_ptr<vantrel::domain::tutorial::TutorialActionsData>& data) override;

  // --- in slot order ---
  virtual void createDialogHandler(foundation::events::Event& event);

  bool armed() const { return _queueNode != nullptr; }

 protected:
  // The level of the recipe the request announces, or -1 without one.
  static int recipeLevelOf(const vantrel::windows::dialogManager::DialogQueueNodePtr& node);
  void listenCreate(bool on);

  vantrel::windows::dialogManager::DialogQueueNodePtr _queueNode;
  bool _listeningCreate = false;
  foundation::events::EventListener _onCreate{this, &PollekTutorialCookbookSteps::createDialogHandler};
};

}  // namespace pollek::tutorial
