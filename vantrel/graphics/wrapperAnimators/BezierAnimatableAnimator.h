#pragma once
#include "display/animation/IAnimatable.h"
#include "vantrel/graphics/layers/wave/WavePathData.h"
#include "vantrel/graphics/wrapperAnimators/BezierAnimator.h"

namespace vantrel::graphics::wrapperAnimators {

// Moves a decoration endlessly along the spline through a wave path, by
// the frame clock: one pass takes the path's length times timePerPixel,
// and the object starts `index` / (path items) of the way through it.
// Nothing builds wave paths yet; a wave layer would register these with
// the juggler.
class BezierAnimatableAnimator : public BezierAnimator, public lumen::animation::IAnimatable {
 public:
  using WavePathData = layers::wave::WavePathData;

  BezierAnimatableAnimator(lumen::display::DisplayObject* object, const WavePathData& data, double timePerPixel);
  ~BezierAnimatableAnimator() override;

  void advanceTime(float time) override;
  // The share of the current pass at time t.
  virtual float getProgress(double time) const;
  virtual Points getListPonts(const WavePathData& data) const;
  virtual double getStartTime() const;

  double totalTime() const { return _totalTime; }
  double currentTime() const { return _currentTime; }

 protected:
  // For subclasses, which call start() once they are built.
  BezierAnimatableAnimator(lumen::display::DisplayObject* object, const WavePathData& data, double timePerPixel,
                           bool deferStart);
  void start();
  // Between the spline's build and the first placing.
  virtual void afterSplines() {}

  double _totalTime = 0;
  double _currentTime = 0;
  WavePathData _data;
  double _timePerPixel;
};

}  // namespace vantrel::graphics::wrapperAnimators
