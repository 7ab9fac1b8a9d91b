/*
 * Declares the goal checker, which keeps no state of its own: check relies on the goal helper held
 * by the base class, and the compact-board methods are inherited.
 */
#pragma once
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/TypeCombinationChecker.h"

namespace vantrel::game {
class BonusCollector;
class CellColor;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class PosterController;
}

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

// An exploded stone serves a goal.
class MarkBehavior : public TypeCombinationChecker {
 public:
  MarkBehavior();
  ~MarkBehavior() override;

  int type() const override { return 1; }
  bool check(Combination& combination, const StoneList& stones) override;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
