#pragma once
#include "vantrel/tutorial/actionUtils/mapActions/MapActionUtils.h"

namespace vantrel::tutorial::actionUtils::mapActions {

// The cook-book button's circle and arrow, for a title's own actions.
class TargetBlockerUtill : public TutorialMapActionUtil {
 public:
  void execute(const Callback& callback) override;
};

}  // namespace vantrel::tutorial::actionUtils::mapActions
