/*
 * Tallies the boosters used and bought as two short name-and-count lists that are searched from
 * the front, and keeps the progress of the first use and first purchase apart from them.
 */
#include "vantrel/analytics/AmplitudeLevelStatistic.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::analytics {

AmplitudeLevelStatistic::AmplitudeLevelStatistic() = default;
AmplitudeLevelStatistic::~AmplitudeLevelStatistic() = default;

void AmplitudeLevelStatistic::boosterUse(const std::string& booster, double progress) {
  // An empty list marks the first use, so this comes before the entry is added: uses at 0.2 and
  // 0.6 keep 0.2.
  if (_boosterUses.empty()) _firstBoosterProgress = progress;
  for (auto& [name, count] : _boosterUses)
    if (name == booster) {
      ++count;
      return;
    }
  _boosterUses.emplace_back(booster, 1);
}

int AmplitudeLevelStatistic::boosterUses(const std::string& booster) const {
  for (const auto& [name, count] : _boosterUses)
    if (name == booster) return count;
  return 0;
}

void AmplitudeLevelStatistic::boosterBuy(const std::string& booster, int coins, double progress) {
  if (_boosterBuys.empty()) _firstBuyProgress = progress;
  // Added ahead of the loop, which returns early for a known booster: purchases at 10 and 15 coins
  // give 25.
  _boughtCoins += coins;
  for (auto& [name, count] : _boosterBuys)
    if (name == booster) {
      ++count;
      return;
    }
  _boosterBuys.emplace_back(booster, 1);
}

int AmplitudeLevelStatistic::boosterBuys(const std::string& booster) const {
  for (const auto& [name, count] : _boosterBuys)
    if (name == booster) return count;
  return 0;
}

INJECT_EXTERNAL_CLASS(AmplitudeLevelStatistic, "com.tramlo.vantrel.analytics.AmplitudeLevelStatistic", nullptr, nullptr).ctor<>();

}  // namespace vantrel::analytics
