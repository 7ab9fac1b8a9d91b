/*
 * Declares the checker for behaviour type 16, which replaces check() and inherits risen() and
 * ownColour() from ColorCellsBehavior, so the comparison of colour counts before and after a move
 * is at hand without new state.
 */
#pragma once
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/ColorCellsBehavior.h"

namespace vantrel::game {
class BonusCollector;
class CellColor;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class PosterController;
}

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

// The move colours cells of the other side.
class AntiColorCellsBehavior : public ColorCellsBehavior {
 public:
  AntiColorCellsBehavior();
  ~AntiColorCellsBehavior() override;

  int type() const override { return 16; }
  bool check(Combination& combination, const StoneList& stones) override;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
