#pragma once
#include "vantrel/tutorial/actionUtils/TutorialLevelActionUtil.h"

namespace vantrel::tutorial::actionUtils {

// Reports the action's start; the step reports its end ("_Done").
class AnalyticsSendStartStepUtil : public TutorialLevelActionUtil {
 public:
  void execute(const Callback& callback) override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::tutorial::actionUtils
