#pragma once
#include <map>
#include <memory>
#include <vector>

#include "foundation/geom/Point.h"
#include "foundation/memory/Recycler.h"

namespace lumen::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace lumen::display
namespace vantrel::game {
class PathItem;
}
namespace vantrel::graphics::layers {
class BaseCellLayer;
}

namespace vantrel::graphics::wrapperAnimators {

// Where a view that a conveyor, platform or swap block carries stood when
// the move began, and what the animator may do with it.
class ViewPoint : public foundation::geom::Point {
 public:
  ViewPoint(float x = 0, float y = 0, bool revert = false, bool rotate = false, bool changeVisible = true,
            bool visible = true)
      : foundation::geom::Point(x, y), revert(revert), rotate(rotate), changeVisible(changeVisible), visible(visible) {}

  // Offset inside the start cell (conveyor views).
  int dX = 0;
  int dY = 0;
  float dRotation = 0;
  bool revert;
  bool rotate;
  layers::BaseCellLayer* layer = nullptr;
  lumen::display::DisplayObjectContainer* parent = nullptr;
  int childIndex = 0;
  bool changeVisible;
  bool visible;
};

// A carried view, watched rather than owned: a view that is gone is skipped.
struct MovedView {
  std::weak_ptr<lumen::display::DisplayObject> view;
  ViewPoint point;
};
// Made for every carried cell of every move: the nodes are recycled.
using MovedViews =
    std::map<lumen::display::DisplayObject*, MovedView, std::less<lumen::display::DisplayObject*>,
             foundation::memory::RecyclingAllocator<std::pair<lumen::display::DisplayObject* const, MovedView>>>;
using MovedViewList = std::vector<MovedView, foundation::memory::RecyclingAllocator<MovedView>>;

// The straight legs of a move along path items: per leg its start's offset
// from the path's first cell centre and its vector, in board units. Steps
// that stay on a cell are skipped, and so is a step out of a portal item;
// with `redirectPortals` a step into a portal item becomes the leg from the
// portal's exit cell to the item after it (entering costs nothing), and the
// leg's index is noted with its portal item.
// Built for every carried cell of every move: its lists are recycled.
struct Segments {
  using PointList = std::vector<foundation::geom::Point, foundation::memory::RecyclingAllocator<foundation::geom::Point>>;
  PointList points;
  PointList resolutions;
  std::map<std::size_t, game::PathItem*, std::less<std::size_t>,
           foundation::memory::RecyclingAllocator<std::pair<const std::size_t, game::PathItem*>>>
      portals;

  void build(const std::vector<std::shared_ptr<game::PathItem>>& path, bool redirectPortals);
  std::size_t size() const { return resolutions.size(); }
  // The sum of the legs' lengths.
  double distance() const;
  // The leg at p of the whole move (p = 1 stays in the last one) and u,
  // the share of that leg; false without a leg.
  // Inline: the carried views' setters ask it every frame.
  bool at(double p, double nines, std::size_t& leg, double& u) const {
    const std::size_t n = resolutions.size();
    if (n == 0 || !(p >= 0)) return false;
    const double scaled = static_cast<double>(n) * p * nines;
    if (scaled >= static_cast<double>(n)) return false;
    leg = static_cast<std::size_t>(scaled);
    u = (p - static_cast<double>(leg) / static_cast<double>(n)) * static_cast<double>(n);
    return true;
  }
  // The length of the same legs, in units, without building them.
  static double length(const std::vector<std::shared_ptr<game::PathItem>>& path, bool redirectPortals);
  // distance() of the legs build would make, summed the same way, without
  // building them.
  static double distanceOf(const std::vector<std::shared_ptr<game::PathItem>>& path, bool redirectPortals);
};

}  // namespace vantrel::graphics::wrapperAnimators
