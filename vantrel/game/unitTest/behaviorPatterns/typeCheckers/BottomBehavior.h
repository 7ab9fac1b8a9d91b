#pragma once
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/TypeCombinationChecker.h"
#include "vantrel/game/directionRules/RULE_ANY.h"
#include "vantrel/game/directionRules/RULE_GOALL.h"

namespace vantrel::game {
class BonusCollector;
class CellColor;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class PosterController;
}

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

// Above an exploded stone (against its cell's fall direction) stands a goal
// stone; the nearer it is to the combination, the better.
class BottomBehavior : public TypeCombinationChecker {
 public:
  BottomBehavior();
  void inited() override;
  directionRules::RULE_GOALL skipRule;
  directionRules::RULE_ANY selectRule;
  StoneList stonesCache;
  ~BottomBehavior() override;

  int type() const override { return 5; }
  bool check(Combination& combination, const StoneList& stones) override;

 private:
  // The goal stone found above the first stone that has one; null if none.
  const GameStone* goalAbove(const StoneList& stones);
  // The same by the walks up the columns.
  const GameStone* walkAbove(const StoneList& stones);
  const GameStone* _above = nullptr;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
