#pragma once
#include <memory>
#include <string>
#include <vector>

#include "display/events/EventDispatcher.h"
#include "vantrel/tutorial/steps/TutorialMapDialogSteps.h"

namespace lumen::display {
class Stage;
}
namespace lumen::events {
class Event;
}

namespace vantrel::tutorial::steps {

// The bonus-location lesson: armed by the popup of its own bonus location
// (the entry's `step`), started once every dialog is closed, ended by the
// next finished touch or by a request for the map menu. At most once per run.
//
// While it holds the dialog manager locked, the requests the manager drops
// are kept and made again when the lesson ends: some dialogs are offered
// only once per run (the daily bonus, welcome-back gifts).
class TutorialBonusLocationOpenSteps : public TutorialMapDialogSteps {
 public:
  static const std::vector<std::string>& DIALOGS();
  static constexpr float START_DELAY = 0.2f;

  explicit TutorialBonusLocationOpenSteps(std::shared_ptr<domain::tutorial::TutorialData> tutorialData);
  ~TutorialBonusLocationOpenSteps() override;

  void subscribe() override;
  void clean() override;
  void openDialogHandler(foundation::events::Event& event) override;
  void closeDialogHandler(foundation::events::Event& event) override;
  void handlerStartTutorial(const windows::dialogManager::DialogQueueNodePtr& node) override;
  void startTutorialCallback() override;
  void removeHandlers() override;
  std::vector<std::string> getDialogs() const override { return DIALOGS(); }
  lumen::display::DisplayObject* getDialogTarget(
      const std::shared_ptr<domain::tutorial::TutorialActionsData>& data) override;
  void removeDialogs() override;

  // --- in slot order ---
  virtual void createDialogHandler(foundation::events::Event& event);
  virtual void stageTouchHandler(lumen::events::Event* event);

  bool armed() const { return _queueNode != nullptr; }
  const std::vector<windows::dialogManager::DialogQueueNodePtr>& heldBack() const { return _heldBack; }

 protected:
  // The bonus location of the popup's request, or -1 for none.
  static int locationOf(const windows::dialogManager::DialogQueueNodePtr& node);
  void listenCreate(bool on);
  void listenStage(bool on);
  void reissueHeldBack();

  windows::dialogManager::DialogQueueNodePtr _queueNode;
  lumen::display::Stage* _stage = nullptr;
  std::vector<windows::dialogManager::DialogQueueNodePtr> _heldBack;
  bool _listeningCreate = false;
  bool _listeningStage = false;
  bool _locked = false;
  foundation::events::EventListener _onCreate{this, &TutorialBonusLocationOpenSteps::createDialogHandler};
  lumen::events::EventListener _onTouch{this, &TutorialBonusLocationOpenSteps::stageTouchHandler};
};

}  // namespace vantrel::tutorial::steps
