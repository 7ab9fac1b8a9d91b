#pragma once

#include <array>
#include <memory>

#include "foundation/Callback.h"
#include "vantrel/graphics/wrapperAnimators/PooledAnimator.h"

namespace vantrel::graphics {
class StoneWrapper;
}

namespace vantrel::graphics::wrapperAnimators {

// Slides a stone's view in one or two legs on the display clock: the swaps
// (there, and back for a swap that makes nothing), the nudge of a blocked
// swap, the shuffle's way home. Each leg may also scale and turn the view.
// Animators are pooled: borrowObject takes one, the end gives it back.
class StoneMoveAnimator : public PooledAnimator<StoneMoveAnimator> {
 public:
  enum class Ease { LINEAR, QUAD_OUT };
  struct Pose {
    float x = 0, y = 0, scale = 1, rotation = 0;
  };
  static constexpr int MAX_LEGS = 2;

  // Starts from `from`; legs are added in order.
  void init(StoneWrapper* wrapper, const Pose& from);
  void addLeg(const Pose& to, float duration, Ease ease);
  // At the end the view goes back into its default sub-layer.
  void toDefaultLayerAtEnd() { _toDefaultLayer = true; }
  // Called once the view is where the move ends (also when the move is cut
  // short, which puts it there).
  void onComplete(foundation::Callback<void()> callback) { _onComplete = std::move(callback); }
  // A plain function called when the second leg starts (a sound): no
  // closure, so a warm animator still allocates nothing.
  void atSecondLeg(void (*hook)()) { _atSecondLeg = hook; }
  // Makes itself the view's current animator (finishing the one before) and
  // joins the display clock; legs of no length end at once.
  void play();

  float totalTime() const;
  float time() const { return _time; }
  StoneWrapper* wrapper() const { return _wrapper; }
  // Where the view ends.
  const Pose& end() const;

  void advanceTime(float time) override;
  // Leaves the view where the last leg ends.
  void finish() override;

 private:
  struct Leg {
    Pose to;
    float duration;
    Ease ease;
  };
  void show(const Pose& pose);
  void showAt(float time);

  StoneWrapper* _wrapper = nullptr;
  Pose _from;
  std::array<Leg, MAX_LEGS> _legs{};
  int _legCount = 0;
  float _time = 0;
  bool _toDefaultLayer = false;
  foundation::Callback<void()> _onComplete;
  void (*_atSecondLeg)() = nullptr;
};

}  // namespace vantrel::graphics::wrapperAnimators
