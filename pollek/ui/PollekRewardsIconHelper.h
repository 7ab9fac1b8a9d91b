#pragma once
#include <string>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/ui/IRewardsIconHelper.h"

namespace pollek::ui {

// The title's reward pictures in the dialog atlas: named after the reward,
// but for the coins, whose picture is one coin.
class PollekRewardsIconHelper : public vantrel::ui::IRewardsIconHelper {
 public:
  static constexpr const char* COINS = "coins";
  static constexpr const char* COIN_ICON = "coin_one";

  std::string getIcon(const std::string& rewardName) const override;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::ui
