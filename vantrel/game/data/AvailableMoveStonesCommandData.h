#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::tutorial {
class TutorialCellData;
}

namespace vantrel::game::data {

// Which stones the player may swap during a tutorial step: every stone
// outside skipPositions gets `allow`.
class AvailableMoveStonesCommandData : public foundation::Object {
 public:
  using CellList = std::vector<std::shared_ptr<tutorial::TutorialCellData>>;

  AvailableMoveStonesCommandData(bool allow, std::shared_ptr<CellList> skipPositions, bool showCombination)
      : skipPositions(std::move(skipPositions)), allow(allow), showCombination(showCombination) {}

  std::shared_ptr<CellList> skipPositions;  // may be null
  bool allow;
  bool showCombination;
};

}  // namespace vantrel::game::data
