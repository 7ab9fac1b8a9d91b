#pragma once
#include "vantrel/tutorial/actionUtils/mapActions/MapActionUtils.h"

namespace vantrel::tutorial::actionUtils::mapActions {

// Circles the map menu's cook-book button, an arrow pointing at it.
class CookbookSelectUtill : public TutorialMapActionUtil {
 public:
  void execute(const Callback& callback) override;
};

}  // namespace vantrel::tutorial::actionUtils::mapActions
