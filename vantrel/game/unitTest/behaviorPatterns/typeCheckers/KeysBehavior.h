/*
 * Declares a checker that brings its own type number and check, and inherits noneOnCopy and
 * copyKinds from TypeCombinationChecker rather than overriding them as the horn and inkwell
 * checkers do.
 */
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

// An exploded stone is a key.
class KeysBehavior : public TypeCombinationChecker {
 public:
  KeysBehavior();
  ~KeysBehavior() override;

  int type() const override { return 8; }
  bool check(Combination& combination, const StoneList& stones) override;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
