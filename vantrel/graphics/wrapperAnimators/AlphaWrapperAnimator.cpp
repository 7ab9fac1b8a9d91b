/*
 * Turns one tweened number into alphas for many views, through progress() and then processPoint().
 * Each value is computed from the recorded start, not from the current alpha, so steps do not add
 * up errors.
 */
#include "vantrel/graphics/wrapperAnimators/AlphaWrapperAnimator.h"

#include "display/tween/PropertyTable.h"
#include "vantrel/graphics/StoneWrapper.h"

namespace vantrel::graphics::wrapperAnimators {

AlphaWrapperAnimator::AlphaWrapperAnimator(std::vector<AlphaWrapper> views) : _views(std::move(views)) {}
AlphaWrapperAnimator::~AlphaWrapperAnimator() = default;

void AlphaWrapperAnimator::progress(double value) {
  _progress = value;
  processPoint(value);
}

void AlphaWrapperAnimator::processPoint(double value) {
  // From 1 with a difference of -0.8, a progress of 0.5 gives 0.6. Views already gone are skipped.
  for (const AlphaWrapper& view : _views)
    if (StoneWrapper* wrapper = view.wrapper())
      wrapper->alpha(static_cast<float>(view.alphaFrom() + view.alphaDiff() * value));
}

TWEEN_PROPERTIES(AlphaWrapperAnimator)
    .prop("progress", [](AlphaWrapperAnimator& a) { return static_cast<float>(a.progress()); },
          [](AlphaWrapperAnimator& a, float v) { a.progress(v); });

}  // namespace vantrel::graphics::wrapperAnimators
