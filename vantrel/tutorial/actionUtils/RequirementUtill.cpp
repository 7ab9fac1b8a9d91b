/*
 * Frames one level goal, or the whole row of goals when the slot is -1. postConstruct picks the
 * icon that serves as anchor and aims an arrow and a message at it; execute draws the blocker,
 * locks stones and pulses the icon; resize redraws the blocker. Rectangles are expressed in the
 * anchor icon's space.
 */
#include "vantrel/tutorial/actionUtils/RequirementUtill.h"

#include "display/display/DisplayObjectContainer.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/tutorial/TutorialActionRequirementData.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/actionUtils/PanelLesson.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"

namespace vantrel::tutorial::actionUtils {

using foundation::geom::Rectangle;
using lumen::display::DisplayObject;

INJECT_CLASS(RequirementUtill, "com.tramlo.vantrel.tutorial.actionUtils.RequirementUtill",
             "com.tramlo.vantrel.tutorial.actionUtils.TutorialLevelActionUtil", nullptr)
    .ctor<>();

RequirementUtill::RequirementUtill() = default;
RequirementUtill::~RequirementUtill() = default;

int RequirementUtill::rawSlot() const {
  return _actionsData && _actionsData->requirement ? _actionsData->requirement->slotId : 0;
}

// Returns null if the UI, the panel, the item or its expected type is missing, so callers need
// only one check.
DisplayObject* RequirementUtill::iconOf(int index) const {
  auto* panel = _ui ? _ui->requirements() : nullptr;
  auto* item = panel ? dynamic_cast<ui::field::interfaces::IRequirementsPanelItem*>(panel->getRequirementItem(index))
                     : nullptr;
  return item ? item->iconContainer() : nullptr;
}

void RequirementUtill::postConstruct() {
  TutorialLevelActionUtil::postConstruct();
  // With -1 the first icon becomes the anchor, while getRectangle later widens the hole to the
  // others. Slot 0, meaning no data, leaves _view null and the utility idle.
  const int slot = rawSlot() == -1 ? 1 : rawSlot();
  if (slot < 1) return;
  _ui = fromLevel<ui::field::interfaces::IGameFieldUI>();
  DisplayObject* icon = iconOf(slot - 1);
  // Returning here also leaves out the arrow and the message.
  if (!icon) return;
  _view = panelLesson::shared(icon);
  panelLesson::aimArrowAndMessage(_constainer, _view);
}

void RequirementUtill::execute(const Callback&) {
  if (!_view) return;
  auto* step = levelStep();
  if (step) step->setAvailableMoveStones(false);
  if (_tutorialView) _tutorialView->drawBlockerForButton(_view, getRectangle());
  if (step) {
    step->setAvailableMoveStones(false);
    step->pulseView(_view);
  }
}

void RequirementUtill::resize() {
  if (!_view || !_executed || !_tutorialView) return;
  _tutorialView->drawBlockerForButton(_view, getRectangle(), {}, 0.f, 0.f, true);
}

// Assumes the view is drawn around its origin. A 40 by 30 icon gives a rectangle from (-20 - ADD,
// -15 - ADD), with ADD as margin on each side.
Rectangle RequirementUtill::rectFromView(DisplayObject& view) {
  const float w = view.width(), h = view.height();
  return {-w / 2 - ADD, -h / 2 - ADD, w + 2 * ADD, h + 2 * ADD};
}

// Requires a non-null _view, as checked in execute and resize.
Rectangle RequirementUtill::getRectangle() {
  Rectangle r = rectFromView(*_view);
  if (rawSlot() != -1) return r;
  for (int i = 0; i < SLOTS; ++i) {
    DisplayObject* icon = iconOf(i);
    // Skips an empty slot and goes on, so goals after a gap are still framed.
    if (!icon) continue;
    // Each icon has its own coordinate space, so its rectangle is mapped into the anchor's before
    // the union.
    r = r.union_(panelLesson::mapped(*icon, rectFromView(*icon), *_view));
  }
  return r;
}

}  // namespace vantrel::tutorial::actionUtils
