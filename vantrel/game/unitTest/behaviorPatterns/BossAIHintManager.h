#pragma once
#include <memory>

#include "foundation/Object.h"

namespace foundation::events {
class EventDispatcher;
}
namespace vantrel::game {
class Combination;
}

namespace vantrel::game::unitTest::behaviorPatterns {

// The computer opponent's choice of move. Until the move analysis lands it
// finds no move: an analysis completes at once, with none.
class BossAIHintManager : public foundation::Object {
 public:
  static constexpr const char* COMBINATION_ANALIZE_COMPLETE = "combination_analize_complete";

  BossAIHintManager();
  ~BossAIHintManager() override;
  // Scales the opponent's easing move checkers by the ease's multiplier.
  virtual void updateEase(int /*ai*/) {}
  // Analyses the opponent's moves; "combination_analize_complete" on
  // `dispatcher` when done.
  virtual void startAnalyzeCombinations();
  virtual std::shared_ptr<Combination> getBestCombination() const { return nullptr; }
  // Seconds of game time the last analysis took.
  virtual float getAnalizeTime() const { return 0; }

  // The manager's own events.
  std::shared_ptr<foundation::events::EventDispatcher> dispatcher;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns
