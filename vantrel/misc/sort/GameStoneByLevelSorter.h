/*
 * Declares a stateless comparator for stones, with the direction fixed in its code instead of
 * chosen at construction.
 */
#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::misc::sort {

// Stones by their stored level.
class GameStoneByLevelSorter : public ISorter<std::shared_ptr<game::GameStone>> {
 public:
  int compare(const std::shared_ptr<game::GameStone>& a, const std::shared_ptr<game::GameStone>& b) override;
};

}  // namespace vantrel::misc::sort
