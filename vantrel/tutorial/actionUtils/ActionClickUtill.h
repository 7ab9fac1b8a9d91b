#pragma once
#include "vantrel/tutorial/actionUtils/TutorialLevelActionUtil.h"

namespace foundation::events {
class Event;
}

namespace vantrel::tutorial::actionUtils {

// Waits for the input that ends a click action: a tap on a movable stone or
// the start of any swipe. The tap still reaches the board.
class ActionClickUtill : public TutorialLevelActionUtil {
 public:
  ~ActionClickUtill() override;
  void execute(const Callback& callback) override;
  void dispose() override;
  virtual void swipeStartHandler(foundation::events::Event& event);
  virtual void stoneClickHandler(foundation::events::Event& event);

 private:
  void endAction();
  INJECT_DECLARE();
};

}  // namespace vantrel::tutorial::actionUtils
