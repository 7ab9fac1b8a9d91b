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

// An exploded stone is a blocker, a swirl or sanded.
class BarriersBehavior : public TypeCombinationChecker {
 public:
  BarriersBehavior();
  ~BarriersBehavior() override;

  int type() const override { return 11; }
  bool check(Combination& combination, const StoneList& stones) override;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
