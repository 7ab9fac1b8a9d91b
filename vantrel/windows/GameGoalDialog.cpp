/*
 * Shows the goals of a level for a short time and then closes itself. The constructor loads the
 * layout; initialize takes the goals and the closing callback from the params record, fills icons
 * and texts, and starts the timer last. The timer and an early close both end in close(), which
 * cancels the pending call and runs the callback once. scheduledClose is shared by scheduling and
 * cancelling, so both name the same call.
 */
#include "vantrel/windows/GameGoalDialog.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/game/Delayed.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/resources/T.h"
#include "vantrel/ui/field/lumenImp/RequirementsIconsHelper.h"
#include "vantrel/windows/dialogItems/RequirementCount.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::windows {

#define GOAL_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

INJECT_CLASS(GameGoalDialog, "com.tramlo.vantrel.windows.GameGoalDialog",
             "com.tramlo.vantrel.windows.base.DialogWindowClickAreaClose",
             R"({"vars":[)" GOAL_IG("_tfTitle", "PopupCanvas.tfTitle", "lumen.text.TextField")
             "," GOAL_IG("_tfDescription", "PopupCanvas.tfDescr", "lumen.text.TextField")
             "," GOAL_IG("_containerGoalsItems", "PopupCanvas.ContainerGoalsItems", "lumen.display.DisplayObjectContainer")
             "," GOAL_IG("_bossIcon", "PopupCanvas.BossImage", "lumen.display.Image") "]}")
    .ctor<>()
    .field("_tfTitle", &GameGoalDialog::_tfTitle)
    .field("_tfDescription", &GameGoalDialog::_tfDescription)
    .field("_containerGoalsItems", &GameGoalDialog::_containerGoalsItems)
    .field("_bossIcon", &GameGoalDialog::_bossIcon);

#undef GOAL_IG

using game::requirements::LevelRequirement;
using game::requirements::RequirementTypes;
using vantrel::game::Delayed;

namespace {
// Names the delayed call by target and method, so killCallsTo can find what call0 queued; both
// sides must use this helper. close is virtual, so the call reaches GameGoalDialog::close.
Delayed::Callback0 scheduledClose(GameGoalDialog* dialog) {
  return Delayed::Callback0(static_cast<base::DialogWindowLumen*>(dialog), &base::DialogWindowLumen::close);
}
}  // namespace

// The work sits in setUp so that a subclass can use the Deferred constructor, which skips it, and
// call setUp at its own time.
GameGoalDialog::GameGoalDialog() { setUp(); }

// The queued call holds a bare pointer to this dialog, so it must not outlive it.
GameGoalDialog::~GameGoalDialog() { cancelScheduledClose(); }

void GameGoalDialog::setUp() {
  loadTemplate(TEMPLATE);
  build();
}

void GameGoalDialog::cancelScheduledClose() { Delayed::killCallsTo(scheduledClose(this)); }

void GameGoalDialog::initialize() {
  // A null record fails the cast as well. The throw comes before any member is changed and before
  // the timer starts.
  auto* record = dynamic_cast<dialogManager::dialogWindowParams::GameGoalWindowParams*>(_params.get());
  if (!record) throw foundation::errors::Error(getName() + " needs a GameGoalWindowParams record");
  _closeCallback = record->callback;
  _requirements.clear();
  for (const auto& entry : record->requirements) {
    // The cast also yields null for a null entry, which is then logged and skipped like a goal of
    // another kind.
    if (auto goal = std::dynamic_pointer_cast<LevelRequirement>(entry))
      _requirements.push_back(std::move(goal));
    else
      Cc::errorch("Dailog", getName() + ": a goal of another kind is skipped");
  }
  addIconToContainer();
  if (_tfTitle) _tfTitle->text(resources::T::domainText(TRANSLATION_DOMAIN, "txtTitle"));
  if (_tfDescription)
    _tfDescription->text(
        resources::T::domainText(DESCRIPTION_DOMAIN, LevelRequirement::getTxtIdByRequirements(&_requirements)));
  // Queued after everything else, so the 2.5 delay begins once the content is in place.
  Delayed::call0(DELAY_CLOSE_GAME_GOAL_DIALOG, scheduledClose(this));
}

void GameGoalDialog::addIconToContainer() {
  if (_bossIcon) _bossIcon->visible(false);
  for (const auto& goal : _requirements) {
    // The first BOSS_FIGHT goal decides the whole display: the method returns after it, so other
    // goals in the list get no counted icon.
    if (goal->getType() != RequirementTypes::BOSS_FIGHT) continue;
    if (_bossIcon)
      _bossIcon->visible(true);
    else
      Cc::errorch("Dailog", getName() + " without PopupCanvas.BossImage");
    return;
  }
  if (!_containerGoalsItems) {
    Cc::errorch("Dailog", getName() + " without PopupCanvas.ContainerGoalsItems: goals not shown");
    return;
  }
  using ui::field::lumenImp::RequirementsIconsHelper;
  for (const auto& goal : _requirements) {
    if (goal->getType() == RequirementTypes::MOVES || goal->getType() == RequirementTypes::BOSS_AI) continue;
    auto item = std::make_shared<dialogItems::RequirementItemWithBack>();
    item->setContent(goal->getStartCount(), RequirementsIconsHelper::getIcon(*goal));
    // The offset counts icons already placed, not goals seen, so skipped goals leave no gap. With
    // MOVES followed by two other goals and items 60 wide, the icons stand at 0 and 70.
    item->x(static_cast<float>(_items.size()) * (item->width() + ITEMS_GAP));
    _containerGoalsItems->addChild(item);
    _items.push_back(std::move(item));
  }
  // Centring waits until the last icon is added, because the container's width depends on them.
  _containerGoalsItems->alignPivot("center", "center");
}

void GameGoalDialog::close() {
  cancelScheduledClose();
  if (!closed()) {
    // The callback is moved out and the member cleared before the call, so a nested close() finds
    // nothing to run again. It runs while the window still counts as open; the base class closes
    // it afterwards.
    auto callback = std::move(_closeCallback);
    _closeCallback = nullptr;
    if (callback) callback();
  }
  DialogWindowClickAreaClose::close();
}

}  // namespace vantrel::windows
