/*
 * Runs a view round a closed path by repeating its points three times, copying the middle turn's
 * bends to the outer turns, and starting on construction.
 */
#include "vantrel/graphics/wrapperAnimators/CicledAnimator.h"

namespace vantrel::graphics::wrapperAnimators {

CicledAnimator::CicledAnimator(lumen::display::DisplayObject* object, const WavePathData& data, double timePerPixel)
    : BezierAnimatableAnimator(object, data, timePerPixel, true) {
  start();
}
CicledAnimator::~CicledAnimator() = default;

BezierAnimator::Points CicledAnimator::getListPonts(const WavePathData& data) const {
  Points points;
  for (int turn = 0; turn < 3; ++turn)
    for (const auto& item : data.path) points.push_back(item.point);
  return points;
}

void CicledAnimator::afterSplines() {
  const std::size_t n = _data.path.size();
  if (n == 0 || _p1.size() < 2 * n) return;
  // Copying in place works because indices n to 2n - 1 map to themselves. With n = 4, segments 1
  // and 9 both take from 5.
  for (std::size_t i = 0; i < _p1.size(); ++i) {
    _p1[i] = _p1[n + i % n];
    _p2[i] = _p2[n + i % n];
  }
}

void CicledAnimator::advanceTime(float time) { BezierAnimatableAnimator::advanceTime(time); }

}  // namespace vantrel::graphics::wrapperAnimators
