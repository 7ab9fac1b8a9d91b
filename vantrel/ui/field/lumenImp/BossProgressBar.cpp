/*
 * Turns progress on a boss goal into a remaining percentage, shown as text and as the size of a
 * bar. setRequirements picks the goal, updateCounters fetches its current count, and count(int)
 * stores the new figures and redraws when they changed. The bar is resized along one axis, height
 * in portrait and width otherwise, usually by a tween that has to be stopped before the next
 * resize or disposal.
 */
#include "vantrel/ui/field/lumenImp/BossProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "display/text/TextField.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/game/Delayed.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/Repository.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementTypes.h"

namespace vantrel::ui::field::lumenImp {

// Both macros rely on adjacent string literals being joined, so their arguments must be literals,
// not variables.
#define BAR_I(field, type) \
  R"({"name":")" field R"(","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":")" type R"("})"
#define BAR_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

// Each injected variable is named twice, in the metadata and in a .field call; keep the two names
// identical when renaming.
INJECT_CLASS(BossProgressBar, "com.tramlo.vantrel.ui.field.lumenImp.BossProgressBar",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement",
             R"({"vars":[)" BAR_I("_counter", "com.tramlo.vantrel.game.LevelCounter")
             "," BAR_I("_lcController", "com.tramlo.vantrel.game.LevelCompleteController")
             "," BAR_IG("_tfCount", "tfCount", "lumen.text.TextField")
             "," BAR_IG("_progressBar", "ProgressBarBossBg", "lumen.display.DisplayObject")
             "," BAR_IG("_progressBg", "ProgressBackBossBg", "lumen.display.DisplayObject") "]}")
    .ctor<>()
    .field("_counter", &BossProgressBar::_counter)
    .field("_lcController", &BossProgressBar::_lcController)
    .field("_tfCount", &BossProgressBar::_tfCount)
    .field("_progressBar", &BossProgressBar::_progressBar)
    .field("_progressBg", &BossProgressBar::_progressBg);

#undef BAR_I
#undef BAR_IG

BossProgressBar::BossProgressBar() = default;
BossProgressBar::~BossProgressBar() = default;

// Writes the current percentage, which covers a count that arrived while _tfCount was still null.
void BossProgressBar::onUIInitialized() { updateText(); }

// Null entries are skipped, and nothing is redrawn here; the display follows at the next count.
void BossProgressBar::setRequirements(const interfaces::RequirementList& requirements) {
  for (const auto& goal : requirements) {
    if (goal && goal->name() == game::requirements::RequirementTypes::BOSS_FIGHT) {
      _requirement = goal;
      return;
    }
  }
}

void BossProgressBar::updateCounters() {
  if (_requirement && _lcController) count(_lcController->getCount(*_requirement, _counter));
}

// The count is clamped to 0..need, so the result stays within 0..100. For 30 of 40, 30 * 100 / 40
// is 75 and 25 is returned. The 64-bit product keeps large counts from overflowing.
int BossProgressBar::get_percents(int count, int need) const {
  // A goal of nothing is met from the start.
  if (need <= 0) return 0;
  // Whole numbers: in doubles 58 / 100 * 100 floors to 57, a percent too many left.
  return 100 - static_cast<int>(static_cast<std::int64_t>(std::max(0, std::min(count, need))) * 100 / need);
}

int BossProgressBar::count(int value) {
  if (!_requirement) return value;
  const int need = _requirement->getCount();
  const int n = std::min(value, need);
  const int q = get_percents(n, need);
  // Both values are compared because different counts can share a percentage: with a need of 1000,
  // counts 1 and 2 both give 100.
  if (q == _curPercents && n == _curCount) return value;
  _curCount = n;
  _curPercents = q;
  _needCount = need;
  updateText();
  updateBar(true);
  return value;
}

void BossProgressBar::updateText() {
  if (_tfCount) _tfCount->text(std::to_string(_curPercents) + "%");
}

void BossProgressBar::checkProgressbarVisible() {
  if (_progressBar) _progressBar->visible(_curPercents > 0);
}

void BossProgressBar::updateBar(bool animate) {
  if (!_progressBar) return;
  // Stops a running resize first, otherwise it would compete with the new size.
  game::Delayed::killTweensOf(tween::TweenTarget(_progressBar));
  checkProgressbarVisible();
  const double f = _curPercents / 100.0;
  // The minimum keeps a small remainder readable: at 10 percent the height would be 25 but becomes
  // 35, while at 50 percent it is 125.
  const auto height = static_cast<float>(std::max(f * MAX_PROGRESSBAR_HEIGHT, MIN_PROGRESSBAR_HEIGHT));
  const auto width = static_cast<float>(std::max(f * MAX_PROGRESSBAR_WIDTH, MIN_PROGRESSBAR_WIDTH));
  const bool portrait = app::Repository::getInstance() && app::Repository::getInstance()->isPortrait();
  if (animate) {
    auto vars = std::make_shared<tween::TweenVars>();
    if (portrait)
      vars->prop("height", height);
    else
      vars->prop("width", width);
    // The callback can outlive this object, so it touches this only if the weak pointer still
    // locks.
    std::weak_ptr<foundation::Object> self = weak_from_this();
    vars->onComplete(tween::core::TweenCallback::lambda([this, self] {
      if (self.lock()) checkProgressbarVisible();
    }));
    tween::Tween::to(tween::TweenTarget(_progressBar), BAR_TIME, vars);
    return;
  }
  if (portrait && !ApplicationConfig::getInstance()->isCanvas())
    _progressBar->height(height);
  else
    _progressBar->width(width);
}

void BossProgressBar::dispose() {
  // The tween targets the bar, so it is stopped before the base class disposes the element.
  if (_progressBar) game::Delayed::killTweensOf(tween::TweenTarget(_progressBar));
  UIElement::dispose();
}

}  // namespace vantrel::ui::field::lumenImp
