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

// A super combination; the nearer a goal stone, the better.
class SuperComboBehavior : public TypeCombinationChecker {
 public:
  SuperComboBehavior();
  StoneList selectCache;
  ~SuperComboBehavior() override;

  int type() const override { return 15; }
  bool check(Combination& combination, const StoneList& stones) override;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
