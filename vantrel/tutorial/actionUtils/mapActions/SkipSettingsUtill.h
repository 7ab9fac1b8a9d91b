#pragma once
#include "vantrel/tutorial/actionUtils/mapActions/MapActionUtils.h"

namespace vantrel::tutorial::actionUtils::mapActions {

// Moves the skip button shown at prepare to where the action wants it.
class SkipSettingsUtill : public TutorialMapActionUtil {
 public:
  void execute(const Callback& callback) override;
};

}  // namespace vantrel::tutorial::actionUtils::mapActions
