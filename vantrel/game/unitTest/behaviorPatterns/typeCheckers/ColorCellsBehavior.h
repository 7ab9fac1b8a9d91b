#pragma once
#include "vantrel/game/LevelCounterSlot.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/TypeCombinationChecker.h"

namespace vantrel::game {
class BonusCollector;
class CellColor;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class PosterController;
}

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

// The move colours cells of the moving side (light on the player's turn,
// dark on the opponent's).
class ColorCellsBehavior : public TypeCombinationChecker {
 public:
  ColorCellsBehavior();
  // The copy's count after the move minus the real board's.
  bool risen(const CellColor* colour) const;
  const CellColor* ownColour() const;
  ~ColorCellsBehavior() override;

  int type() const override { return 13; }
  bool check(Combination& combination, const StoneList& stones) override;

 private:
  // Each trial's counter is a copy in the level's order: the colour counts
  // are found where they were last time.
  mutable LevelCounterSlot _copyLight;
  mutable LevelCounterSlot _copyDark;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
