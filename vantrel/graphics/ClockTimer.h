#pragma once
#include "display/animation/IAnimatable.h"
#include "foundation/Callback.h"

namespace lumen::animation {
class Juggler;
}

namespace vantrel::graphics {

// A call after some seconds of the display clock (the current juggler), made
// once and started again as often as needed: unlike a delayed call it costs
// nothing per use, so a view can time its explosion every move.
class ClockTimer : public lumen::animation::IAnimatable {
 public:
  explicit ClockTimer(foundation::Callback<void()> onEnd);
  ~ClockTimer() override;
  ClockTimer(const ClockTimer&) = delete;
  ClockTimer& operator=(const ClockTimer&) = delete;

  // Starts again from `seconds`; without a clock the call runs at once.
  void start(float seconds);
  void cancel();
  bool pending() const { return _juggler != nullptr; }
  void advanceTime(float time) override;

 private:
  foundation::Callback<void()> _onEnd;
  lumen::animation::Juggler* _juggler = nullptr;
  float _left = 0;
};

}  // namespace vantrel::graphics
