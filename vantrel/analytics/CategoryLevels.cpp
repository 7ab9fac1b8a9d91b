#include "vantrel/analytics/CategoryLevels.h"

#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::analytics {

void CategoryLevels::setAvailableBonusCombinations(const CombinationList* combinations,
                                                   game::BonusCollector* collector) {
  availableBonusCombinations = false;
  if (!combinations || !collector) return;
  for (const auto& combination : *combinations) {
    if (combination && collector->getBonus(*combination) != game::StoneEffect::NONE) {
      availableBonusCombinations = true;
      return;
    }
  }
}

void CategoryLevels::addAvailableMovesList(const CombinationList* combinations) {
  availableMovesList.push_back(combinations ? static_cast<int>(combinations->size()) : -1);
}

}  // namespace vantrel::analytics
