#pragma once
#include <string>
#include <utility>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::analytics {

// Per-level play statistics for analytics.
class AmplitudeLevelStatistic : public foundation::Object {
 public:
  AmplitudeLevelStatistic();
  ~AmplitudeLevelStatistic() override;

  // Counts a booster spent in the level; the goal progress of the first use is kept.
  virtual void boosterUse(const std::string& booster, double progress);
  int boosterUses(const std::string& booster) const;
  // -1 until the first booster.
  double firstBoosterProgress() const { return _firstBoosterProgress; }
  // Counts a bought booster and its coins; the goal progress of the first purchase is kept.
  virtual void boosterBuy(const std::string& booster, int coins, double progress);
  int boosterBuys(const std::string& booster) const;
  int boughtCoins() const { return _boughtCoins; }
  // -1 until the first purchase.
  double firstBuyProgress() const { return _firstBuyProgress; }

 private:
  std::vector<std::pair<std::string, int>> _boosterUses;
  double _firstBoosterProgress = -1;
  std::vector<std::pair<std::string, int>> _boosterBuys;
  int _boughtCoins = 0;
  double _firstBuyProgress = -1;
};

}  // namespace vantrel::analytics
