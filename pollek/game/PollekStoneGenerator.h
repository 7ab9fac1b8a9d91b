#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"

namespace pollek::game {

// The title's stone generator: its finder takes two by two squares as
// matches, so a new stone must not complete one either.
class PollekStoneGenerator : public vantrel::game::stoneGenerators::StoneGenerator {
 public:
  bool checkSquareNeighbours() const override { return true; }
  // It picks among the candidates as the base class does.
  bool picksAsBase() const override { return true; }
  // Nor does it change the offers to the available counters.
  bool offersAsBase() const override { return true; }

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::game
