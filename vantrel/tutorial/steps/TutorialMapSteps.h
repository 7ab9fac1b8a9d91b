#pragma once
#include <memory>
#include <string>
#include <vector>

#include "vantrel/tutorial/steps/TutorialActionStepsBase.h"

namespace vantrel::tutorial::actionUtils {
class TutorialActionUtil;
}

namespace vantrel::tutorial::steps {

// The step base of the tutorials that play on the map over its menu and
// dialogs rather than on a board. An action ends only when a utility calls
// `dialogClosed` or a listener of the step calls `next`.
class TutorialMapSteps : public TutorialActionStepsBase {
 public:
  using TutorialActionStepsBase::TutorialActionStepsBase;

  // --- overridden ---
  void prepare() override;
  void clean() override;
  ActionPtr getAction(const std::shared_ptr<domain::tutorial::TutorialActionsData>& data) override;
  void next() override;
  void skipTutorial() override;

  // --- in slot order ---
  virtual ActionPtr itemFactory(const std::shared_ptr<domain::tutorial::TutorialActionsData>& data,
                                std::vector<std::shared_ptr<actionUtils::TutorialActionUtil>> utils);
  // Shows the skip button when the entry asks for one.
  virtual void skipUtils();
  // Reports the end of the running action once, however many ways end it.
  virtual void analyticsSendDoneStep();
  virtual void dialogClosed() { next(); }

  // The map-tutorial analytics event; a title or a test reroutes it.
  virtual void sendMapEvent(int step, const std::string& description);
};

}  // namespace vantrel::tutorial::steps
