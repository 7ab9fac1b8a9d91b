/*
 * Turns a list of path points into a timetable and moves a stone's view through it. initFall
 * copies the path and calcTotalTime gives the points their start times and durations; on each
 * clock pass advanceTime turns the elapsed time into a share of the total, from which processPoint
 * finds the present leg and places the view on it. At the end the view goes to a bounce or is
 * released, and finish puts it on the last point, clears the state and returns the animator to its
 * pool. initFall must come before play, because it supplies the view and the times.
 */
#include "vantrel/graphics/wrapperAnimators/FallAnimator.h"

#include <algorithm>

#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/wrapperAnimators/BounceAnimator.h"

namespace vantrel::graphics::wrapperAnimators {

namespace {
float sign(float v) { return v > 0 ? 1.f : (v < 0 ? -1.f : 0.f); }
}  // namespace

float FallAnimator::speedForIteration(int spawnIteration) {
  // Iteration 1 or lower skips the loop and keeps 350. Iteration 2 adds 600 * 64 / 350, about 110,
  // giving about 460.
  float speed = START_SPEED;
  // Past the top speed every cell takes the same time, so stop counting.
  for (int i = 1; i < spawnIteration && speed <= MAX_SPEED; ++i) speed += GRAVITY * (CELL_SIZE / speed);
  // The last step can pass the cap, so it is applied once more: iteration 11 gives about 966,
  // iteration 12 about 1005, which is returned as 1000.
  return speed > MAX_SPEED ? MAX_SPEED : speed;
}

float FallAnimator::getFallDurationForStone(const game::GameStone& stone) {
  // About 0.183 s at iteration 1 (64 / 350) and 0.064 s at top speed (64 / 1000). calcTotalTime
  // uses the same growth, so both must change together.
  return CELL_SIZE / speedForIteration(stone.spawnIteration);
}

float FallAnimator::sqrDistance(float x1, float y1, float x2, float y2) {
  return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

void FallAnimator::initFall(StoneWrapper* wrapper, const std::vector<std::shared_ptr<game::PathItem>>& path,
                            float advanceTime) {
  _progress = 0;
  _currentTime = advanceTime;
  _wrapper = wrapper;
  _speed = START_SPEED;
  _gravity = GRAVITY;
  _points.clear();
  _curPoint = -1;
  append(path);
  // A single point makes no leg, so the view's present place is put in front of it as the start.
  // The start takes the target's visibility, which keeps the view shown or hidden alike over the
  // whole leg.
  if (_points.size() == 1 && wrapper) {
    Point start;
    if (const auto& stone = wrapper->stone()) {
      start.posX = stone->posX();
      start.posY = stone->posY();
    }
    start.visible = _points.front().visible;
    start.x = wrapper->x();
    start.y = wrapper->y();
    _points.insert(_points.begin(), start);
  }
  // Must precede calcTotalTime, which takes its first leg's speed from _speed.
  if (wrapper && wrapper->stone()) _speed = speedForIteration(wrapper->stone()->spawnIteration);
  calcTotalTime();
  // Started late: shown where it is by now, not from its start until the
  // clock's next pass (one past its end ends on that pass).
  if (_currentTime > 0 && _currentTime < _totalTime) progress(_currentTime / _totalTime);
}

void FallAnimator::continueFall(const std::vector<std::shared_ptr<game::PathItem>>& path) {
  append(path);
  // _currentTime and _curPoint stay as they are, so the next pass goes on from the time already
  // played. The bounce is decided again from the new last leg.
  calcTotalTime();
}

void FallAnimator::append(const std::vector<std::shared_ptr<game::PathItem>>& path) {
  for (const auto& item : path) {
    if (!item) continue;
    Point point;
    point.posX = item->posX;
    point.posY = item->posY;
    point.x = item->x;
    point.y = item->y;
    point.alpha = item->alpha;
    point.visible = item->visible;
    point.fallThu = item->fallThu;
    point.teleport = item->teleport;
    point.teleportIn = item->teleportInDirection;
    point.teleportOut = item->teleportOutDirection;
    _points.push_back(point);
  }
}

void FallAnimator::calcTotalTime() {
  // From 350, two plain legs take 64 / 350 = 0.183 s and, at about 460, 0.139 s: 0.322 s in all.
  float v = _speed;
  float total = 0;
  const std::size_t n = _points.size();
  std::size_t i = 1;
  while (i < n) {
    Point& p = _points[i - 1];
    Point& q = _points[i];
    p.timeStart = total;
    const float t = CELL_SIZE / v;
    // q and e become the two edges of the gap and r the point after it. Without both e and r in
    // the list, q is timed by the branches below.
    if (q.fallThu && i + 2 < n) {
      // Half a cell to the near edge of the gap, across it at once, half a
      // cell out of the far edge: one cell's time in all.
      Point& e = _points[i + 1];
      Point& r = _points[i + 2];
      p.duration = t / 2;
      total += t / 2;
      q.timeStart = total;
      q.duration = 0;
      q.alpha = FALL_THRU_ALPHA;
      // The middle between two cell centres: for rows 2 and 3, 32 * (2 + 3 + 1) = 192, their
      // common border. It is worked out from the cell indexes rather than from x and y, so timing
      // the path again after continueFall gives the same place.
      q.x = 32.f * static_cast<float>(q.posX + p.posX + 1);
      q.y = 32.f * static_cast<float>(q.posY + p.posY + 1);
      e.timeStart = total;
      e.duration = t / 2;
      e.alpha = FALL_THRU_ALPHA;
      e.x = 32.f * static_cast<float>(e.posX + r.posX + 1);
      e.y = 32.f * static_cast<float>(e.posY + r.posY + 1);
      total += t / 2;
      r.timeStart = total;
      v = std::min(v + t * _gravity, MAX_SPEED);
      i += 3;
    } else if (q.teleport) {
      // Into the teleport's exit without time and without speeding up.
      p.duration = 0;
      // q starts at the same time as p, so the search in processPoint passes over p unless q is
      // the last point.
      ++i;
    } else {
      p.duration = t;
      total += t;
      v = std::min(v + t * _gravity, MAX_SPEED);
      ++i;
    }
  }
  _totalTime = total;
  _animateBounce = false;
  _bounceX = _bounceY = 0;
  if (n >= 2) {
    const Point& a = _points[n - 2];
    const Point& b = _points[n - 1];
    // The difference points from the end back to where the view came from. A last leg from y 96 to
    // y 160 gives sign(-64) * 8 = -8, so the bounce goes back up. A slanted leg has both
    // differences set and gets no bounce.
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    if (dx == 0 || dy == 0) {
      _animateBounce = true;
      _bounceX = sign(dx) * bounceHeight;
      _bounceY = sign(dy) * bounceHeight;
    }
  }
}

void FallAnimator::play() {
  if (playing()) return;
  joinClock();
}

void FallAnimator::progress(float value) {
  _progress = value;
  processPoint(value);
}

void FallAnimator::processPoint(float value) {
  if (!_wrapper || _points.size() < 2) return;
  const float elapsed = _totalTime * value;
  // Searches backwards for the latest leg that has started. Of legs with equal start times the
  // later one wins, which is how legs without duration are skipped.
  std::size_t i = _points.size() - 1;
  while (i > 1 && _points[i - 1].timeStart > elapsed) --i;
  const int targetIndex = static_cast<int>(i - 1);
  const Point& target = _points[i - 1];
  const Point& next = _points[i];
  // A leg without duration counts as done, which avoids dividing by zero and puts the view on its
  // far point.
  const float f = target.duration > 0 ? (elapsed - target.timeStart) / target.duration : 1.f;
  // Work done once on entering a leg. The teleport effect of the leg before is completed first, as
  // a new one may start right below.
  if (targetIndex != _curPoint) {
    _wrapper->alpha(target.alpha);
    if (_animateTeleport) {
      _wrapper->completeTeleportEffect();
      _animateTeleport = false;
    }
    if (target.teleport) {
      game::PathItem item;
      item.posX = target.posX;
      item.posY = target.posY;
      item.x = target.x;
      item.y = target.y;
      item.teleport = true;
      item.teleportInDirection = target.teleportIn;
      item.teleportOutDirection = target.teleportOut;
      _wrapper->createFakeTeleportView(item, true);
      _animateTeleport = true;
    }
    _wrapper->updateMirrored();
    _curPoint = targetIndex;
  }
  if (_animateTeleport) _wrapper->teleportEffect(f);
  _wrapper->x(target.x + f * (next.x - target.x));
  _wrapper->y(target.y + f * (next.y - target.y));
  if (next.alpha != target.alpha) _wrapper->alpha(target.alpha + f * (next.alpha - target.alpha));
  // On a moving leg the view shows if either end is visible; a leg between equal places leaves
  // visibility alone.
  if (next.x != target.x || next.y != target.y) _wrapper->setVisibleEx(target.visible || next.visible);
}

void FallAnimator::advanceTime(float time) {
  if (!playing()) return;
  _currentTime += time;
  // A path without duration, such as an empty one, counts as finished on the first pass.
  const float r = _totalTime > 0 ? _currentTime / _totalTime : 1.f;
  if (r < 1) {
    progress(r);
    return;
  }
  StoneWrapper* wrapper = _wrapper;
  if (_animateBounce && wrapper && !_points.empty()) {
    auto bounce = BounceAnimator::borrowObject();
    // The end point and offsets are handed over before the animators are swapped, because
    // finishing this fall clears _points.
    bounce->init(wrapper, _points.back().x, _points.back().y, _bounceX, _bounceY);
    // Finishes this fall, which puts the view on the last point.
    wrapper->currentAnimator(bounce);
    bounce->play();
  } else if (wrapper && wrapper->currentAnimator() == this) {
    wrapper->currentAnimator(nullptr);
  } else {
    // Reached without a view, or when the view has another current animator; the fall then ends
    // itself.
    finish();
  }
}

void FallAnimator::setBounceProgress(float value) {
  if (!_wrapper || _points.empty()) return;
  // The curve value scales the offset: 0.5 with _bounceY = -8 puts the view 4 above its last
  // point.
  const float k = BounceAnimator::curve(value);
  _wrapper->x(_points.back().x + k * _bounceX);
  _wrapper->y(_points.back().y + k * _bounceY);
}

void FallAnimator::finish() {
  // Keeps a second call from putting the same animator in the pool twice.
  if (inPool()) return;
  // Holds a reference while releaseAnimator runs, since the view may let go of its own; toPool
  // then stores another.
  auto self = shared_from_this();
  stop();
  StoneWrapper* wrapper = _wrapper;
  if (wrapper) {
    if (!_points.empty()) {
      const Point& end = _points.back();
      wrapper->x(end.x);
      wrapper->y(end.y);
      wrapper->alpha(end.alpha);
      wrapper->setVisibleEx(end.visible);
    }
    if (_animateTeleport) wrapper->completeTeleportEffect();
    wrapper->releaseAnimator(this);
  }
  // Clears the view and points before pooling, so an idle animator holds no pointer to a view. The
  // speed is left, as initFall sets it anew.
  reset();
  toPool();
}

void FallAnimator::reset() {
  _points.clear();
  _wrapper = nullptr;
  _curPoint = -1;
  _animateTeleport = false;
  _animateBounce = false;
  _progress = 0;
  _currentTime = 0;
  _totalTime = 0;
}

}  // namespace vantrel::graphics::wrapperAnimators
