#pragma once
#include "vantrel/graphics/wrapperAnimators/BezierAnimatableAnimator.h"

namespace vantrel::graphics::wrapperAnimators {

// Round a closed wave path: the spline runs through the path three times,
// every segment bent like the middle turn's, so the loop has no corner
// where it closes. One pass is nearly three turns.
class CicledAnimator : public BezierAnimatableAnimator {
 public:
  CicledAnimator(lumen::display::DisplayObject* object, const WavePathData& data, double timePerPixel);
  ~CicledAnimator() override;

  void advanceTime(float time) override;
  Points getListPonts(const WavePathData& data) const override;

 protected:
  void afterSplines() override;
};

}  // namespace vantrel::graphics::wrapperAnimators
