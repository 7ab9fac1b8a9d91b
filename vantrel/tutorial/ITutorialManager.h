#pragma once

namespace vantrel::state {
class StateManager;
}

namespace vantrel::tutorial::steps {
class TutorialStepsBase;
}

namespace vantrel::tutorial {

// The tutorial manager of the run. `tutorialStarted` is true while a step
// runs; screens read it to hold their own dialogs back. The defaults do
// nothing, so a screen can be tested with a plain manager.
class ITutorialManager {
 public:
  virtual ~ITutorialManager() = default;
  virtual void initialize(state::StateManager*) {}
  virtual void start() {}
  virtual void stop() {}
  virtual void serCurrentIndexAndNext(int) {}
  virtual steps::TutorialStepsBase* currentStep() const { return nullptr; }
  virtual int currentIndex() const { return 0; }
  virtual state::StateManager* stateManager() const { return nullptr; }

  bool tutorialStarted = false;
};

}  // namespace vantrel::tutorial
