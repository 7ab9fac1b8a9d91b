#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/CombinationFinder.h"

namespace pollek::game {

// The title's match finder: beside a crossing arm of four or more stones a
// single stone on the other axis already joins the match.
class PollekCombinationFinder : public vantrel::game::CombinationFinder {
 public:
  PollekCombinationFinder();
  int getMinLength(bool onlySimpleCombinations, const SideList* otherLine) override;

 private:
  // Stones of the crossing arm that let a single one join.
  static constexpr std::size_t LONG_ARM = 4;

  INJECT_DECLARE();
};

}  // namespace pollek::game
