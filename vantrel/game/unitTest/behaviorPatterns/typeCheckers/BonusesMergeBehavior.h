/*
 * Declares the checker for behaviour type 6, which takes both the combination and its stones in
 * check() and is used through the TypeCombinationChecker interface, adding no fields of its own to
 * that base.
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

// The combination serves an unfinished bonus-pair goal.
class BonusesMergeBehavior : public TypeCombinationChecker {
 public:
  BonusesMergeBehavior();
  ~BonusesMergeBehavior() override;

  int type() const override { return 6; }
  bool check(Combination& combination, const StoneList& stones) override;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
