#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game::selector::cells {

// Real cells of one platform.
class PLATFORM_CELLS_WITH_ID : public ICellSelector {
 public:
  constexpr explicit PLATFORM_CELLS_WITH_ID(int id) : _id(id) {}
  bool check(GameCell* cell) override;

 private:
  int _id;
};

}  // namespace vantrel::game::selector::cells
