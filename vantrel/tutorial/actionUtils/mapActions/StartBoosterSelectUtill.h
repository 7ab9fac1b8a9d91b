#pragma once
#include "vantrel/tutorial/actionUtils/mapActions/MapActionUtils.h"

namespace vantrel::tutorial::actionUtils::mapActions {

// The start-booster lesson's hole over the booster's tile, with the hand
// tapping it; the level-start dialog takes touches again.
class StartBoosterSelectUtill : public TutorialMapActionUtil {
 public:
  static constexpr const char* HAND = "tap";
  static constexpr const char* SOUND = "5_Magi_ball_appear";
  void execute(const Callback& callback) override;
};

}  // namespace vantrel::tutorial::actionUtils::mapActions
