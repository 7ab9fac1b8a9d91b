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

// Every move: scored by the blockers it hits and by how low it lies.
class RandomBehavior : public TypeCombinationChecker {
 public:
  RandomBehavior();
  ~RandomBehavior() override;

  int type() const override { return 4; }
  bool check(Combination& combination, const StoneList& stones) override;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
