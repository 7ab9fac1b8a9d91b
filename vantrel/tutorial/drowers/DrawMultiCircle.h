#pragma once
#include <memory>
#include <vector>

#include "foundation/geom/Point.h"
#include "foundation/geom/Rectangle.h"
#include "vantrel/misc/sort/BlockerDataSorter.h"
#include "vantrel/tutorial/blockerData/CircleBlockerData.h"
#include "vantrel/tutorial/drowers/DrawCircle.h"

namespace vantrel::tutorial::drowers {

// Two round holes, the screen dimmed around both.
class DrawMultiCircle : public DrowerBase {
 public:
  using List = std::vector<std::shared_ptr<blockerData::CircleBlockerData>>;
  static misc::sort::BlockerDataSorter sorter;

  explicit DrawMultiCircle(List list);
  // Draws only a list of exactly two circles; any other is logged and left
  // undrawn, since the bands cut for more holes would cover each other.
  void render() override;
  virtual void addHoleSectors(blockerData::CircleBlockerData& data, const foundation::geom::Point& p, float r);

  const std::vector<foundation::geom::Rectangle>& rects() const { return _rects; }

 private:
  List _list;
  std::vector<foundation::geom::Rectangle> _rects;
  CircleSectors _holeSector;
};

}  // namespace vantrel::tutorial::drowers
