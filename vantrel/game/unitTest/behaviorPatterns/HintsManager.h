#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class Combination;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::unitTest::behaviorPatterns {

// Stands in for the move analysis that finds the move to suggest: it
// finds none yet.
class HintsManager : public foundation::Object {
 public:
  using CombinationList = std::vector<std::shared_ptr<Combination>>;

  HintsManager();
  ~HintsManager() override;
  // Whether the stone serves a goal of the level.
  virtual bool isStoneGoal(GameStone* /*stone*/) { return false; }
  // Stops a running analysis and its pending call.
  virtual void stopAnalyzeCombinations() {}
  // Starts the analysis of the board's moves.
  virtual void startAnalyzeCombinations() {}
  // The possible moves found so far; null when none were looked for.
  virtual const CombinationList* getCombinations() const { return nullptr; }
  // The best move found, or null.
  virtual std::shared_ptr<Combination> getBestCombination() const { return nullptr; }
};

}  // namespace vantrel::game::unitTest::behaviorPatterns
