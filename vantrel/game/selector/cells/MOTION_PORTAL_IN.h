#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game::selector::cells {

// Motion portal entries of one id.
class MOTION_PORTAL_IN : public ICellSelector {
 public:
  constexpr explicit MOTION_PORTAL_IN(int id = 0) : _id(id) {}
  bool check(GameCell* cell) override;

 private:
  int _id;
};

}  // namespace vantrel::game::selector::cells
