#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/tutorial/TutorialSkipBtn.h"

namespace pollek::ui::field {

// The title's skip button of the board screen: the tutorial's own, under
// the class name the title's templates give.
class TutorialSkipBtn : public vantrel::tutorial::TutorialSkipBtn {
 public:
  INJECT_DECLARE();

  TutorialSkipBtn();
  ~TutorialSkipBtn() override;
};

}  // namespace pollek::ui::field
