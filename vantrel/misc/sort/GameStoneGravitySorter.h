#pragma once
#include <memory>
#include <unordered_map>

#include "foundation/misc/IRandomSource.h"
#include "foundation/misc/sort/ISorter.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::misc::sort {

// Stones by the value the given map holds for them (0 when it holds
// none); ties drawn from the level's random stream.
class GameStoneGravitySorter : public ISorter<std::shared_ptr<game::GameStone>> {
 public:
  using PriorityMap = std::unordered_map<const game::GameStone*, int>;

  GameStoneGravitySorter(PriorityMap priorityStones, IRandomSource* random)
      : priorityStones_(std::move(priorityStones)), random_(random) {}
  int compare(const std::shared_ptr<game::GameStone>& a, const std::shared_ptr<game::GameStone>& b) override;

 private:
  int valueOf(const game::GameStone* stone) const;

  PriorityMap priorityStones_;
  IRandomSource* random_;
};

}  // namespace vantrel::misc::sort
