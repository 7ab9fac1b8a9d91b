/*
 * Resets and fills the static per-level statistics. The move list gets its room ahead of play, so
 * that adding a move seldom has to reallocate.
 */
#include "vantrel/analytics/CategoryLevels.h"

#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::analytics {

namespace {
constexpr std::size_t MOVES_ROOM = 512;
}  // namespace

void CategoryLevels::clear() {
  createdSwipesCount = 0;
  activatedSwipesCount = 0;
  swipedSwipesCount = 0;
  squaresCount = 0;
  superComboUserMove = false;
  boosterUsed = false;
  progress = 0;
  isBossAI = false;
  bossAIProgress = 0;
  availableBonusCombinations = false;
  // Clearing keeps the storage, so the reserve below allocates only while the capacity is under
  // MOVES_ROOM.
  availableMovesList.clear();
  // One entry a move: room for a long level's moves, taken as it starts.
  availableMovesList.reserve(MOVES_ROOM);
  hintManagerCombination.reset();
  simpleCombBonus = 0;
  combineBonusCount = 0;
  failGoalMissed = 0;
  countCombMissed = 0;
  camerasCount = 0;
  currentCamera = 0;
  paymentUsed = false;
  buyedBoosters.clear();
}

void CategoryLevels::keepMovesRoom() {
  // Compares the free room, not the capacity: 100 entries in a capacity of 512 leave 412, so room
  // for 612 is reserved.
  if (availableMovesList.capacity() - availableMovesList.size() < MOVES_ROOM)
    availableMovesList.reserve(availableMovesList.size() + MOVES_ROOM);
}

void CategoryLevels::setAvailableBonusCombinations(const CombinationList* combinations,
                                                   game::BonusCollector* collector) {
  // Reset first, so a missing list or collector reads as false and not as the previous move's
  // answer.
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
  // A null list is stored as -1 to stay distinct from 0, a known list without moves.
  availableMovesList.push_back(combinations ? static_cast<int>(combinations->size()) : -1);
}

}  // namespace vantrel::analytics
