#pragma once
#include "inject/Injector.h"
#include "vantrel/tutorial/actionUtils/TutorialActionUtil.h"

namespace vantrel::tutorial {
class ITutorialManager;
class ITutorialView;
}  // namespace vantrel::tutorial
namespace vantrel::tutorial::steps {
class TutorialLevelSteps;
}

namespace vantrel::tutorial::actionUtils {

// The base of every utility of a level tutorial: it finds the board's
// services in the injector of the level being played.
class TutorialLevelActionUtil : public TutorialActionUtil {
 public:
  TutorialLevelActionUtil();
  ~TutorialLevelActionUtil() override;

  // Takes the current state's injector; the current state is the level state
  // while a level tutorial runs.
  void postConstruct() override;
  // Keeps the step only when it is a level step.
  void constructor(steps::TutorialActionStepsBase* value) override;

  steps::TutorialLevelSteps* levelStep() const { return _constructor; }

 protected:
  // The level injector's instance of T, or none without a level or a mapping.
  template <class T>
  std::shared_ptr<T> fromLevel() const {
    if (!_injector || !_injector->hasMapping<T>()) return nullptr;
    return _injector->getInstance<T>();
  }

  ITutorialManager* _tutorialManager = nullptr;
  ITutorialView* _tutorialView = nullptr;
  steps::TutorialLevelSteps* _constructor = nullptr;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::tutorial::actionUtils
