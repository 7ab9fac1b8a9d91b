/*
 * Turns a fraction into the size and position of a bar along the chosen direction, at once or by a
 * tween. setBarName finds the bar and measures its full extent; setProgress then caps and
 * remembers the fraction, and setProgressInternal applies it.
 */
#include "vantrel/ui/constructor/elements/UIProgressBar.h"

#include <algorithm>
#include <memory>

#include "display/game/Delayed.h"
#include "display/tween/PropertyTable.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "inject/reflection/ClassBuilder.h"

namespace vantrel::ui::constructor::elements {

INJECT_CLASS(UIProgressBar, "com.tramlo.vantrel.ui.constructor.elements.UIProgressBar",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement", "{}")
    .ctor<>();

// Bars stretch by size: their tweens move width and height (virtual, so a
// nine-slice bar resizes its pieces).
TWEEN_PROPERTIES(lumen::display::DisplayObject)
    .prop("width", [](lumen::display::DisplayObject& o) { return o.width(); },
          [](lumen::display::DisplayObject& o, float v) { o.width(v); })
    .prop("height", [](lumen::display::DisplayObject& o) { return o.height(); },
          [](lumen::display::DisplayObject& o, float v) { o.height(v); });

UIProgressBar::UIProgressBar() = default;

// The bar's present size becomes the size for progress 1, so it must be at full length when this
// is called. A fraction set before the bar was known is applied now, without animation.
void UIProgressBar::setBarName(const std::string& barName) {
  _bar = getElement(barName);
  if (!_bar) return;
  if (vertical()) {
    _maxSize = _bar->height();
    _startPos = _bar->y();
  } else {
    _maxSize = _bar->width();
    _startPos = _bar->x();
  }
  setProgressInternal(_curProgress, false);
}

void UIProgressBar::setProgress(double progress, bool animate) {
  // No lower bound: a negative fraction is the caller's to avoid.
  const double p = std::min(1.0, progress);
  // An equal animated request leaves a running tween alone; an equal unanimated one goes on, to
  // stop the tween and snap to the end.
  if (p == _curProgress && animate) return;
  setProgressInternal(p, animate);
  _curProgress = p;
}

void UIProgressBar::setProgressInternal(double progress, bool animate) {
  if (!_bar) return;
  // An older tween would go on overwriting the values set below.
  game::Delayed::killTweensOf(_bar);
  const double size = _maxSize * progress;
  const bool farEdge = _mode == MODE_RTL || _mode == MODE_BTT;
  // For the reversed directions the far edge stays fixed: with start 10, full size 200 and
  // progress 0.25 the size is 50 and the position 160, so the edge remains at 210.
  const double position = farEdge ? _startPos + _maxSize - size : _startPos;
  const bool v = vertical();
  if (!animate) {
    if (v) {
      _bar->y(static_cast<float>(position));
      _bar->height(static_cast<float>(size));
    } else {
      _bar->x(static_cast<float>(position));
      _bar->width(static_cast<float>(size));
    }
    return;
  }
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop(v ? "y" : "x", static_cast<float>(position)).prop(v ? "height" : "width", static_cast<float>(size));
  tween::Tween::to(_bar->sharedFromThis<lumen::display::DisplayObject>(), ANIMATION_DURATION, vars);
}

}  // namespace vantrel::ui::constructor::elements
