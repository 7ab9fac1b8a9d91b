#include "vantrel/graphics/ClockTimer.h"

#include <utility>

#include "display/animation/Juggler.h"

namespace vantrel::graphics {

ClockTimer::ClockTimer(foundation::Callback<void()> onEnd) : _onEnd(std::move(onEnd)) {}

ClockTimer::~ClockTimer() { cancel(); }

void ClockTimer::start(float seconds) {
  _left = seconds;
  if (_juggler) return;
  _juggler = lumen::animation::Juggler::current();
  if (_juggler) {
    _juggler->add(this);
  } else if (_onEnd) {
    _onEnd();
  }
}

void ClockTimer::cancel() {
  if (!_juggler) return;
  _juggler->remove(this);
  _juggler = nullptr;
}

void ClockTimer::advanceTime(float time) {
  _left -= time;
  if (_left > 0) return;
  cancel();
  // The call may destroy this timer's owner: nothing of it is read after.
  if (_onEnd) _onEnd();
}

}  // namespace vantrel::graphics
