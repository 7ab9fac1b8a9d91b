/*
 * Moves an object along a path from an exit portal to an entry portal, over and over, and cuts its
 * picture near both ends. The first and last path items give the portals, and a square is laid
 * about each when the animator is made. After the base class has placed the object, advanceTime
 * tests its position against these squares and picks the clip rectangle, or removes it in between.
 */
#include "vantrel/graphics/wrapperAnimators/LinearAnimator.h"

#include <cmath>

#include "display/display/Sprite.h"
#include "vantrel/game/Direction.h"

namespace vantrel::graphics::wrapperAnimators {

foundation::geom::Point LinearAnimator::HELPER_POIINT1;
foundation::geom::Point LinearAnimator::HELPER_POIINT2;

namespace {
// An empty path gives an item at (0, 0), so front and back are not called on an empty list.
layers::wave::WavePathItem endOf(const layers::wave::WavePathData& data, bool last) {
  if (data.path.empty()) return layers::wave::WavePathItem(nullptr, foundation::geom::Point(0, 0));
  return last ? data.path.back() : data.path.front();
}
}  // namespace

// The squares are built from _out and _in, so those members must stay declared before them.
// portalRect is virtual, but a call from this constructor runs the version here, not a subclass's
// override.
LinearAnimator::LinearAnimator(lumen::display::DisplayObject* object, const WavePathData& data, double timePerPixel)
    : BezierAnimatableAnimator(object, data, timePerPixel, true),
      _view(dynamic_cast<lumen::display::Sprite*>(object)),
      _out(endOf(data, false)),
      _in(endOf(data, true)),
      _rectOut(portalRect(_out.point)),
      _rectIn(portalRect(_in.point)) {
  start();
}
LinearAnimator::~LinearAnimator() = default;

foundation::geom::Rectangle LinearAnimator::portalRect(const foundation::geom::Point& point) const {
  // With R_PORTAL at 40, a portal at (100, 100) gets the square from 60 to 140 on both axes.
  return foundation::geom::Rectangle(point.x - static_cast<float>(R_PORTAL), point.y - static_cast<float>(R_PORTAL),
                                     static_cast<float>(2 * R_PORTAL), static_cast<float>(2 * R_PORTAL));
}

void LinearAnimator::advanceTime(float time) {
  if (!(_totalTime > 0)) return;
  _currentTime += time;
  // A pass that wraps starts again at the exit, not at the time left over.
  if (getProgress(_currentTime) < progress()) _currentTime = 0;
  progress(getProgress(_currentTime));
  // An object that is not a Sprite still moves but is not clipped.
  if (!_view) return;
  const float x = _view->x(), y = _view->y();
  // Where the two squares overlap, the exit's clip wins.
  if (_rectOut.contains(x, y))
    _view->clipRect(getClipRectOut());
  else if (_rectIn.contains(x, y))
    _view->clipRect(getClipRectIn());
  else
    _view->clipRect(std::nullopt);
}

const foundation::geom::Rectangle& LinearAnimator::getClipRectOut() {
  const int ox = _out.portalOut ? _out.portalOut->x() : 0;
  const int oy = _out.portalOut ? _out.portalOut->y() : 0;
  // The distance d is measured from a point one cell away from the exit, against the portalOut
  // direction, or from the exit itself without a direction.
  HELPER_POIINT1.setTo(_out.point.x - 64.0f * static_cast<float>(ox), _out.point.y - 64.0f * static_cast<float>(oy));
  HELPER_POIINT2.setTo(_view ? _view->x() : 0, _view ? _view->y() : 0);
  const auto d = static_cast<float>(std::hypot(HELPER_POIINT2.x - HELPER_POIINT1.x, HELPER_POIINT2.y - HELPER_POIINT1.y));
  // The right edge stays at 32 while the left one follows d: d = 64 leaves a strip 8 wide (24 to
  // 32), d = 24 one 48 wide (-16 to 32).
  _rect = foundation::geom::Rectangle(d - static_cast<float>(R_PORTAL), -static_cast<float>(R_VIEW),
                                      72 - d, static_cast<float>(2 * R_VIEW));
  // Both clip methods return this one member, so the next call to either overwrites the result.
  return _rect;
}

const foundation::geom::Rectangle& LinearAnimator::getClipRectIn() {
  HELPER_POIINT2.setTo(_view ? _view->x() : 0, _view ? _view->y() : 0);
  const auto d = static_cast<float>(std::hypot(HELPER_POIINT2.x - _in.point.x, HELPER_POIINT2.y - _in.point.y));
  // The left edge stays at -32 and the width is the distance left to the entry: 40 away shows -32
  // to 8, and at the portal nothing is left.
  _rect = foundation::geom::Rectangle(-static_cast<float>(R_VIEW), -static_cast<float>(R_VIEW), d,
                                      static_cast<float>(2 * R_VIEW));
  return _rect;
}

}  // namespace vantrel::graphics::wrapperAnimators
