#include "vantrel/graphics/wrapperAnimators/FallAnimator.h"

#include <cmath>

#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/graphics/StoneWrapper.h"

namespace vantrel::graphics::wrapperAnimators {

float FallAnimator::getFallDurationForStone(const game::GameStone& stone) {
  float speed = START_SPEED;
  // Past the top speed every step takes the same time, so stop counting.
  for (int i = 1; i < stone.spawnIteration && speed <= MAX_SPEED; ++i) speed += GRAVITY * (CELL_SIZE / speed);
  if (speed > MAX_SPEED) return CELL_SIZE / MAX_SPEED;
  return CELL_SIZE / speed;
}

void FallAnimator::initFall(StoneWrapper* wrapper, const std::vector<std::shared_ptr<game::PathItem>>& path,
                            float advanceTime) {
  _wrapper = wrapper;
  _steps.clear();
  _speed = START_SPEED;
  _totalTime = 0;
  _time = advanceTime > 0 ? advanceTime : 0;
  _teleportStep = -1;
  append(path);
}

void FallAnimator::continueFall(const std::vector<std::shared_ptr<game::PathItem>>& path) { append(path); }

void FallAnimator::append(const std::vector<std::shared_ptr<game::PathItem>>& path) {
  for (const auto& item : path) {
    if (!item) continue;
    Step step{item->x, item->y, item->visible, item->teleport, item->teleportInDirection,
              item->teleportOutDirection, item->posX, item->posY, _totalTime, 0};
    if (!_steps.empty()) {
      const Step& last = _steps.back();
      // A teleport jumps; it takes the time of one cell.
      const float cells = step.teleport ? 1.f : std::hypot(step.x - last.x, step.y - last.y) / CELL_SIZE;
      const float speed = _speed > MAX_SPEED ? MAX_SPEED : _speed;
      step.duration = cells * CELL_SIZE / speed;
      _speed += GRAVITY * (CELL_SIZE / speed) * cells;
      _totalTime += step.duration;
    }
    _steps.push_back(step);
  }
}

void FallAnimator::play() {
  if (playing()) return;
  joinClock();
  showAt(_time);
}

void FallAnimator::advanceTime(float time) {
  if (!playing()) return;
  _time += time;
  if (_time >= _totalTime) {
    finish();
    return;
  }
  showAt(_time);
}

void FallAnimator::showAt(float time) {
  if (!_wrapper || _steps.empty()) return;
  std::size_t i = 1;
  while (i < _steps.size() && _steps[i].start + _steps[i].duration <= time) ++i;
  if (i >= _steps.size()) {
    const Step& end = _steps.back();
    _wrapper->x(end.x);
    _wrapper->y(end.y);
    _wrapper->setVisibleEx(end.visible);
    return;
  }
  const Step& from = _steps[i - 1];
  const Step& to = _steps[i];
  const float p = to.duration > 0 ? (time - to.start) / to.duration : 1.f;
  if (_teleportStep >= 0 && static_cast<std::size_t>(_teleportStep) != i) {
    _wrapper->completeTeleportEffect();
    _teleportStep = -1;
  }
  if (to.teleport) {
    if (_teleportStep < 0) {
      game::PathItem target;
      target.x = to.x;
      target.y = to.y;
      target.teleportInDirection = to.teleportIn;
      target.teleportOutDirection = to.teleportOut;
      _wrapper->createFakeTeleportView(target, true);
      _teleportStep = static_cast<int>(i);
    }
    _wrapper->teleportEffect(p);
    return;
  }
  _wrapper->x(from.x + (to.x - from.x) * p);
  _wrapper->y(from.y + (to.y - from.y) * p);
  _wrapper->setVisibleEx(from.visible || to.visible);
}

void FallAnimator::finish() {
  if (inPool()) return;
  auto self = shared_from_this();
  stop();
  StoneWrapper* wrapper = _wrapper;
  _wrapper = nullptr;
  if (wrapper) {
    if (_teleportStep >= 0) wrapper->completeTeleportEffect();
    if (!_steps.empty()) {
      wrapper->x(_steps.back().x);
      wrapper->y(_steps.back().y);
      wrapper->setVisibleEx(_steps.back().visible);
    }
    wrapper->releaseAnimator(this);
  }
  _teleportStep = -1;
  toPool();
}

}  // namespace vantrel::graphics::wrapperAnimators
