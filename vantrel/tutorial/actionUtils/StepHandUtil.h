#pragma once
#include "vantrel/tutorial/actionUtils/TutorialLevelActionUtil.h"

namespace vantrel::tutorial::actionUtils {

// Asks the step for the hand's step-complete animation before the next action.
class StepHandUtil : public TutorialLevelActionUtil {
 public:
  void execute(const Callback& callback) override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::tutorial::actionUtils
