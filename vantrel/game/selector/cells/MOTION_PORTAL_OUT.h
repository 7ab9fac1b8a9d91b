#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game::selector::cells {

// Motion portal exits of one id.
class MOTION_PORTAL_OUT : public ICellSelector {
 public:
  constexpr explicit MOTION_PORTAL_OUT(int id = 0) : _id(id) {}
  bool check(GameCell* cell) override;

 private:
  int _id;
};

}  // namespace vantrel::game::selector::cells
