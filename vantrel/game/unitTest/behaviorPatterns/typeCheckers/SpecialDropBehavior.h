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

// Exploded stones lie on the way of goal stones that special drops bring.
class SpecialDropBehavior : public TypeCombinationChecker {
 public:
  SpecialDropBehavior();
  ~SpecialDropBehavior() override;

  int type() const override { return 17; }
  bool check(Combination& combination, const StoneList& stones) override;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
