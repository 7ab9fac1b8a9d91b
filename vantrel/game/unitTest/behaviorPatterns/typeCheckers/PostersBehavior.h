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

// An exploded stone stands on an iced poster cell; scored by the poster's
// cells that are nearly or wholly free of ice.
class PostersBehavior : public TypeCombinationChecker {
 public:
  explicit PostersBehavior(controllers::PosterController* controller = nullptr);
  controllers::PosterController* posterController = nullptr;
  ~PostersBehavior() override;

  int type() const override { return 10; }
  bool check(Combination& combination, const StoneList& stones) override;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
