/*
 * Declares the checker for behaviour type 7, whose type() and check() override those of
 * TypeCombinationChecker, so it can be asked through the base; it adds no fields of its own.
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

// An exploded stone is a chest.
class ChestBehavior : public TypeCombinationChecker {
 public:
  ChestBehavior();
  ~ChestBehavior() override;

  int type() const override { return 7; }
  bool check(Combination& combination, const StoneList& stones) override;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
