#pragma once
#include <memory>
#include <vector>

#include "vantrel/tutorial/steps/TutorialStepsBase.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace inject {
class Injector;
}
namespace vantrel::domain::tutorial {
class TutorialActionsData;
class TutorialStepData;
}  // namespace vantrel::domain::tutorial
namespace vantrel::state {
class StateManager;
}
namespace vantrel::tutorial {
class ITutorialManager;
class ITutorialView;
class TutorialActionItem;
}  // namespace vantrel::tutorial

namespace vantrel::tutorial::steps {

// A step that runs the actions of its entry one after another. The queue
// holds them last action first; `_actionIndex` points at the next one to
// run and is -1 once the last has started.
class TutorialActionStepsBase : public TutorialStepsBase {
 public:
  using ActionPtr = std::shared_ptr<TutorialActionItem>;

  explicit TutorialActionStepsBase(std::shared_ptr<domain::tutorial::TutorialData> tutorialData);
  ~TutorialActionStepsBase() override;

  // What the tutorial manager hands every step it makes.
  void bind(ITutorialManager* tutorialManager, ITutorialView* tutorialView,
            std::shared_ptr<foundation::events::IEventDispatcher> ed, inject::Injector* injector);

  // --- overridden ---
  // An action whose type the step cannot make is left out, with a logged error.
  void prepare() override;
  void resize() override;
  void clean() override;
  bool active() const override { return _action != nullptr; }
  int actionIndex() const override { return _actionIndex; }
  std::shared_ptr<domain::tutorial::TutorialData> tutorialData() const override { return _tutorialData; }

  // --- in slot order ---
  virtual void addAction(ActionPtr action);
  virtual ActionPtr getAction(const std::shared_ptr<domain::tutorial::TutorialActionsData>& data);
  virtual bool startTutorial();
  virtual void execute();
  virtual void next() {}
  virtual void skipTutorial();
  virtual void applyActionCallback() {}
  virtual void dropQueue() { _actionIndex = -1; }
  virtual const std::shared_ptr<domain::tutorial::TutorialActionsData>& currentStartedData() const {
    return _currentStartedData;
  }
  virtual void currentStartedData(std::shared_ptr<domain::tutorial::TutorialActionsData> value) {
    _currentStartedData = std::move(value);
  }

  const std::vector<ActionPtr>& actionQueue() const { return _actionQueue; }
  const ActionPtr& action() const { return _action; }
  // What the step was bound with, for the utilities of its actions.
  ITutorialManager* tutorialManager() const { return _tutorialManager; }
  ITutorialView* tutorialView() const { return _tutorialView; }
  inject::Injector* injector() const { return _injector; }
  const std::shared_ptr<foundation::events::IEventDispatcher>& eventBus() const { return _ed; }
  const std::shared_ptr<domain::tutorial::TutorialStepData>& stepData() const { return _stepData; }

 protected:
  void sendOnBus(const char* type);

  ITutorialManager* _tutorialManager = nullptr;
  ITutorialView* _tutorialView = nullptr;
  std::shared_ptr<foundation::events::IEventDispatcher> _ed;
  inject::Injector* _injector = nullptr;
  std::shared_ptr<domain::tutorial::TutorialData> _tutorialData;
  std::shared_ptr<domain::tutorial::TutorialStepData> _stepData;
  state::StateManager* _stateManager = nullptr;
  std::vector<ActionPtr> _actionQueue;
  int _actionIndex = -1;
  ActionPtr _action;
  std::shared_ptr<domain::tutorial::TutorialActionsData> _currentStartedData;
};

}  // namespace vantrel::tutorial::steps
