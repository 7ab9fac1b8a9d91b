/*
 * Offsets a swap block's view from its starting position along the straight legs of the block's
 * path. The constructor records the start and builds the legs; a tween then drives the "progress"
 * property, and each new value is turned into a leg and a share of it. onComplete takes the view
 * back to its start only if the layer asked for that at construction.
 */
#include "vantrel/graphics/wrapperAnimators/SwapblockAnimator.h"

#include <cmath>

#include "display/tween/PropertyTable.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"
#include "vantrel/graphics/layers/SwapblockLayer.h"
#include "vantrel/graphics/layers/SwapblockView.h"

namespace vantrel::graphics::wrapperAnimators {

const foundation::geom::Point SwapblockAnimator::ZERO_POINT(0, 0);

namespace {
// A block without data gets a time of 0.
double speedTime(const game::core::controllers::swapblock::Swapblock& swapblock) {
  return swapblock.getData() ? swapblock.getData()->speedTime : 0;
}
}  // namespace

// The view's current position becomes the origin of the move, so construct this before anything
// moves the view. Without a block the animator has no legs and progress moves nothing; without a
// view the legs are still built, so getTime still works.
SwapblockAnimator::SwapblockAnimator(std::shared_ptr<Swapblock> swapblock, layers::SwapblockLayer* swapblockLayer,
                                     layers::CellsLayer* /*cellsLayer*/)
    : _swapblock(std::move(swapblock)) {
  if (!_swapblock) return;
  if (layers::SwapblockView* view = swapblockLayer ? swapblockLayer->getSwapblockView(_swapblock.get()) : nullptr)
    _views[view] = MovedView{view->sharedFromThis<lumen::display::DisplayObject>(),
                             ViewPoint(view->x(), view->y(), swapblockLayer->getRevert())};
  _segments.build(_swapblock->path, false);
}
SwapblockAnimator::~SwapblockAnimator() = default;

// Four straight cells are 256 units, whose root is 16; a speedTime of 50 then gives 16 * 50 / 1000
// = 0.8 seconds. Four times the length takes twice as long.
double SwapblockAnimator::getTotalTime(const Swapblock& swapblock) {
  return std::sqrt(Segments::length(swapblock.path, false)) * speedTime(swapblock) / 1000;
}

double SwapblockAnimator::getDistance() const { return _segments.distance(); }

double SwapblockAnimator::getTime() const {
  return _swapblock ? std::sqrt(getDistance()) * speedTime(*_swapblock) / 1000 : 0;
}

void SwapblockAnimator::progress(float value) {
  _progress = value;
  updateProgress(value);
}

void SwapblockAnimator::updateProgress(float p) {
  std::size_t i = 0;
  double u = 0;
  // Each leg takes an equal share of progress, whatever its length. The factor just below 1 keeps
  // p = 1 inside the last leg: with three legs 2.999997 selects leg 2, while u, computed without
  // the factor, comes to 1 and reaches the end. With no legs or a negative p the view stays where
  // it is.
  if (!_segments.at(p, 0.999999, i, u)) return;
  const float ox = _segments.points[i].x + static_cast<float>(u) * _segments.resolutions[i].x;
  const float oy = _segments.points[i].y + static_cast<float>(u) * _segments.resolutions[i].y;
  // The block's one view, while it lives: it is its own key, so no hold is
  // taken for two setters that cannot let it go.
  if (_views.empty()) return;
  auto& [view, moved] = *_views.begin();
  // The map key is a raw pointer that dangles once the view is gone, so this test must precede any
  // use of it.
  if (moved.view.expired()) return;
  view->x(moved.point.x + ox);
  view->y(moved.point.y + oy);
}

void SwapblockAnimator::onComplete() {
  for (auto& [raw, moved] : _views)
    if (moved.point.revert)
      if (auto view = moved.view.lock()) {
        view->x(moved.point.x);
        view->y(moved.point.y);
      }
}

TWEEN_PROPERTIES(SwapblockAnimator)
    .prop("progress", [](SwapblockAnimator& a) { return a.progress(); },
          [](SwapblockAnimator& a, float v) { a.progress(v); });

}  // namespace vantrel::graphics::wrapperAnimators
