#include "vantrel/graphics/wrapperAnimators/StoneMoveAnimator.h"

#include <vector>

#include "display/animation/Juggler.h"
#include "foundation/errors/Error.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::graphics::wrapperAnimators {

namespace {
std::vector<std::shared_ptr<StoneMoveAnimator>>& pool() {
  static std::vector<std::shared_ptr<StoneMoveAnimator>> idle;
  return idle;
}

float eased(StoneMoveAnimator::Ease ease, float p) {
  return ease == StoneMoveAnimator::Ease::QUAD_OUT ? p * (2 - p) : p;
}
}  // namespace

std::shared_ptr<StoneMoveAnimator> StoneMoveAnimator::borrowObject() {
  auto& idle = pool();
  if (idle.empty()) return std::make_shared<StoneMoveAnimator>();
  auto animator = std::move(idle.back());
  idle.pop_back();
  animator->_inPool = false;
  return animator;
}

std::size_t StoneMoveAnimator::poolSize() { return pool().size(); }
void StoneMoveAnimator::resetPool() { pool().clear(); }

void StoneMoveAnimator::init(StoneWrapper* wrapper, const Pose& from) {
  _wrapper = wrapper;
  _from = from;
  _legCount = 0;
  _time = 0;
  _toDefaultLayer = false;
}

void StoneMoveAnimator::addLeg(const Pose& to, float duration, Ease ease) {
  if (_legCount == MAX_LEGS) throw foundation::errors::Error("StoneMoveAnimator: too many legs");
  _legs[static_cast<std::size_t>(_legCount++)] = Leg{to, duration > 0 ? duration : 0, ease};
}

float StoneMoveAnimator::totalTime() const {
  float total = 0;
  for (int i = 0; i < _legCount; ++i) total += _legs[static_cast<std::size_t>(i)].duration;
  return total;
}

const StoneMoveAnimator::Pose& StoneMoveAnimator::end() const {
  return _legCount ? _legs[static_cast<std::size_t>(_legCount - 1)].to : _from;
}

void StoneMoveAnimator::play() {
  if (_playing || !_wrapper) return;
  // The view's previous animator ends first; it must not end this one.
  _wrapper->currentAnimator(shared_from_this());
  if (totalTime() <= 0) {
    finish();
    return;
  }
  _playing = true;
  _juggler = lumen::animation::Juggler::current();
  if (_juggler) _juggler->add(this);
  showAt(0);
}

void StoneMoveAnimator::advanceTime(float time) {
  if (!_playing) return;
  _time += time;
  if (_time >= totalTime()) {
    finish();
    return;
  }
  showAt(_time);
}

void StoneMoveAnimator::show(const Pose& pose) {
  _wrapper->x(pose.x);
  _wrapper->y(pose.y);
  _wrapper->scaleX(pose.scale);
  _wrapper->scaleY(pose.scale);
  _wrapper->rotation(pose.rotation);
}

void StoneMoveAnimator::showAt(float time) {
  if (!_wrapper) return;
  Pose from = _from;
  for (int i = 0; i < _legCount; ++i) {
    const Leg& leg = _legs[static_cast<std::size_t>(i)];
    if (time < leg.duration) {
      const float p = eased(leg.ease, time / leg.duration);
      show(Pose{from.x + (leg.to.x - from.x) * p, from.y + (leg.to.y - from.y) * p,
                from.scale + (leg.to.scale - from.scale) * p, from.rotation + (leg.to.rotation - from.rotation) * p});
      return;
    }
    time -= leg.duration;
    from = leg.to;
  }
  show(from);
}

void StoneMoveAnimator::finish() {
  if (_inPool) return;
  auto self = shared_from_this();
  if (_playing) {
    if (_juggler) _juggler->remove(this);
    _juggler = nullptr;
    _playing = false;
  }
  StoneWrapper* wrapper = _wrapper;
  _wrapper = nullptr;
  if (wrapper) {
    _wrapper = wrapper;
    show(end());
    _wrapper = nullptr;
    wrapper->releaseAnimator(this);
    if (_toDefaultLayer && wrapper->layer()) wrapper->layer()->wrapperToDefault(wrapper);
  }
  _inPool = true;
  pool().push_back(std::move(self));
}

}  // namespace vantrel::graphics::wrapperAnimators
