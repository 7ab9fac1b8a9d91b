#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::misc::sort {

// Stones by what the horn would spend on their effect, dearest first;
// effects outside the cost table (plain stones too) come before all.
class GameStoneHornEffectSorter : public ISorter<std::shared_ptr<game::GameStone>> {
 public:
  int compare(const std::shared_ptr<game::GameStone>& a, const std::shared_ptr<game::GameStone>& b) override;

 private:
  static int costOf(const game::GameStone& stone);
  static constexpr int NO_COST = 2147483647;
};

}  // namespace vantrel::misc::sort
