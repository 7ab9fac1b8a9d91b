#pragma once
#include <vector>

#include "foundation/geom/Point.h"

namespace vantrel::game {
class Direction;
class GameCell;
}  // namespace vantrel::game

namespace vantrel::graphics::layers::wave {

// One point of a wave path: its cell, its place in board units and the
// portals there, if any.
struct WavePathItem {
  WavePathItem(game::GameCell* cell, foundation::geom::Point point, const game::Direction* portalOut = nullptr,
               const game::Direction* portalIn = nullptr)
      : cell(cell), point(point), portalOut(portalOut), portalIn(portalIn) {}
  game::GameCell* cell;
  foundation::geom::Point point;
  const game::Direction* portalOut;
  const game::Direction* portalIn;
};

// The path a wave animator moves an object along: the object's place among
// the path's objects, the points in order, and whether the path loops.
struct WavePathData {
  WavePathData(int index, std::vector<WavePathItem> path, bool cycled)
      : index(index), path(std::move(path)), cycled(cycled) {}
  int index;
  std::vector<WavePathItem> path;
  bool cycled;
};

}  // namespace vantrel::graphics::layers::wave
