/*
 * Declares the horn checker, which pairs a selection rule for the check on live stones with two
 * overrides that answer from a compact board.
 */
#pragma once
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/TypeCombinationChecker.h"
#include "vantrel/game/selector/HORN_STONES.h"

namespace vantrel::game {
class BonusCollector;
class CellColor;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class PosterController;
}

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

// A horn stands within the 5 x 5 square around an exploded stone.
class HornBehavior : public TypeCombinationChecker {
 public:
  HornBehavior();
  // Held by value and passed to anyAround on each check, so it lives as long as the checker.
  selector::HORN_STONES selectRule;
  ~HornBehavior() override;

  int type() const override { return 9; }
  bool check(Combination& combination, const StoneList& stones) override;

 protected:
  // True only when no horn can be there; in doubt it is false.
  bool noneOnCopy(const CompactBoard& board) const override;
  std::uint64_t copyKinds() const override;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
