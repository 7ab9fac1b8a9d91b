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

// The combination makes a bonus; scored by how close it lies to a goal stone,
// and by the stones it matches on cells of the moving side's colour.
class BonusCreateBehavior : public TypeCombinationChecker {
 public:
  static constexpr int COLOR_PRIORITY = 2;
  explicit BonusCreateBehavior(BonusCollector* collector = nullptr);
  BonusCollector* bonusCollector = nullptr;
  StoneList selectCache;
  ~BonusCreateBehavior() override;

  int type() const override { return 2; }
  bool check(Combination& combination, const StoneList& stones) override;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
