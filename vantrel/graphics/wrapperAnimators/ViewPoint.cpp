/*
 * Breaks a path of board cells into straight legs, or measures those legs without storing them.
 * build, distanceOf and length share one walk, so they agree on which steps count. build writes
 * points and resolutions in parallel, one entry per leg, and keys portals by the same index.
 */
#include "vantrel/graphics/wrapperAnimators/ViewPoint.h"

#include <cmath>

#include "vantrel/game/PathItem.h"

namespace vantrel::graphics::wrapperAnimators {

namespace {

// Cells are 64 units wide, so cell 3 has its centre at 224.
float centre(int cell) { return static_cast<float>(cell * 64 + 32); }

bool sameCell(const game::PathItem& a, const game::PathItem& b) { return a.posX == b.posX && a.posY == b.posY; }

// Walks the legs; `leg` gets (start, end, portal item or null).
template <class F>
void walk(const std::vector<std::shared_ptr<game::PathItem>>& path, bool redirectPortals, F&& leg) {
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const game::PathItem* a = path[i].get();
    const game::PathItem* b = path[i + 1].get();
    // A gap, a step that stays on its cell and a step out of a portal item make no leg.
    if (!a || !b || sameCell(*a, *b) || a->teleport) continue;
    if (redirectPortals && b->teleport) {
      // For a path A, portal P, C the step from A yields the leg P to C, and the later step from P
      // is skipped above, so the passage counts once. A portal item that ends the path yields
      // nothing.
      const game::PathItem* c = i + 2 < path.size() ? path[i + 2].get() : nullptr;
      if (c) leg(*b, *c, path[i + 1].get());
      continue;
    }
    leg(*a, *b, nullptr);
  }
}

}  // namespace

void Segments::build(const std::vector<std::shared_ptr<game::PathItem>>& path, bool redirectPortals) {
  // Cleared before the early return, so an empty path can't leave the previous legs behind.
  points.clear();
  resolutions.clear();
  portals.clear();
  if (path.empty() || !path.front()) return;
  const float sx = centre(path.front()->posX), sy = centre(path.front()->posY);
  walk(path, redirectPortals, [&](const game::PathItem& a, const game::PathItem& b, game::PathItem* portal) {
    // Taken before the leg is appended, so the current size is the index the new leg will get.
    if (portal) portals[resolutions.size()] = portal;
    points.emplace_back(centre(a.posX) - sx, centre(a.posY) - sy);
    resolutions.emplace_back(static_cast<float>((b.posX - a.posX) * 64), static_cast<float>((b.posY - a.posY) * 64));
  });
}

double Segments::distance() const {
  double sum = 0;
  for (const auto& r : resolutions) sum += r.length();
  return sum;
}

// Uses float points as build does, so the sum matches distance() rather than length(), which works
// in double and may differ in the last digits.
double Segments::distanceOf(const std::vector<std::shared_ptr<game::PathItem>>& path, bool redirectPortals) {
  double sum = 0;
  walk(path, redirectPortals, [&](const game::PathItem& a, const game::PathItem& b, game::PathItem*) {
    sum += foundation::geom::Point(static_cast<float>((b.posX - a.posX) * 64), static_cast<float>((b.posY - a.posY) * 64))
               .length();
  });
  return sum;
}

double Segments::length(const std::vector<std::shared_ptr<game::PathItem>>& path, bool redirectPortals) {
  double sum = 0;
  walk(path, redirectPortals, [&](const game::PathItem& a, const game::PathItem& b, game::PathItem*) {
    // A leg of 3 by 4 cells adds 64 * 5 = 320.
    sum += 64 * std::hypot(static_cast<double>(b.posX - a.posX), static_cast<double>(b.posY - a.posY));
  });
  return sum;
}

}  // namespace vantrel::graphics::wrapperAnimators
