/*
 * Moves a cell's views along a route of cells as progress runs from 0 to 1. The constructor
 * records where the views stand and cuts the route into legs; processPoint finds the leg for a
 * progress value and sets recorded position plus offset, so no error adds up from frame to frame.
 * onComplete restores visibility, and position where the layer asks for it. Views are keyed by raw
 * pointer beside a weak reference, which is checked before the pointer is used for moving or
 * restoring. holdStoneView is a separate call, for after a shared pointer owns the animator.
 */
#include "vantrel/graphics/wrapperAnimators/CellAnimator.h"

#include <cmath>

#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/tween/PropertyTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/FieldItemsVisibilityController.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"
#include "vantrel/graphics/layers/BaseCellLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::wrapperAnimators {

const foundation::geom::Point CellAnimator::ZERO_POINT(0, 0);

namespace {
float centre(int cell) { return static_cast<float>(cell * 64 + 32); }
}  // namespace

CellAnimator::CellAnimator(game::GameCell* cell, const Route& move, float inTheta, layers::CellsLayer* /*cellsLayer*/,
                           layers::StoneLayer* stoneLayer, const std::vector<layers::BaseCellLayer*>& layers,
                           FieldItemsVisibilityController* visibilityController)
    : _visibilityController(visibilityController),
      _inTheta(inTheta),
      _onPutToPool(this, &CellAnimator::putToPoolViewHandler) {
  if (_visibilityController) _visibilityRef = _visibilityController->sharedFromThis<foundation::Object>();
  // Without a start there are no legs, and processPoint then returns at once.
  if (move.empty() || !move.front()) return;
  _start = game::data::Position(move.front()->x, move.front()->y);
  const float sx = centre(_start.x), sy = centre(_start.y);
  for (layers::BaseCellLayer* layer : layers) {
    if (!layer) continue;
    if (lumen::display::DisplayObject* view = layer->getView(_start.x, _start.y)) {
      ViewPoint point(view->x(), view->y(), layer->getRevert(), layer->getRotate(), layer->changeVisible(),
                      view->visible());
      point.dRotation = view->rotation();
      record(view, point);
    }
    const layers::BaseCellLayer::EffectList* effects = cell ? layer->getListView(cell) : nullptr;
    if (!effects) continue;
    const layers::BaseCellLayer::EffectList entries = *effects;
    for (const layers::EffectData& entry : entries) {
      if (!entry.view) continue;
      // An effect may go back to its pool during the move; the event takes it out of _views, so
      // this animator no longer moves it.
      entry.view->addEventListener(pools::EffectAnimation::PUT_TO_POOL, _onPutToPool);
      _watched.push_back(entry.view);
      record(entry.view.get(), ViewPoint(entry.view->x(), entry.view->y(), layer->getRevert(), false,
                                         layer->changeVisible(), entry.view->visible()));
    }
  }
  if (StoneWrapper* wrapper = cell && cell->getStone() && stoneLayer ? stoneLayer->getStoneWrapper(cell->getStone().get())
                                                                     : nullptr) {
    wrapper->currentAnimator(nullptr);
    _wrapper = wrapper->sharedFromThis<StoneWrapper>();
    // The stone is recorded at the centre of its start cell, not where it is drawn at the moment,
    // and with revert off, so it stays at the route's end.
    record(wrapper, ViewPoint(sx, sy, false, false, true, wrapper->visible()));
    for (const auto& [key, overlay] : wrapper->getBlockers())
      if (overlay) record(overlay.get(), ViewPoint(overlay->x(), overlay->y(), false, false, true, overlay->visible()));
  }
  for (std::size_t i = 0; i + 1 < move.size(); ++i) {
    const game::data::Position* a = move[i].get();
    const game::data::Position* b = move[i + 1].get();
    // Steps that stay on one cell make no leg, so they take no share of the progress. The route
    // (2,3), (4,3), (4,4) gives the starts (0,0) and (128,0) with the legs (128,0) and (0,64).
    if (!a || !b || (a->x == b->x && a->y == b->y)) continue;
    _points.emplace_back(centre(a->x) - sx, centre(a->y) - sy);
    _resolutions.emplace_back(static_cast<float>((b->x - a->x) * 64), static_cast<float>((b->y - a->y) * 64));
  }
}

// An animator dropped before onComplete still has its listener on the effect views.
CellAnimator::~CellAnimator() { unwatch(); }

void CellAnimator::record(lumen::display::DisplayObject* view, const ViewPoint& point) {
  _views[view] = MovedView{view->sharedFromThis<lumen::display::DisplayObject>(), point};
}

double CellAnimator::getTempDistance(const Route& move) {
  double sum = 0;
  for (std::size_t i = 0; i + 1 < move.size(); ++i) {
    const game::data::Position* a = move[i].get();
    const game::data::Position* b = move[i + 1].get();
    // The same steps are skipped as in the constructor, so this measures the legs an animator
    // would walk without making one.
    if (!a || !b || (a->x == b->x && a->y == b->y)) continue;
    sum += 64 * std::hypot(static_cast<double>(b->x - a->x), static_cast<double>(b->y - a->y));
  }
  return sum;
}

double CellAnimator::getDistance() const {
  double sum = 0;
  for (const auto& r : _resolutions) sum += r.length();
  return sum;
}

void CellAnimator::progress(double value) {
  _progress = value;
  processPoint(value);
}

void CellAnimator::processPoint(double p) {
  // Legs share the progress equally, whatever their lengths. The test below also turns away a NaN,
  // for which p >= 0 is false.
  const std::size_t n = _resolutions.size();
  // No view to carry (every one gone, or none where the cell stood): the
  // walk below would touch nothing.
  if (n == 0 || !(p >= 0) || _views.empty()) return;
  if (_visibilityController && _visibilityRef.expired()) return;
  // The factor keeps p = 1 inside the last leg: with two legs it gives 1.99998, so i = 1 and not
  // 2, which would be past the end.
  const double scaled = static_cast<double>(n) * p * 0.99999;
  if (scaled >= static_cast<double>(n)) return;
  const auto i = static_cast<std::size_t>(scaled);
  // Taken from p itself and not from the scaled value, so a leg ends exactly: two legs and p = 1
  // give (1 - 0.5) * 2 = 1.
  const double u = (p - static_cast<double>(i) / static_cast<double>(n)) * static_cast<double>(n);
  const float ox = _points[i].x + static_cast<float>(u) * _resolutions[i].x;
  const float oy = _points[i].y + static_cast<float>(u) * _resolutions[i].y;
  // Rounds the offset to the nearest cell: 31 units still count as the start column and 32 as the
  // next. floor keeps this right for moves to the left, where a plain cast would round towards
  // zero.
  const int cx = _start.x + static_cast<int>(std::floor(ox / 64 + 0.5f));
  const int cy = _start.y + static_cast<int>(std::floor(oy / 64 + 0.5f));
  const bool visible = !_visibilityController || _visibilityController->visiblePosition(cx, cy);
  for (auto& [view, moved] : _views) {
    // A view that lives is its key: no hold is taken for the setters.
    if (moved.view.expired()) continue;
    view->x(moved.point.x + ox);
    view->y(moved.point.y + oy);
    if (moved.point.rotate) view->rotation(moved.point.dRotation + static_cast<float>(u) * _inTheta);
    if (moved.point.changeVisible && view->visible() != visible) view->visible(visible);
  }
}

void CellAnimator::holdStoneView() {
  if (auto wrapper = _wrapper.lock()) wrapper->currentAnimator(sharedFromThis<CellAnimator>());
}

void CellAnimator::onComplete() {
  // The listeners go first, so a view sent to its pool from here on no longer calls back.
  unwatch();
  if (auto wrapper = _wrapper.lock()) wrapper->releaseAnimator(this);
  for (auto& [view, moved] : _views) {
    // A view that lives is its key: no hold is taken for the setters.
    if (moved.view.expired()) continue;
    if (moved.point.changeVisible && view->visible() != moved.point.visible) view->visible(moved.point.visible);
    // Views without revert stay where the route's last progress left them.
    if (moved.point.revert) {
      view->x(moved.point.x);
      view->y(moved.point.y);
    }
  }
}

void CellAnimator::putToPoolViewHandler(lumen::events::Event* event) {
  auto* view = event ? dynamic_cast<lumen::display::DisplayObject*>(event->currentTarget()) : nullptr;
  if (!view) return;
  view->removeEventListener(pools::EffectAnimation::PUT_TO_POOL, _onPutToPool);
  // Once erased, the view is neither moved by processPoint nor restored by onComplete.
  _views.erase(view);
}

void CellAnimator::unwatch() {
  for (const auto& weak : _watched)
    if (auto view = weak.lock()) view->removeEventListener(pools::EffectAnimation::PUT_TO_POOL, _onPutToPool);
  _watched.clear();
}

// Lets a tween drive progress by name; the value passes as a float although it is kept as a
// double.
TWEEN_PROPERTIES(CellAnimator)
    .prop("progress", [](CellAnimator& a) { return static_cast<float>(a.progress()); },
          [](CellAnimator& a, float v) { a.progress(v); });

}  // namespace vantrel::graphics::wrapperAnimators
