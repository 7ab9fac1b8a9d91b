/*
 * Declares the inkwell checker, built like the horn checker: a selection rule for live stones and
 * two overrides for the compact board.
 */
#pragma once
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/TypeCombinationChecker.h"
#include "vantrel/game/selector/INKWELL.h"

namespace vantrel::game {
class BonusCollector;
class CellColor;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class PosterController;
}

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

// An inkwell stands within the 5 x 5 square around an exploded stone.
class InkwellBehavior : public TypeCombinationChecker {
 public:
  InkwellBehavior();
  // Handed to anyAround by check; being a member, it is not built anew for each combination.
  selector::INKWELL selectRule;
  ~InkwellBehavior() override;

  int type() const override { return 14; }
  bool check(Combination& combination, const StoneList& stones) override;

 protected:
  // Must agree with selectRule about what counts as an inkwell, or a true here would contradict
  // check.
  bool noneOnCopy(const CompactBoard& board) const override;
  std::uint64_t copyKinds() const override;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
