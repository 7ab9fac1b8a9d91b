/*
 * Frames the boss progress bar together with the hero and stops stone moves meanwhile.
 * postConstruct finds the bar and adds an arrow and a message aimed at it, execute draws the
 * blocker, and resize draws it again with a fresh rectangle.
 */
#include "vantrel/tutorial/actionUtils/BossProgressUtill.h"

#include "display/display/DisplayObject.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/actionUtils/PanelLesson.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"

namespace vantrel::tutorial::actionUtils {

using foundation::geom::Rectangle;
using lumen::display::DisplayObject;

INJECT_CLASS(BossProgressUtill, "com.tramlo.vantrel.tutorial.actionUtils.BossProgressUtill",
             "com.tramlo.vantrel.tutorial.actionUtils.TutorialLevelActionUtil", nullptr)
    .ctor<>();

BossProgressUtill::BossProgressUtill() = default;
BossProgressUtill::~BossProgressUtill() = default;

void BossProgressUtill::postConstruct() {
  TutorialLevelActionUtil::postConstruct();
  _ui = fromLevel<ui::field::interfaces::IGameFieldUI>();
  _view = panelLesson::shared(_ui ? dynamic_cast<DisplayObject*>(_ui->bossProgressbar()) : nullptr);
  // Also without a bar: the message still shows, aimed at nothing.
  panelLesson::aimArrowAndMessage(_constainer, _view);
}

void BossProgressUtill::execute(const Callback&) {
  // Without a bar there is nothing to frame, and stones stay as they were.
  if (!_view) return;
  if (auto* step = levelStep()) step->setAvailableMoveStones(false);
  if (_tutorialView) _tutorialView->drawBlockerForButton(_view, getRect(), {}, 0.f, 0.f, false);
}

void BossProgressUtill::resize() {
  // A resize before execute must not bring up the blocker early.
  if (!_view || !_executed || !_tutorialView) return;
  _tutorialView->drawBlockerForButton(_view, getRect(), {}, 0.f, 0.f, true);
}

// Needs a non-null _view, which both callers check. The hero's bounds are mapped into the bar's
// space before the union: a bar of (0, 0, 200, 20) and a mapped hero of (-60, -30, 50, 80) give
// (-60, -30, 260, 80). Without a hero the bar's bounds are returned alone.
Rectangle BossProgressUtill::getRect() {
  Rectangle bar = _view->getBounds(_view.get());
  auto* hero = _ui ? dynamic_cast<DisplayObject*>(_ui->heroContainer()) : nullptr;
  if (!hero) return bar;
  return panelLesson::mapped(*hero, hero->getBounds(hero), *_view).union_(bar);
}

}  // namespace vantrel::tutorial::actionUtils
