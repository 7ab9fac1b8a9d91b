/*
 * Turns a reward name into a picture name: "coins" gives "coin_one", any other name comes back
 * unchanged and unchecked.
 */
#include "pollek/ui/PollekRewardsIconHelper.h"

#include "inject/reflection/ClassBuilder.h"

namespace pollek::ui {

std::string PollekRewardsIconHelper::getIcon(const std::string& rewardName) const {
  return rewardName == COINS ? COIN_ICON : rewardName;
}

INJECT_CLASS(PollekRewardsIconHelper, "com.tramlo.pollek.ui.PollekRewardsIconHelper",
             "com.tramlo.vantrel.ui.IRewardsIconHelper", nullptr)
    .ctor<>();

}  // namespace pollek::ui
