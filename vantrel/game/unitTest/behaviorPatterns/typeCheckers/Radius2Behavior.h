/*
 * Narrows Radius3Behavior to a smaller reach by overriding getRadius, which the base uses for its
 * selection rule and offsets.
 */
#pragma once
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/Radius3Behavior.h"

namespace vantrel::game {
class BonusCollector;
class CellColor;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class PosterController;
}

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

// As the radius-2 behaviour, within distance 1.
class Radius2Behavior : public Radius3Behavior {
 public:
  Radius2Behavior();
  // Leaves five places per stone: its own and the four beside it. Diagonals lie about 1.41 away
  // and drop out.
  int getRadius() const override { return 1; }
  ~Radius2Behavior() override;

  int type() const override { return 12; }
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
