#include "vantrel/game/selector/ALL_RADIUS_GOAL.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

namespace vantrel::game::selector {

bool ALL_RADIUS_GOAL::withinRadius(int dx, int dy) const {
  const double x = dx;
  const double y = dy;
  // Compared in single precision, as the distance is kept.
  const float distance = static_cast<float>(std::sqrt(x * x + y * y));
  return distance <= static_cast<float>(_radius);
}

void ALL_RADIUS_GOAL::takeReach() {
  _reachStale = false;
  if (_offsetsRadius != _radius) {
    _offsetsRadius = _radius;
    _offsets.clear();
    for (int dx = -_radius; dx <= _radius; ++dx)
      for (int dy = -_radius; dy <= _radius; ++dy)
        if (withinRadius(dx, dy)) _offsets.emplace_back(dx, dy);
  }
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
  for (const auto& stone : given()) {
    if (!stone) continue;
    x0 = std::min(x0, stone->posX());
    y0 = std::min(y0, stone->posY());
    x1 = std::max(x1, stone->posX());
    y1 = std::max(y1, stone->posY());
  }
  _reach.clear();
  _direct = false;
  if (x0 > x1 || _radius < 0) {
    _boxW = _boxH = 0;
    return;
  }
  _boxX = x0 - _radius;
  _boxY = y0 - _radius;
  _boxW = x1 - x0 + 2 * _radius + 1;
  _boxH = y1 - y0 + 2 * _radius + 1;
  // A box far larger than any board (a huge radius, stones far apart): ask
  // the distance of each place instead.
  _direct = static_cast<long long>(_boxW) * _boxH > MAX_BOX;
  if (_direct) return;
  _reach.assign(static_cast<std::size_t>(_boxW) * static_cast<std::size_t>(_boxH), 0);
  for (const auto& stone : given()) {
    if (!stone) continue;
    for (const auto& [dx, dy] : _offsets) {
      const int x = stone->posX() + dx - _boxX;
      const int y = stone->posY() + dy - _boxY;
      _reach[static_cast<std::size_t>(y) * static_cast<std::size_t>(_boxW) + static_cast<std::size_t>(x)] = 1;
    }
  }
}

bool ALL_RADIUS_GOAL::inReach(int x, int y) const {
  if (_direct) {
    for (const auto& stone : given())
      if (stone && withinRadius(x - stone->posX(), y - stone->posY())) return true;
    return false;
  }
  // Unsigned compares also turn away places left of or above the box.
  const unsigned rx = static_cast<unsigned>(x - _boxX);
  const unsigned ry = static_cast<unsigned>(y - _boxY);
  if (rx >= static_cast<unsigned>(_boxW) || ry >= static_cast<unsigned>(_boxH)) return false;
  return _reach[ry * static_cast<std::size_t>(_boxW) + rx] != 0;
}

bool ALL_RADIUS_GOAL::acceptedBox(int& x0, int& y0, int& x1, int& y1) {
  if (_reachStale) takeReach();
  if (_direct) return false;
  x0 = _boxX;
  y0 = _boxY;
  // Without goals nothing is accepted: an empty box.
  x1 = _goalUtils ? _boxX + _boxW : _boxX;
  y1 = _goalUtils ? _boxY + _boxH : _boxY;
  return true;
}

bool ALL_RADIUS_GOAL::check(GameCell* cell, GameStone* stone) {
  if (!cell || !stone || !_goalUtils) return false;
  if (_reachStale) takeReach();
  const bool reached = inReach(cell->posX(), cell->posY());
#ifdef M3_TALLY_CHECK
  // The test build asks every given stone, as the places would without the box.
  bool near = false;
  for (const auto& g : given())
    if (g && withinRadius(cell->posX() - g->posX(), cell->posY() - g->posY())) near = true;
  if (near != reached) {
    std::fprintf(stderr, "radius reach out of step at (%d, %d)\n", cell->posX(), cell->posY());
    std::abort();
  }
#endif
  return reached && _goalUtils->checkStone(stone);
}

}  // namespace vantrel::game::selector
