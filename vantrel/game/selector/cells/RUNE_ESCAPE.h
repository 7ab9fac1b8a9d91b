/*
 * Declares a selector that passes cells by their rune exit flag alone.
 */
#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game::selector::cells {

// Rune exits.
class RUNE_ESCAPE : public ICellSelector {
 public:
  bool check(GameCell* cell) override;
};

}  // namespace vantrel::game::selector::cells
