/*
 * Points the player at one goal on a boss level. postConstruct turns the action's slot into a
 * view, from the boss panel or from the opponent's panel depending on which controller reports a
 * boss level, and aims an arrow and a message at it. Execute then draws the blocker with a hole
 * for that kind of panel. If no view was found, execute does nothing.
 */
#include "vantrel/tutorial/actionUtils/BossRequirementUtill.h"

#include "display/display/DisplayObjectContainer.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/tutorial/TutorialActionRequirementData.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/actionUtils/PanelLesson.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanelBossFight.h"

namespace vantrel::tutorial::actionUtils {

using foundation::geom::Rectangle;
using namespace game::core::controllers::bossFight;

INJECT_CLASS(BossRequirementUtill, "com.tramlo.vantrel.tutorial.actionUtils.BossRequirementUtill",
             "com.tramlo.vantrel.tutorial.actionUtils.TutorialLevelActionUtil", nullptr)
    .ctor<>();

BossRequirementUtill::BossRequirementUtill() = default;
BossRequirementUtill::~BossRequirementUtill() = default;

void BossRequirementUtill::postConstruct() {
  TutorialLevelActionUtil::postConstruct();
  // Slots count from 1, and 0 stands for no requirement data. Slot 3 reads item 2 of the boss
  // panel.
  const int slot = _actionsData && _actionsData->requirement ? _actionsData->requirement->slotId : 0;
  if (slot < 1) return;
  _ui = fromLevel<ui::field::interfaces::IGameFieldUI>();
  _bossFight = fromLevel<BossFightController>();
  _bossAI = fromLevel<BossAIController>();
  lumen::display::DisplayObject* view = nullptr;
  if (_bossFight && _bossFight->isBossLevel()) {
    auto* panel = _ui ? _ui->bossPanel() : nullptr;
    auto* item = panel ? panel->getItem(slot - 1) : nullptr;
    if (!item) return;
    view = item->iconContainer();
  } else if (_bossAI && _bossAI->isBossLevel()) {
    auto* panel = _ui ? _ui->bossAIPanel() : nullptr;
    // Slot 1 picks the player's side; 2 or anything higher picks the boss's side.
    if (panel) view = slot == 1 ? panel->playerRequirementContainer() : panel->bossRequirementContainer();
  } else {
    return;
  }
  _view = panelLesson::shared(view);
  // No arrow or message is added without a view, whereas BossProgressUtill adds them regardless.
  if (_view) panelLesson::aimArrowAndMessage(_constainer, _view);
}

void BossRequirementUtill::execute(const Callback&) {
  if (!_view) return;
  // Done before the view check, so stones are locked even if no blocker can be drawn.
  if (auto* step = levelStep()) step->setAvailableMoveStones(false);
  if (!_tutorialView) return;
  // Fixed holes, in the view's coordinates, sized for the title's panels.
  if (_bossFight && _bossFight->isBossLevel()) {
    // Spans -82 to 82 across and -65 to 85 down, so it is centred on the view's origin only
    // horizontally.
    _tutorialView->drawBlockerForButton(_view, Rectangle(-82, -65, 164, 150));
    if (auto* step = levelStep()) step->pulseView(_view);
  } else if (_bossAI && _bossAI->isBossLevel()) {
    // Spans -32 to -5 on both axes, up and to the left of the origin. This kind of panel gets no
    // pulse.
    _tutorialView->drawBlockerForButton(_view, Rectangle(-32, -32, 27, 27));
  }
}

}  // namespace vantrel::tutorial::actionUtils
