#pragma once
#include <cstdint>
#include <memory>

#include "display/tween/core/Animation.h"

namespace tween {

class RepeatTween;

// A delayed call that its owner keeps and cancels itself. It waits on the
// root of time as a delayed call of the engine does, so it fires on the
// same step and in the same place among the root's children, but it has no
// settings object and no lookup entry (so no garbage pass and no lookup walk
// to cancel it), and it is started again once done.
class OwnedCall final : public core::Animation {
 public:
  OwnedCall(Token t, core::TweenCallback callback);
  ~OwnedCall() override;
  static std::shared_ptr<OwnedCall> create(core::TweenCallback callback);

  // Joins the root of time, due `delay` seconds after the root's time.
  void start(float delay);
  // Leaves the root unless done.
  void cancel();
  // cancel() and start(delay) in one, outside a clock step, for a call that
  // waits on the root: it moves to the end of the root with its new due
  // time, where the two would put it. False (nothing done) otherwise.
  bool restart(float delay);
  bool waiting() const { return timeline != nullptr; }
  // Whether a start may take it, its owner's count of it being `uses`: held
  // by the owner alone, or firing off the root and held besides only by
  // itself (its callback starting it again puts it where a fresh call
  // would go).
  bool free(long uses) const {
    return uses == 1 || (uses == 2 && _firing && timeline == nullptr && _listHold.get() == this);
  }

  void render(float time, bool suppressEvents, bool force) override;

 private:
  core::TweenCallback _call;
  bool _firing = false;
#ifdef M3_OWNED_CALL_CHECK
  // An engine delayed call started alongside, which must fire on the step
  // this one fires.
  std::shared_ptr<RepeatTween> _shadow;
  std::uint64_t _started = 0;
  std::uint64_t _firedStart = 0;
  float _firedFrame = -1;
  void _startShadow(float delay);
#endif
};

}  // namespace tween
