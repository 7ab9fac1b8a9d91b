#pragma once
#include <memory>

#include "foundation/geom/Point.h"
#include "foundation/misc/sort/ISorter.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::misc::sort {

// Stones nearest the given cell first. The scratch points make one
// instance unusable by two sorts at once.
class GameStoneDistanceSorter : public ISorter<std::shared_ptr<game::GameStone>> {
 public:
  GameStoneDistanceSorter(int posX, int posY) : position_(static_cast<float>(posX), static_cast<float>(posY)) {}
  int compare(const std::shared_ptr<game::GameStone>& a, const std::shared_ptr<game::GameStone>& b) override;

 private:
  foundation::geom::Point position_;
  foundation::geom::Point p1;
  foundation::geom::Point p2;
};

}  // namespace vantrel::misc::sort
