#pragma once
#include "vantrel/graphics/wrapperAnimators/PooledAnimator.h"

namespace vantrel::graphics {
class StoneWrapper;
}

namespace vantrel::graphics::wrapperAnimators {

// The settle after a straight fall: the view rises by the offset and comes
// back to rest, on the display clock. Pooled like the fall.
class BounceAnimator : public PooledAnimator<BounceAnimator> {
 public:
  static constexpr float bounceHeight = 8;
  static constexpr float bounceTime = bounceHeight / 64 * 1.5f;

  void init(StoneWrapper* wrapper, float finalPointX, float finalPointY, float bounceX, float bounceY);
  void play();
  float totalTime() const { return _totalTime; }
  StoneWrapper* getWrapper() const { return _wrapper; }
  // The offset share at progress p: 0 at both ends, 1 in the middle.
  static float curve(float p);

  float progress() const { return _progress; }
  void progress(float value);
  void advanceTime(float time) override;
  void finish() override;

 private:
  void reset();

  StoneWrapper* _wrapper = nullptr;
  float _progress = 0;
  float _currentTime = 0;
  float _totalTime = bounceTime;
  float _finalPointX = 0, _finalPointY = 0;
  float _bounceX = 0, _bounceY = 0;
};

}  // namespace vantrel::graphics::wrapperAnimators
