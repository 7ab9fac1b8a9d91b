#pragma once
#include "vantrel/tutorial/actionUtils/TutorialLevelActionUtil.h"

namespace vantrel::tutorial::actionUtils {

// Dims the board around the action's shoved cells and holds every stone but
// the unlocked ones; the action stands once the blocker is drawn.
class ActionFieldUtill : public TutorialLevelActionUtil {
 public:
  void execute(const Callback& callback) override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::tutorial::actionUtils
