#pragma once
#include <memory>

#include "foundation/geom/Point.h"
#include "foundation/misc/sort/ISorter.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::misc::sort {

// Stones nearest the given point first. The scratch points make one
// instance unusable by two sorts at once.
class GameStoneCenterDistanceSorter : public ISorter<std::shared_ptr<game::GameStone>> {
 public:
  explicit GameStoneCenterDistanceSorter(const foundation::geom::Point& center) : center_(center) {}
  int compare(const std::shared_ptr<game::GameStone>& a, const std::shared_ptr<game::GameStone>& b) override;

 private:
  foundation::geom::Point center_;
  foundation::geom::Point p1;
  foundation::geom::Point p2;
};

}  // namespace vantrel::misc::sort
