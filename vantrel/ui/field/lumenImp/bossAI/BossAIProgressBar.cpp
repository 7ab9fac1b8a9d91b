/*
 * Draws a progress bar by clipping its foreground picture instead of stretching it.
 * onTemplateChanged wraps the picture in a sprite and measures it, setProgress stores the target
 * and starts a tween or a jump, and both end in progessValue, which cuts the sprite to the share
 * shown. _curProgress is the target, while _progessViewValue follows the tween.
 */
#include "vantrel/ui/field/lumenImp/bossAI/BossAIProgressBar.h"

#include <algorithm>

#include "display/display/Sprite.h"
#include "display/tween/PropertyTable.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/game/Delayed.h"
#include "inject/reflection/ClassBuilder.h"

namespace vantrel::ui::field::lumenImp::bossAI {

#define BAR_IG(field, path) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":"lumen.display.DisplayObject"})"

INJECT_CLASS(BossAIProgressBar, "com.tramlo.vantrel.ui.field.lumenImp.bossAI.BossAIProgressBar",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement",
             R"({"vars":[)" BAR_IG("_progressBarBack", "FightProgressBackBossBg") "," BAR_IG(
                 "_progressBarForePlayer", "PlayerProgressBarImgBg") "," BAR_IG("_progressBarForeBoss",
                                                                                 "BossProgressBarImgBg") "]}")
    .ctor<>()
    .field("_progressBarBack", &BossAIProgressBar::_progressBarBack)
    .field("_progressBarForePlayer", &BossAIProgressBar::_progressBarForePlayer)
    .field("_progressBarForeBoss", &BossAIProgressBar::_progressBarForeBoss);

#undef BAR_IG

// Makes the value open to tweens under the same string that setProgressInternal uses; the two
// spellings must stay equal.
TWEEN_PROPERTIES(BossAIProgressBar)
    .prop("progessValue", [](BossAIProgressBar& b) { return static_cast<float>(b.progessValue()); },
          [](BossAIProgressBar& b, float v) { b.progessValue(v); });

BossAIProgressBar::BossAIProgressBar() = default;
BossAIProgressBar::~BossAIProgressBar() = default;

void BossAIProgressBar::onUIInitialized() {
  // The player's picture wins if the template has it, otherwise the boss's serves.
  _progressBarFore = _progressBarForePlayer ? _progressBarForePlayer : _progressBarForeBoss;
  onTemplateChanged();
  // Progress set before the picture was known has been stored, and is drawn now.
  setProgressInternal(_curProgress, false);
}

void BossAIProgressBar::onTemplateChanged() {
  if (!_progressBarFore) return;
  if (!_progressBarForeContainer) _progressBarForeContainer = std::make_shared<lumen::display::Sprite>();
  // Wraps only once. The parent and position are read before the picture moves, then the picture
  // goes to 0, 0 inside the sprite, so it stays in place and the clip can count from 0.
  if (_progressBarFore->parent() != _progressBarForeContainer.get()) {
    lumen::display::DisplayObjectContainer* parent = _progressBarFore->parent();
    _progressBarForeContainer->x(_progressBarFore->x());
    _progressBarForeContainer->y(_progressBarFore->y());
    if (parent) parent->addChild(_progressBarForeContainer);
    _progressBarForeContainer->addChild(_progressBarFore);
    _progressBarFore->x(0);
    _progressBarFore->y(0);
    _fullWidth = _progressBarFore->width();
    _fullHeight = _progressBarFore->height();
  }
  setProgressInternal(_curProgress, false);
}

void BossAIProgressBar::setMode(const std::string& mode) {
  _mode = mode;
  setProgressInternal(_curProgress, false);
}

void BossAIProgressBar::setProgress(double progress, bool animate) {
  const double p = std::min(1.0, progress);
  // The same target again leaves a running tween alone; a call without animation always redraws.
  if (_curProgress == p && animate) return;
  setProgressInternal(p, animate);
  _curProgress = p;
}

void BossAIProgressBar::setProgressInternal(double progress, bool animate) {
  if (!_progressBarFore) return;
  // Ends the earlier tween first, or it would go on overwriting the new value.
  game::Delayed::killTweensOf(tween::TweenTarget(this));
  if (animate) {
    auto vars = std::make_shared<tween::TweenVars>();
    vars->prop("progessValue", static_cast<float>(progress));
    tween::Tween::to(tween::TweenTarget(this), PROGRESS_TIME, vars);
  } else {
    progessValue(progress);
  }
}

// For a 200 by 20 picture at 0.25 the clip, as x, y, width, height, is 0, 0, 50, 20 in MODE_LTR;
// 150, 0, 50, 20 in MODE_RTL; 0, 0, 200, 5 in MODE_TTB; and 0, 15, 200, 5 in MODE_BTT. An unknown
// mode shows the whole picture.
void BossAIProgressBar::progessValue(double value) {
  _progessViewValue = value;
  const auto w = static_cast<float>(_fullWidth), h = static_cast<float>(_fullHeight), v = static_cast<float>(value);
  if (_mode == MODE_LTR)
    rcClipRect = {0, 0, w * v, h};
  else if (_mode == MODE_RTL)
    rcClipRect = {w * (1 - v), 0, w * v, h};
  else if (_mode == MODE_TTB)
    rcClipRect = {0, 0, w, h * v};
  else if (_mode == MODE_BTT)
    rcClipRect = {0, h * (1 - v), w, h * v};
  else
    rcClipRect = {0, 0, w, h};
  if (_progressBarForeContainer) _progressBarForeContainer->clipRect(rcClipRect);
}

void BossAIProgressBar::dispose() {
  // The tween targets this object, so it has to stop before the element is taken down.
  game::Delayed::killTweensOf(tween::TweenTarget(this));
  UIElement::dispose();
}

}  // namespace vantrel::ui::field::lumenImp::bossAI
