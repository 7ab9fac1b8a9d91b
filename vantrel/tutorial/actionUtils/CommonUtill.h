#pragma once
#include "vantrel/tutorial/actionUtils/TutorialLevelActionUtil.h"

namespace vantrel::tutorial::actionUtils {

// Locks the board's hints, unlocks them after 1 s when the action asks, and
// shows or hides the side panels; passes on the skip button's settings.
class CommonUtill : public TutorialLevelActionUtil {
 public:
  void execute(const Callback& callback) override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::tutorial::actionUtils
