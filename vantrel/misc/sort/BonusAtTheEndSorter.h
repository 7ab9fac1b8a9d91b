#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"

namespace vantrel::game {
class GameCell;
}

namespace vantrel::misc::sort {

// Cells whose stone carries a bonus after the others.
class BonusAtTheEndSorter : public ISorter<std::shared_ptr<game::GameCell>> {
 public:
  int compare(const std::shared_ptr<game::GameCell>& a, const std::shared_ptr<game::GameCell>& b) override;

 private:
  static bool hasBonus(const game::GameCell& cell);
};

}  // namespace vantrel::misc::sort
