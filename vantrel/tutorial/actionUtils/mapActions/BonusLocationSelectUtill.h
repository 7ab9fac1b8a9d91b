#pragma once
#include "vantrel/tutorial/actionUtils/mapActions/MapActionUtils.h"

namespace vantrel::tutorial::actionUtils::mapActions {

// Holes over the map menu's bonus-lock button and over the bonus location's
// entry on the map, an arrow at each; the map scrolls to the entry.
class BonusLocationSelectUtill : public TutorialMapActionUtil {
 public:
  static constexpr const char* SOUND = "5_Magi_ball_appear";
  void execute(const Callback& callback) override;
};

}  // namespace vantrel::tutorial::actionUtils::mapActions
