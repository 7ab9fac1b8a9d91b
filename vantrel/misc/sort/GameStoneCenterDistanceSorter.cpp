/*
 * Orders stones by the distance from their cell to center_, the shorter distance first.
 */
#include "vantrel/misc/sort/GameStoneCenterDistanceSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::misc::sort {

int GameStoneCenterDistanceSorter::compare(const std::shared_ptr<game::GameStone>& a,
                                           const std::shared_ptr<game::GameStone>& b) {
  // Both scratch points are overwritten on every call, so nothing carries over from one comparison
  // to the next.
  p1.setTo(static_cast<float>(a->posX()), static_cast<float>(a->posY()));
  p2.setTo(static_cast<float>(b->posX()), static_cast<float>(b->posY()));
  return SortOrder::ascending(foundation::geom::Point::distance(p1, center_),
                              foundation::geom::Point::distance(p2, center_));
}

}  // namespace vantrel::misc::sort
