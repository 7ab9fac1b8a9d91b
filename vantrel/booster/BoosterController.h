#pragma once
#include <string_view>

#include "foundation/Object.h"

namespace vantrel::booster {

// The level's booster controller of the board screen. Stands in for it as
// far as play uses it: cancelling a booster being applied, the start
// boosters' write-off and the bonus-moves names.
class BoosterController : public foundation::Object {
 public:
  BoosterController();
  ~BoosterController() override;

  // Leaves the booster mode when a booster is being applied; else nothing.
  virtual void useCancel();
  // Spends the chosen start boosters; the server answers with "applyStartBoosters".
  virtual void useStartBoosters() { ++startBoostersUsed; }
  static bool isBonusMoves(std::string_view name) {
    return name == "bonusMoves" || name == "bonusAskedMoves" || name == "bonus_moves_wand";
  }

  // A booster was chosen and waits for its cell.
  bool isHandler = false;
  int cancels = 0;
  int startBoostersUsed = 0;
};

}  // namespace vantrel::booster
