/*
 * Orders stones by posY, then posX, both from high to low: (2, 5) comes before (9, 4), which comes
 * before (3, 4).
 */
#include "vantrel/misc/sort/GameStoneZSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::misc::sort {

int GameStoneZSorter::compare(const std::shared_ptr<game::GameStone>& a, const std::shared_ptr<game::GameStone>& b) {
  if (int byY = SortOrder::descending(a->posY(), b->posY())) return byY;
  return SortOrder::descending(a->posX(), b->posX());
}

}  // namespace vantrel::misc::sort
